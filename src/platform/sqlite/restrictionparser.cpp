// Restriction text parsing (see restrictionparser.h).
#include "platform/sqlite/restrictionparser.h"

#include "platform/store/storerestriction.h"

#include <QLocale>
#include <QRegularExpression>

namespace {
// Tries each format in order: the store's own short format, the system short format, then ISO, US
// and dotted forms. The first format that yields a valid date wins, so an earlier format takes
// priority over a later one that would read the text differently. Each format is tried with the
// locale's parser and then with the locale-independent one.
QDate parseDate(const QString &text)
{
    const QLocale sys = QLocale::system();
    const QStringList formats{StoreRestriction::shortDateFormat(),
                              sys.dateFormat(QLocale::ShortFormat),
                              QStringLiteral("yyyy-MM-dd"),
                              QStringLiteral("M/d/yyyy"),
                              QStringLiteral("M/d/yy"),
                              QStringLiteral("d.M.yyyy"),
                              QStringLiteral("d.M.yy")};
    for (const QString &f : formats) {
        QDate d = sys.toDate(text, f);
        if (!d.isValid())
            d = QDate::fromString(text, f);
        if (!d.isValid())
            continue;
        // A two-digit year reads as 19xx; dates before 1950 are taken as 20xx.
        if (!f.contains(QLatin1String("yyyy")) && d.year() < 1950)
            d = d.addYears(100);
        // Example: "1/5/49" under M/d/yy reads as 1949, which is below 1950, so it becomes 2049.
        // "1/5/50" stays 1950. Four-digit years are never shifted.
        return d;
    }
    return QDate();
}

// Uses the same scheme as parseDate over time formats: the system short format, 24-hour with and
// without seconds, then 12-hour with upper or lower case AM/PM, spaced or not. Returns an invalid
// time when none fits.
QTime parseTime(const QString &text)
{
    const QLocale sys = QLocale::system();
    for (const QString &f : {sys.timeFormat(QLocale::ShortFormat), QStringLiteral("H:mm:ss"), QStringLiteral("H:mm"),
                             QStringLiteral("h:mm AP"), QStringLiteral("h:mm ap"), QStringLiteral("h:mmAP")}) {
        QTime t = sys.toTime(text, f);
        if (!t.isValid())
            t = QTime::fromString(text, f);
        if (t.isValid())
            return t;
    }
    return QTime();
}
} // namespace

// The order matters. ISO is tried first but is accepted only with a 'T', so a bare "2026-03-01"
// falls through to parseDate. Next comes a whole date at midnight, then a date and time split at
// the first space. Every result is re-stamped as local time from its date and clock reading,
// dropping any offset the ISO text carried.
QDateTime CRestrictionParser::parseDateTime(const QString &raw)
{
    const QString text = raw.trimmed();
    QDateTime iso = QDateTime::fromString(text, Qt::ISODate);
    if (iso.isValid() && text.contains(QLatin1Char('T')))
        return QDateTime(iso.date(), iso.time(), Qt::LocalTime);
    const QDate whole = parseDate(text);
    if (whole.isValid())
        return QDateTime(whole, QTime(0, 0), Qt::LocalTime);
    // Date, a space, then a time ("3/1/2026 10:00 AM").
    const int space = text.indexOf(QLatin1Char(' '));
    // After trimming the text cannot start with a space, so this only excludes the case of no
    // space at all (-1).
    if (space > 0) {
        const QDate d = parseDate(text.left(space));
        const QTime t = parseTime(text.mid(space + 1).trimmed());
        if (d.isValid() && t.isValid())
            return QDateTime(d, t, Qt::LocalTime);
    }
    return QDateTime();
}

// Every AND-separated term must match the whole pattern. An empty text, one unmatched term, a
// second property name (compared case-insensitively) or an unreadable date rejects the whole
// restriction. A later term on the same bound overwrites an earlier one.
std::optional<CRestriction> CRestrictionParser::parse(const QString &text)
{
    static const QRegularExpression term(
        QStringLiteral(R"re(^\s*\[\s*([A-Za-z]+)\s*\]\s*(>=|<=|>|<)\s*"([^"]*)"\s*$)re"));
    static const QRegularExpression andWord(QStringLiteral(R"(\s+AND\s+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    CRestriction r;
    const QStringList parts = text.split(andWord);
    if (text.trimmed().isEmpty())
        return std::nullopt;
    for (const QString &part : parts) {
        const QRegularExpressionMatch m = term.match(part);
        if (!m.hasMatch())
            return std::nullopt;
        const QString prop = m.captured(1);
        if (!r.property.isEmpty() && r.property.compare(prop, Qt::CaseInsensitive) != 0)
            return std::nullopt;
        r.property = prop;
        const QDateTime at = parseDateTime(m.captured(3));
        if (!at.isValid())
            return std::nullopt;
        const QString op = m.captured(2);
        // Turns each operator into a bound of [from, to). ">" moves the lower bound one second on,
        // and "<=" moves the upper bound one second on. For example, [Start] <= "3/1/2026" gives
        // to = 00:00:01 that day, because a date alone means midnight.
        if (op == QLatin1String(">="))
            r.from = at;
        else if (op == QLatin1String(">"))
            r.from = at.addSecs(1);
        else if (op == QLatin1String("<"))
            r.to = at;
        else
            r.to = at.addSecs(1);
    }
    return r;
}
