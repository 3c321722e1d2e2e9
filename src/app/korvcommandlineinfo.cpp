// CKorvCommandLineInfo: area switches first, then the standard options of this program.
#include "app/korvcommandlineinfo.h"

// The list position is the area number, so `indexOf` gives the area directly.
const QStringList &CKorvCommandLineInfo::areaSwitches()
{
    static const QStringList names = {QStringLiteral("Schedule"), QStringLiteral("Tasks"),
                                      QStringLiteral("Contacts"), QStringLiteral("Notes"),
                                      QStringLiteral("Journal")};
    return names;
}

void CKorvCommandLineInfo::parse(const QStringList &arguments)
{
    // Advances by whatever `parseParam` used, so an option's value is never read again as a file
    // name. For example, `--db /x /Tasks` uses 2, then `/Tasks` sets area 1. The last argument
    // gets a null value.
    for (int i = 0; i < arguments.size();) {
        const QString *value = i + 1 < arguments.size() ? &arguments.at(i + 1) : nullptr;
        i += parseParam(arguments.at(i), value);
    }
}

// The "/" and "-" prefixes are checked the same way, so "--db" also counts as a switch.
static bool isSwitch(const QString &argument)
{
    return argument.startsWith(QLatin1Char('/')) || argument.startsWith(QLatin1Char('-'));
}

int CKorvCommandLineInfo::parseParam(const QString &argument, const QString *value)
{
    // "-Tasks" matches, but "--Tasks" leaves "-Tasks", which matches no area name and ends up
    // ignored.
    if (isSwitch(argument)) {
        // Like the platform parser, only the first switch character is removed.
        const int area = areaSwitches().indexOf(argument.mid(1));
        if (area >= 0) {
            // A later area switch overwrites an earlier one.
            m_requestedArea = area;
            return 1;
        }
    }
    int used = 1;
    parseStandard(argument, value, used);
    return used;
}

void CKorvCommandLineInfo::parseStandard(const QString &argument, const QString *value, int &used)
{
    // Only the first plain argument is kept. Later ones are dropped without being listed as
    // ignored.
    if (!isSwitch(argument)) {
        if (m_fileName.isEmpty())
            m_fileName = argument;
        return;
    }
    QString name = argument;
    QString inlineValue;
    bool hasInline = false;
    // Splits off a value only for "--" options with "=" after the start. For example, "--db=/x"
    // gives the name "--db" and the value "/x", while "-h=1" stays whole and is ignored.
    const int eq = name.indexOf(QLatin1Char('='));
    if (name.startsWith(QLatin1String("--")) && eq > 0) {
        inlineValue = name.mid(eq + 1);
        name = name.left(eq);
        hasInline = true;
    }
    if (name == QLatin1String("--help") || name == QLatin1String("-h")
        || name == QLatin1String("/?")) {
        m_help = true;
    } else if (name == QLatin1String("--landscape")) {
        m_landscape = true;
    } else if (name == QLatin1String("--large")) {
        m_large = true;
    } else if (name == QLatin1String("--screenshot") || name == QLatin1String("--db")) {
        QString *target = name == QLatin1String("--db") ? &m_databasePath : &m_screenshotPath;
        // An inline value wins even when empty. "--db=" takes no next argument and sets the error.
        if (hasInline) {
            *target = inlineValue;
        } else if (value) {
            // The value is taken whatever it looks like: an absolute path starts with "/".
            *target = *value;
            // Whether it was consumed is reported back through `used`, so `parse` skips the value.
            used = 2;
        }
        // The check looks at the target, not this argument. "--db /a --db" at the end keeps "/a"
        // and reports no error.
        if (target->isEmpty())
            m_error = QStringLiteral("%1 needs a value").arg(name);
    } else {
        // Unknown switches are kept whole, including any "=value" part.
        m_ignored << argument;
    }
}

QString CKorvCommandLineInfo::helpText(const QString &programName)
{
    return QStringLiteral(
               "Usage: %1 [/Schedule | /Tasks | /Contacts | /Notes | /Journal] [options]\n"
               "\n"
               "Area switches (case matters; \"-\" works as well as \"/\"; the last one wins):\n"
               "  /Schedule  /Tasks  /Contacts  /Notes  /Journal\n"
               "      open that area; the next plain start opens it again.\n"
               "      While the organizer runs, a second start hands the area to it and exits.\n"
               "\n"
               "Options:\n"
               "  --screenshot FILE.png  start off-screen, wait until the data are loaded, write\n"
               "                         a picture of the whole main window, then shut down\n"
               "                         normally (settings are saved) and exit with 0\n"
               "  --landscape            a 320 x 240 screen instead of 240 x 320\n"
               "  --large                a 480 x 640 screen (640 x 480 with --landscape)\n"
               "  --db PATH              use the store at PATH instead of the one in the data\n"
               "                         folder\n"
               "  --help, -h             show this text\n"
               "\n"
               "Settings: $XDG_CONFIG_HOME/Halvorix/KorvPIM.conf (group [Settings]).\n"
               "Data:     $XDG_DATA_HOME/KorvPIM/\n")
        .arg(programName);
}
