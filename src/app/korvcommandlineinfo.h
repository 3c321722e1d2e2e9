// CKorvCommandLineInfo: the organizer's command line, one argument at a time, in order.
// An argument starting with "/" or "-" is a switch; without that character it is compared
// case-sensitively with the area names, the last area switch winning. Everything else goes
// to the standard parsing: our long options, a file name, unknown switches (ignored).
#pragma once

#include <QString>
#include <QStringList>

class CKorvCommandLineInfo
{
public:
    // Area names on the command line, index = area number (0 Schedule .. 4 Journal).
    static const QStringList &areaSwitches();

    // Parses the arguments after the program name.
    void parse(const QStringList &arguments);
    // One argument; value is the next argument for the options that take one. Returns how
    // many arguments were used (1, or 2 when the value was taken).
    int parseParam(const QString &argument, const QString *value);

    int requestedArea() const { return m_requestedArea; } // -1 when none was given
    bool helpRequested() const { return m_help; }
    bool landscape() const { return m_landscape; }
    bool large() const { return m_large; } // a large handheld screen, twice the size
    QString screenshotPath() const { return m_screenshotPath; }
    QString databasePath() const { return m_databasePath; }
    QString fileName() const { return m_fileName; }            // first plain argument
    QStringList ignoredSwitches() const { return m_ignored; }  // unknown switches
    QString error() const { return m_error; }                   // an option missing its value

    static QString helpText(const QString &programName);

private:
    void parseStandard(const QString &argument, const QString *value, int &used);

    int m_requestedArea = -1;
    bool m_help = false;
    bool m_landscape = false;
    bool m_large = false;
    QString m_screenshotPath;
    QString m_databasePath;
    QString m_fileName;
    QStringList m_ignored;
    QString m_error;
};
