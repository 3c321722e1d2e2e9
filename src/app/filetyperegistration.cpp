// CFileTypeRegistration: MIME package, icons and desktop entry under $XDG_DATA_HOME.
#include "app/filetyperegistration.h"

#include "platform/filereplacer.h"
#include "platform/ui.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

static const char *const kDataIconName = "application-x-kpdatafile";
static const char *const kThemeIconName = "application-x-kpthemefile";

CFileTypeRegistration::CFileTypeRegistration(const QString &dataHome, const QString &programPath,
                                             const Icons &icons)
    : m_dataHome(dataHome), m_program(programPath), m_icons(icons)
{
}

QString CFileTypeRegistration::mimePackagePath() const
{
    return m_dataHome + QStringLiteral("/mime/packages/korvpim.xml");
}

QString CFileTypeRegistration::desktopEntryPath() const
{
    return m_dataHome + QStringLiteral("/applications/korvpim.desktop");
}

static QString iconPath(const QString &dataHome, int size, const char *name)
{
    return dataHome + QStringLiteral("/icons/hicolor/%1x%1/mimetypes/%2.png").arg(size).arg(QLatin1String(name));
}

// registerTypes pairs these paths by index with its contents list, so the order must stay:
// package, data icons 16 and 32, theme icons 16 and 32, desktop entry.
QStringList CFileTypeRegistration::targetFiles() const
{
    return {mimePackagePath(),
            iconPath(m_dataHome, 16, kDataIconName), iconPath(m_dataHome, 32, kDataIconName),
            iconPath(m_dataHome, 16, kThemeIconName), iconPath(m_dataHome, 32, kThemeIconName),
            desktopEntryPath()};
}

// KeepAspectRatio keeps a non-square source inside size x size, so one side comes out smaller.
// writeFile counts an empty result as Failed.
QByteArray CFileTypeRegistration::png(const QImage &image, int size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(&buffer, "PNG");
    return bytes;
}

// Backslashes are doubled before quotes are escaped; the other order would also double the
// backslash put before each quote. An unreadable template gives empty text, and that write then
// fails.
QByteArray CFileTypeRegistration::desktopEntry() const
{
    QFile templ(QStringLiteral(":/korv/korvpim.desktop.in"));
    QByteArray text = templ.open(QIODevice::ReadOnly) ? templ.readAll() : QByteArray();
    QString program = m_program;
    program.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return text.replace("@PROGRAM@", program.toUtf8());
}

// A directory that cannot be made gives Skipped, not Failed, so registerTypes goes on and only
// marks the run incomplete.
CFileTypeRegistration::Step CFileTypeRegistration::writeFile(const QString &path,
                                                            const QByteArray &bytes) const
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return Step::Skipped;
    if (bytes.isEmpty() || !CFileReplacer::replace(path, bytes))
        return Step::Failed;
    return Step::Written;
}

// The run stops at the first Failed step and shows a message; files written before it stay in
// place. Skipped steps let the loop continue but make the result false.
bool CFileTypeRegistration::registerTypes(IUi &ui)
{
    QFile mime(QStringLiteral(":/korv/korvpim-mime.xml"));
    const QByteArray mimeBytes = mime.open(QIODevice::ReadOnly) ? mime.readAll() : QByteArray();
    const QList<QByteArray> contents = {
        mimeBytes,
        png(m_icons.dataFile, 16), png(m_icons.dataFile, 32),
        png(m_icons.themeFile, 16), png(m_icons.themeFile, 32),
        desktopEntry()};
    const QStringList files = targetFiles();
    bool complete = true;
    for (int i = 0; i < files.size(); ++i) {
        const Step step = writeFile(files.at(i), contents.at(i));
        if (step == Step::Failed) {
            ui.message(QStringLiteral("Registry Error - Unable to Register"), kProgramTitle);
            return false;
        }
        complete = complete && step == Step::Written;
    }
    return complete;
}
