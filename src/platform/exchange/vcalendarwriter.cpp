// vCalendar 1.0 writing (see vcalendarwriter.h).
#include "platform/exchange/vcalendarwriter.h"

#include "platform/store/pimprops.h"

#include <QTimeZone>
#include <libical/ical.h>

#include <algorithm>

namespace {
// Indexed by libical's weekday number minus one, as weekdayList computes it, so the order must
// stay Sunday first.
const char *const kDays[] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};

// Floating time with no zone marker: the QDateTime is formatted on its own clock, so local times
// stay local.
QByteArray localTime(const QDateTime &at)
{
    return at.toString(QStringLiteral("yyyyMMdd'T'HHmmss")).toLatin1();
}

// Converts to UTC first and marks the result with 'Z', e.g. 10:00:00 at UTC+2 becomes 080000Z.
QByteArray utcTime(const QDateTime &at)
{
    return at.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1();
}

// Plain printable ASCII goes as it is (";" escaped, it separates values in this version);
// anything else as quoted-printable UTF-8.
// `list`: the value is a list whose ";" separate its entries.
QByteArray textLine(const char *name, const QString &value, bool list = false)
{
    const QByteArray utf8 = value.toUtf8();
    // Any byte outside printable ASCII, and '=' itself, forces quoted-printable; line breaks, tabs
    // and every byte of a multibyte UTF-8 character fall in that range.
    const bool plain = std::all_of(utf8.begin(), utf8.end(), [](char c) { return c >= 0x20 && c < 0x7f && c != '='; });
    if (plain)
        return QByteArray(name) + ':' + (list ? utf8 : QByteArray(utf8).replace(';', "\\;")) + "\r\n";
    // Each byte that is not printable ASCII, and each '=', becomes '=' plus two upper-case hex
    // digits, e.g. a newline gives =0A and a lone byte 0x5 gives =05.
    QByteArray out = QByteArray(name) + ";CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:";
    for (const char c : utf8) {
        const uchar u = uchar(c);
        if (u >= 0x20 && u < 0x7f && c != '=')
            out += c;
        else
            out += '=' + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
    }
    return out + "\r\n";
}

// The value is already encoded, so nothing is escaped here.
QByteArray timeLine(const char *name, const QByteArray &value)
{
    return QByteArray(name) + ':' + value + "\r\n";
}

// "2+ TU" for the second Tuesday, "1- FR" for the last Friday; empty for a plain weekday.
QByteArray weekdayList(const icalrecurrencetype &r, bool withPositions, bool *ok)
{
    QByteArray out;
    // The by_day array ends at its first ICAL_RECURRENCE_ARRAY_MAX entry or at its full size. A
    // weekday outside 0..6, or an entry whose having a position does not match withPositions,
    // clears *ok and yields nothing: weekly rules take bare weekdays, monthly-by-position rules
    // need a position on each.
    for (int i = 0; i < ICAL_BY_DAY_SIZE && r.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        const int day = int(icalrecurrencetype_day_day_of_week(r.by_day[i])) - 1;
        const int pos = icalrecurrencetype_day_position(r.by_day[i]);
        if (day < 0 || day > 6 || (pos != 0) != withPositions) {
            *ok = false;
            return {};
        }
        if (withPositions)
            out += ' ' + QByteArray::number(std::abs(pos)) + (pos < 0 ? "- " : "+ ");
        else
            out += ' ';
        out += kDays[day];
    }
    return out;
}

QByteArray numberList(const short *values, int size, bool *ok)
{
    QByteArray out;
    // Values are written as absolute numbers with '-' after negatives, e.g. -1 becomes " 1-"; a
    // zero clears *ok.
    for (int i = 0; i < size && values[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        if (values[i] == 0) {
            *ok = false;
            return {};
        }
        out += ' ' + QByteArray::number(std::abs(values[i])) + (values[i] < 0 ? "-" : "");
    }
    return out;
}

// Only the parts this version can say may be set.
bool onlyBasicParts(const icalrecurrencetype &r)
{
    // Checking the first slot is enough because libical fills these arrays from the front and ends
    // them with ICAL_RECURRENCE_ARRAY_MAX.
    return r.by_second[0] == ICAL_RECURRENCE_ARRAY_MAX && r.by_minute[0] == ICAL_RECURRENCE_ARRAY_MAX &&
           r.by_hour[0] == ICAL_RECURRENCE_ARRAY_MAX && r.by_year_day[0] == ICAL_RECURRENCE_ARRAY_MAX &&
           r.by_week_no[0] == ICAL_RECURRENCE_ARRAY_MAX && r.by_set_pos[0] == ICAL_RECURRENCE_ARRAY_MAX;
}

QByteArray basicRuleText(const QString &rule)
{
    // The error number is cleared first so a parse fault is seen even though a struct is still
    // returned; a parse error, an unsupported BY part or an interval below 1 gives an empty
    // result, meaning the basic grammar cannot say this rule.
    icalerror_clear_errno();
    const icalrecurrencetype r = icalrecurrencetype_from_string(rule.toUtf8().constData());
    if (icalerrno != ICAL_NO_ERROR || !onlyBasicParts(r) || r.interval < 1)
        return {};
    const QByteArray interval = QByteArray::number(r.interval);
    bool ok = true;
    QByteArray out;
    const bool hasDays = r.by_day[0] != ICAL_RECURRENCE_ARRAY_MAX;
    const bool hasMonthDays = r.by_month_day[0] != ICAL_RECURRENCE_ARRAY_MAX;
    const bool hasMonths = r.by_month[0] != ICAL_RECURRENCE_ARRAY_MAX;
    // Allowed BY parts per frequency: daily none, weekly only BYDAY, monthly BYDAY or BYMONTHDAY
    // but not both, yearly only BYMONTH. ok is set before a helper runs, so a helper can only turn
    // it false. Example: FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;COUNT=10 gives "W2 MO WE #10".
    switch (r.freq) {
    case ICAL_DAILY_RECURRENCE:
        ok = !hasDays && !hasMonthDays && !hasMonths;
        out = 'D' + interval;
        break;
    case ICAL_WEEKLY_RECURRENCE:
        ok = !hasMonthDays && !hasMonths;
        out = 'W' + interval + weekdayList(r, false, &ok);
        break;
    case ICAL_MONTHLY_RECURRENCE:
        ok = !hasMonths && !(hasDays && hasMonthDays);
        // With BYDAY the rule is by position, e.g. BYDAY=2TU gives "MP1 2+ TU"; otherwise it is by
        // month day, and with no BYMONTHDAY it is just "MD1".
        out = hasDays ? "MP" + interval + weekdayList(r, true, &ok)
                      : "MD" + interval + numberList(r.by_month_day, ICAL_BY_MONTHDAY_SIZE, &ok);
        break;
    case ICAL_YEARLY_RECURRENCE:
        ok = !hasDays && !hasMonthDays;
        // Example: FREQ=YEARLY;BYMONTH=3 gives "YM1 3".
        out = "YM" + interval + numberList(r.by_month, ICAL_BY_MONTH_SIZE, &ok);
        break;
    default:
        ok = false;
    }
    if (!ok)
        return {};
    // COUNT wins over UNTIL. A date-only UNTIL ends at 23:59:59 so its whole day is included, a
    // UTC UNTIL keeps its Z and any other is on the local clock; with neither, "#0" says the rule
    // never ends.
    if (r.count > 0) {
        out += " #" + QByteArray::number(r.count);
    } else if (!icaltime_is_null_time(r.until)) {
        const QDate day(r.until.year, r.until.month, r.until.day);
        const QTime time = r.until.is_date ? QTime(23, 59, 59) : QTime(r.until.hour, r.until.minute, r.until.second);
        out += ' ' + (icaltime_is_utc(r.until) ? utcTime(QDateTime(day, time, Qt::UTC)) : localTime(QDateTime(day, time)));
    } else {
        out += " #0"; // for ever
    }
    return out;
}

void writeCommon(QByteArray &out, const QVariantMap &p, bool allDay)
{
    out += textLine("SUMMARY", p.value(PimProp::Subject).toString());
    const QString body = p.value(PimProp::Body).toString();
    if (!body.isEmpty())
        out += textLine("DESCRIPTION", body);
    QStringList cats;
    // Stored as a comma list; written with ';' between entries and list=true so those separators
    // stay unescaped, e.g. "Work, Home" gives CATEGORIES:Work;Home.
    for (const QString &n : p.value(PimProp::Categories).toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
        cats << n.trimmed();
    if (!cats.isEmpty())
        out += textLine("CATEGORIES", cats.join(QLatin1Char(';')), true);
    // Only sensitivity 2 is marked; any other value writes no CLASS line.
    if (p.value(PimProp::Sensitivity).toInt() == 2)
        out += "CLASS:PRIVATE\r\n";
    const QString rule = p.value(PimProp::Recurrence).toString();
    if (rule.isEmpty())
        return;
    const QByteArray basic = basicRuleText(rule);
    // A rule the basic grammar cannot say goes out as its iCalendar text unchanged.
    out += "RRULE:" + (basic.isEmpty() ? rule.toUtf8() : basic) + "\r\n";
    QList<QByteArray> exdates;
    for (const QVariant &ex : p.value(PimProp::RecurrenceExceptions).toList()) {
        const QDateTime at = ex.toDateTime();
        // Exceptions are written only with a rule, since the function returns above without one;
        // all-day exceptions are moved to local midnight so they match the all-day DTSTART.
        exdates << localTime(allDay ? QDateTime(at.date(), QTime(0, 0)) : at);
    }
    if (!exdates.isEmpty())
        out += "EXDATE:" + exdates.join(';') + "\r\n";
}

void writeEvent(QByteArray &out, const QVariantMap &p)
{
    const bool allDay = p.value(PimProp::AllDayEvent).toBool();
    const bool recurring = !p.value(PimProp::Recurrence).toString().isEmpty();
    const QDateTime start = p.value(PimProp::Start).toDateTime();
    const int minutes = p.value(PimProp::Duration).toInt();
    if (allDay) {
        // Dates without a time mark the whole days.
        const QDate from = start.date();
        out += timeLine("DTSTART", from.toString(QStringLiteral("yyyyMMdd")).toLatin1());
        // DTEND is the day after the last one: the duration is rounded up to whole days, at least
        // one, e.g. 1440 minutes gives the next day, 2000 minutes two days on and 0 minutes one
        // day.
        out += timeLine("DTEND", from.addDays(std::max(1, (minutes + 1439) / 1440)).toString(QStringLiteral("yyyyMMdd")).toLatin1());
    } else if (recurring) {
        // Recurring times stay on the local clock with no Z; one-off times go out in UTC.
        out += timeLine("DTSTART", localTime(start));
        out += timeLine("DTEND", localTime(start.addSecs(60 * minutes)));
    } else {
        out += timeLine("DTSTART", utcTime(start));
        out += timeLine("DTEND", utcTime(start.addSecs(60 * minutes)));
    }
    const QString location = p.value(PimProp::Location).toString();
    if (!location.isEmpty())
        out += textLine("LOCATION", location);
    // BusyStatus 0 writes the event as transparent, so it blocks no time.
    if (p.value(PimProp::BusyStatus).toInt() == 0)
        out += "TRANSP:1\r\n";
    writeCommon(out, p, allDay);
    // The alarm is an absolute UTC time, e.g. a 10:00 start with 15 minutes gives 09:45 converted
    // to UTC; it is left out when the start is invalid.
    if (p.value(PimProp::ReminderSet).toBool() && start.isValid()) {
        const QDateTime at = start.addSecs(-60 * p.value(PimProp::ReminderMinutesBeforeStart).toInt());
        out += "DALARM:" + utcTime(at) + ";;0;Reminder\r\n";
    }
}

void writeTodo(QByteArray &out, const QVariantMap &p)
{
    const QDateTime due = p.value(PimProp::DueDate).toDateTime();
    // A date equal to PimProp::NoDate stands for an unset date and is left out just like an
    // invalid one.
    if (due.isValid() && due.date() != PimProp::NoDate)
        out += timeLine("DUE", localTime(due));
    const QDateTime start = p.value(PimProp::StartDate).toDateTime();
    if (start.isValid() && start.date() != PimProp::NoDate)
        out += timeLine("DTSTART", localTime(start));
    const int importance = p.value(PimProp::Importance, 1).toInt();
    // Importance 2 maps to priority 1 and 0 to 9; anything else maps to 5, including a missing
    // value, which defaults to 1.
    out += "PRIORITY:" + QByteArray::number(importance == 2 ? 1 : importance == 0 ? 9 : 5) + "\r\n";
    const bool complete = p.value(PimProp::Complete).toBool();
    out += complete ? "STATUS:COMPLETED\r\n" : "STATUS:NEEDS ACTION\r\n";
    const QDateTime done = p.value(PimProp::DateCompleted).toDateTime();
    // COMPLETED needs both the complete flag and a valid date, and unlike DUE and DTSTART it is
    // written in UTC.
    if (complete && done.isValid())
        out += timeLine("COMPLETED", utcTime(done));
    // false: task exceptions keep their time of day.
    writeCommon(out, p, false);
}
} // namespace

QString CVCalendarWriter::basicRule(const QString &rule)
{
    // The rule text holds only ASCII numbers, weekday codes and times, so Latin-1 decoding loses
    // nothing.
    return QString::fromLatin1(basicRuleText(rule));
}

QByteArray CVCalendarWriter::write(const QList<CExchangeItem> &items, const QDateTime &stamp)
{
    QByteArray out = "BEGIN:VCALENDAR\r\nVERSION:1.0\r\nPRODID:-//Halvorix//KorvPIM//EN\r\n";
    for (const CExchangeItem &item : items) {
        // Contacts are skipped; every kind that is neither a contact nor an appointment is written
        // as a VTODO.
        if (item.kind == ItemKind::Contact)
            continue;
        const bool event = item.kind == ItemKind::Appointment;
        out += event ? "BEGIN:VEVENT\r\n" : "BEGIN:VTODO\r\n";
        const QVariantMap &p = item.properties;
        out += "UID:korvpim-" + QByteArray::number(p.value(PimProp::Oid).toInt()) + '-' +
               QByteArray::number(item.line) + "\r\n";
        if (event)
            writeEvent(out, p);
        else
            writeTodo(out, p);
        out += timeLine("DCREATED", utcTime(stamp));
        out += event ? "END:VEVENT\r\n" : "END:VTODO\r\n";
    }
    return out + "END:VCALENDAR\r\n";
}
