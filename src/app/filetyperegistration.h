// CFileTypeRegistration: binds ".kpd" (KPData) and ".kpt" (KPTheme) to the organizer the
// freedesktop way, on every start: a shared-mime-info package, the two file-type icons
// (16 and 32 pixels) and a desktop entry, all under the user's data folder ($XDG_DATA_HOME).
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class IUi;

class CFileTypeRegistration
{
public:
    struct Icons
    {
        QImage dataFile;   // ".kpd" files
        QImage themeFile;  // ".kpt" files
    };

    // dataHome: $XDG_DATA_HOME; programPath: the running executable.
    CFileTypeRegistration(const QString &dataHome, const QString &programPath, const Icons &icons);

    // Writes every file, whatever they held before. A folder that cannot be made skips its
    // files silently; a failed write shows "Registry Error - Unable to Register" and stops.
    // true when everything was written.
    bool registerTypes(IUi &ui);

    // The files it writes, in order (for tests and for the README).
    QStringList targetFiles() const;
    QString mimePackagePath() const;
    QString desktopEntryPath() const;

private:
    enum class Step { Written, Skipped, Failed };
    Step writeFile(const QString &path, const QByteArray &bytes) const;
    QByteArray desktopEntry() const;
    static QByteArray png(const QImage &image, int size);

    QString m_dataHome;
    QString m_program;
    Icons m_icons;
};
