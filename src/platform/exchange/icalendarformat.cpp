// iCalendar and vCalendar reading and writing (see icalendarformat.h).
#include "platform/exchange/icalendarformat.h"

#include "platform/exchange/contentlines.h"
#include "platform/recurrence/recurrence.h"
#include "platform/store/pimprops.h"

#include <QSet>
#include <QTimeZone>
#include <cstdlib>
#include <libical/ical.h>
extern "C" {
#include <libical/icalvcal.h>
#include <libical/vcc.h>
}

namespace {
constexpr int kMaxDepth = 8; // VCALENDAR > VEVENT > VALARM needs 3; deeper is no calendar
// 10 × 366 × 1440 = 5,270,400 minutes, a little over ten years; this fits the int that read()
// narrows Duration to.
constexpr qint64 kMaxMinutes = 10LL * 366 * 1440; // longest duration or reminder lead taken

// One open BEGIN on the nesting stack of checkLines, kept with its line for the "never closed"
// fault.
struct Component
{
    QString name;
    int line;
};

// What the reader takes from the content lines itself for each VEVENT/VTODO of a calendar:
// libical keeps only the first 500 values of a multi-valued line.
struct ItemLines
{
    // Line of the item's BEGIN; it stays 0 for the empty entry that read() uses when it has none.
    int line = 0;
    QStringList categories;
    QList<std::pair<QString, QString>> exceptions; // value, TZID
};

// Shared between read() and checkLines: read() sets version1 before the check, and the check fills
// items and warnings for use afterwards.
struct ReadState
{
    bool version1 = false;
    QList<ItemLines> items;
    QStringList warnings;
};

// The time-zone identifiers the system knows; any other TZID is never handed to QTimeZone,
// which would take it as a path below the zone folder.
bool knownZone(const QString &tzid)
{
    // Built once, on first use, from the system's list; later calls only look up the UTF-8 bytes.
    static const QSet<QByteArray> zones = [] {
        const QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
        return QSet<QByteArray>(ids.begin(), ids.end());
    }();
    return zones.contains(tzid.toUtf8());
}

// iCalendar separates several values with commas; vCalendar 1.0 uses semicolons too, so "a;b,c"
// gives a, b and c only in 1.0.
QStringList valueList(const QString &value, bool version1)
{
    if (!version1)
        return value.split(QLatin1Char(','));
    QStringList out;
    for (const QString &part : value.split(QLatin1Char(';')))
        out += part.split(QLatin1Char(','));
    return out;
}

bool validTime(const QString &value, bool version1)
{
    // Every part must be non-empty and read by libical as a valid time; the Qt checks make sure
    // toLocal can later build a QDate and a QTime from the same fields.
    for (const QString &part : valueList(value, version1)) {
        const QByteArray v = part.trimmed().toUtf8();
        if (v.isEmpty())
            return false;
        const icaltimetype t = icaltime_from_string(v.constData());
        if (icaltime_is_null_time(t) || !icaltime_is_valid_time(t))
            return false;
        if (!QDate(t.year, t.month, t.day).isValid())
            return false;
        if (!t.is_date && !QTime(t.hour, t.minute, t.second).isValid())
            return false;
    }
    return true;
}

// Adds the fields in 64 bits, then truncates to whole minutes toward zero: P1W2DT3H is ((7 + 2) ×
// 24 + 3) × 3600 = 788,400 s = 13,140 minutes, and -PT90S gives -1.
qint64 minutesOf(const icaldurationtype &d)
{
    const qint64 seconds = ((qint64(d.weeks) * 7 + d.days) * 24 + d.hours) * 3600 + qint64(d.minutes) * 60 + d.seconds;
    return (d.is_neg ? -seconds : seconds) / 60;
}

// A DURATION or a relative TRIGGER that fits the store; false for anything else.
bool validDuration(const QString &value)
{
    const QByteArray v = value.trimmed().toUtf8();
    // Longer texts are refused before libical sees them.
    if (v.size() > 40)
        return false;
    const icaldurationtype d = icaldurationtype_from_string(v.constData());
    if (icaldurationtype_is_bad_duration(d))
        return false;
    // Each field is checked alone too: their sum could wrap around.
    const qint64 limit = kMaxMinutes * 60;
    if (qint64(d.weeks) * 7 * 86400 > limit || qint64(d.days) * 86400 > limit || qint64(d.hours) * 3600 > limit ||
        qint64(d.minutes) * 60 > limit || d.seconds > limit)
        return false;
    // A negative duration counts by its size, so a TRIGGER of -P1D passes just like P1D.
    return std::abs(minutesOf(d)) <= kMaxMinutes;
}

// The properties whose values validTime must accept.
bool isTimeProperty(const QString &name)
{
    static const QStringList names{QStringLiteral("DTSTART"), QStringLiteral("DTEND"), QStringLiteral("DUE"),
                                   QStringLiteral("EXDATE"), QStringLiteral("COMPLETED")};
    return names.contains(name);
}

// Checks the structure and the values the store relies on, so that a fault has a line.
bool checkLines(const QList<CContentLine> &lines, ReadState *state, CExchangeResult *result)
{
    // Records the fault in result and returns false, so that each check can end with return
    // fail(...).
    auto fail = [&](int line, const QString &message) {
        result->ok = false;
        result->line = line;
        result->message = message;
        return false;
    };
    // Names of the open components, innermost last.
    QList<Component> stack;
    bool sawCalendar = false;
    for (const CContentLine &l : lines) {
        if (l.name == QLatin1String("BEGIN")) {
            const QString what = l.value.trimmed().toUpper();
            // Every top-level BEGIN must be VCALENDAR, so several calendars may follow one another
            // but nothing else may stand outside them.
            if (stack.isEmpty() && what != QLatin1String("VCALENDAR"))
                return fail(l.line, QStringLiteral("expected BEGIN:VCALENDAR"));
            // Checked before the push, so at most kMaxDepth components are open at once.
            if (stack.size() >= kMaxDepth)
                return fail(l.line, QStringLiteral("components nested deeper than %1").arg(kMaxDepth));
            sawCalendar = true;
            // Only an event or task directly inside a calendar gets an ItemLines entry; the stack
            // is not empty here, since an empty stack already required VCALENDAR.
            if ((what == QLatin1String("VEVENT") || what == QLatin1String("VTODO")) &&
                stack.last().name == QLatin1String("VCALENDAR"))
                state->items.append({l.line, {}, {}});
            stack.append({what, l.line});
            continue;
        }
        if (l.name == QLatin1String("END")) {
            const QString what = l.value.trimmed().toUpper();
            // END must name the innermost open component, so "END:VEVENT" while a VALARM is open
            // fails.
            if (stack.isEmpty() || stack.last().name != what)
                return fail(l.line, QStringLiteral("END:%1 does not close %2")
                                        .arg(what, stack.isEmpty() ? QStringLiteral("anything") : stack.last().name));
            stack.removeLast();
            continue;
        }
        if (stack.isEmpty())
            return fail(l.line, QStringLiteral("property outside BEGIN:VCALENDAR"));
        // An unknown TZID is not a fault: the line gets a warning, and toLocal reads its times as
        // local wall-clock time.
        const QString tzid = l.params.value(QStringLiteral("TZID"));
        if (!tzid.isEmpty() && !knownZone(tzid))
            state->warnings << QStringLiteral("%1: unknown time zone \"%2\", taken as local time")
                                   .arg(l.line)
                                   .arg(tzid.left(60));
        const QString in = stack.last().name;
        if (in == QLatin1String("VALARM") && l.name == QLatin1String("TRIGGER")) {
            const QString v = l.value.trimmed();
            // Only durations are checked; a TRIGGER holding a date-time is left to
            // readAbsoluteReminder.
            if (!v.startsWith(QLatin1Char('P')) && !v.startsWith(QLatin1String("-P")) && !v.startsWith(QLatin1String("+P")))
                continue; // an absolute time
            if (!validDuration(v))
                return fail(l.line, QStringLiteral("TRIGGER out of range or unreadable: \"%1\"").arg(v.left(40)));
            continue;
        }
        // Properties of VCALENDAR and of components other than events, tasks and alarms are not
        // checked.
        if (in != QLatin1String("VEVENT") && in != QLatin1String("VTODO"))
            continue;
        // top means the property stands directly in an event or task that is itself directly in a
        // calendar, so it belongs to the ItemLines entry appended last.
        const bool top = stack.size() == 2 && !state->items.isEmpty();
        const QString v = l.value.trimmed();
        if (isTimeProperty(l.name)) {
            if (!validTime(v, state->version1))
                return fail(l.line, QStringLiteral("bad date or time in %1 (years 1 to 3000): \"%2\"")
                                        .arg(l.name, v.left(60)));
            // EXDATE values keep their TZID only when the zone is known; an empty one makes
            // toLocal read them as local time.
            if (top && l.name == QLatin1String("EXDATE"))
                for (const QString &t : valueList(v, state->version1))
                    state->items.last().exceptions.append({t.trimmed(), knownZone(tzid) ? tzid : QString()});
        } else if (l.name == QLatin1String("DURATION")) {
            if (!validDuration(v))
                return fail(l.line, QStringLiteral("DURATION out of range or unreadable: \"%1\"").arg(v.left(40)));
        } else if (l.name == QLatin1String("RRULE")) {
            // vCalendar 1.0 rules ("W1 #10") are checked by their converter.
            if (v.contains(QLatin1Char('=')) && !CRecurrence::isValidRule(v))
                return fail(l.line, QStringLiteral("bad or unsupported recurrence rule: \"%1\"").arg(v.left(80)));
        } else if (l.name == QLatin1String("PRIORITY")) {
            // PRIORITY must be an integer from 0 to 9; readTodo maps it to an importance.
            bool ok = false;
            const int p = v.toInt(&ok);
            if (!ok || p < 0 || p > 9)
                return fail(l.line, QStringLiteral("bad PRIORITY: \"%1\"").arg(v.left(40)));
        } else if (top && l.name == QLatin1String("CATEGORIES")) {
            // Categories are gathered from the lines because libical keeps only 500 values: 2.0
            // values are split at unescaped commas and unescaped, while 1.0 values are split at
            // ';' and ','.
            if (state->version1)
                state->items.last().categories += valueList(v, true);
            else
                state->items.last().categories += CContentLines::split(l.value, QLatin1Char(','));
        }
    }
    // An unclosed component is reported at the line of the innermost one still open.
    if (!stack.isEmpty())
        return fail(stack.last().line, QStringLiteral("BEGIN:%1 is never closed").arg(stack.last().name));
    // Reached only when there are no lines at all, because any property before a BEGIN has already
    // failed above.
    if (!sawCalendar)
        return fail(1, QStringLiteral("no BEGIN:VCALENDAR"));
    return true;
}

// Empty when the property has no TZID parameter.
QString tzidOf(icalproperty *p)
{
    icalparameter *param = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER);
    return param ? QString::fromUtf8(icalparameter_get_tzid(param)) : QString();
}

// Puts a libical time on the local clock: a date becomes local midnight, a UTC time is converted,
// a time in a known zone is converted from that zone, and anything else is floating and taken as
// local wall-clock time.
QDateTime toLocal(const icaltimetype &t, const QString &tzid)
{
    const QDate d(t.year, t.month, t.day);
    if (t.is_date)
        return QDateTime(d, QTime(0, 0), Qt::LocalTime);
    const QTime tm(t.hour, t.minute, t.second);
    if (icaltime_is_utc(t))
        return QDateTime(d, tm, Qt::UTC).toLocalTime();
    if (!tzid.isEmpty() && knownZone(tzid)) {
        const QTimeZone zone(tzid.toUtf8());
        if (zone.isValid())
            return QDateTime(d, tm, zone).toLocalTime();
    }
    return QDateTime(d, tm, Qt::LocalTime);
}

QString text(icalcomponent *c, icalproperty_kind kind)
{
    // Only the first property of the kind is read; an absent one gives an empty string, and the
    // value text is unescaped.
    icalproperty *p = icalcomponent_get_first_property(c, kind);
    if (!p)
        return QString();
    const char *s = icalproperty_get_value_as_string(p);
    return s ? CContentLines::unescape(QString::fromUtf8(s)) : QString();
}

// Every name once, in the order first seen (names compared without case).
QString categories(const QStringList &all)
{
    QStringList names;
    QSet<QString> seen;
    for (const QString &n : all) {
        const QString name = n.trimmed();
        // Names are compared case-folded and the first spelling wins: "Work", "work " and "Home"
        // give "Work, Home".
        if (!name.isEmpty() && !seen.contains(name.toCaseFolded())) {
            seen.insert(name.toCaseFolded());
            names << name;
        }
    }
    return names.join(QStringLiteral(", "));
}

QVariantList exceptions(const ItemLines &lines)
{
    QVariantList out;
    // libical reads each EXDATE value again, and toLocal puts it on the local clock with the zone
    // recorded for it.
    for (const auto &[value, tzid] : lines.exceptions)
        out << toLocal(icaltime_from_string(value.toUtf8().constData()), tzid);
    return out;
}

// The vCalendar 1.0 converter says "the second Tuesday" as BYDAY=TU;BYSETPOS=2: back to the
// BYDAY=2TU that the store and its recurrence editor use.
void joinSetPosition(icalrecurrencetype &r)
{
    // one holds when there is exactly one BYSETPOS value and exactly one BYDAY value, each array
    // ending at ICAL_RECURRENCE_ARRAY_MAX.
    const bool one = [](const short *v) { return v[0] != ICAL_RECURRENCE_ARRAY_MAX && v[1] == ICAL_RECURRENCE_ARRAY_MAX; }
        (r.by_set_pos) && r.by_day[0] != ICAL_RECURRENCE_ARRAY_MAX && r.by_day[1] == ICAL_RECURRENCE_ARRAY_MAX;
    const int pos = r.by_set_pos[0];
    // Only a monthly rule whose BYDAY has no position of its own, with a set position from -5 to 5
    // other than 0, is joined.
    if (!one || r.freq != ICAL_MONTHLY_RECURRENCE || icalrecurrencetype_day_position(r.by_day[0]) != 0 || pos == 0 ||
        pos < -5 || pos > 5)
        return;
    const int day = int(icalrecurrencetype_day_day_of_week(r.by_day[0]));
    // libical keeps a positioned day as position × 8 + weekday, negated when counted from the end:
    // with weekday number d, position 2 gives 16 + d and position -1 gives -(8 + d). BYSETPOS is
    // then emptied.
    r.by_day[0] = short((std::abs(pos) * 8 + day) * (pos < 0 ? -1 : 1));
    r.by_set_pos[0] = ICAL_RECURRENCE_ARRAY_MAX;
}

// The end of a rule on the clock of a timed item's floating start, as the store keeps it. The
// vCalendar 1.0 converter gives local end times in UTC, and drops the time of one at
// midnight: a date alone includes that whole day.
void untilOnStartClock(icalcomponent *c, icalrecurrencetype &r)
{
    icalproperty *start = icalcomponent_get_first_property(c, ICAL_DTSTART_PROPERTY);
    // Nothing to do without a DTSTART or an UNTIL.
    if (!start || icaltime_is_null_time(r.until))
        return;
    const icaltimetype from = icalproperty_get_dtstart(start);
    // Only a timed floating start is handled; all-day, UTC and zoned starts keep UNTIL as libical
    // gave it.
    if (from.is_date || icaltime_is_utc(from) || !tzidOf(start).isEmpty())
        return;
    // A date-only UNTIL becomes 23:59:59 of that day, so the whole day stays in the series.
    QDateTime until(QDate(r.until.year, r.until.month, r.until.day), QTime(23, 59, 59));
    if (!r.until.is_date && icaltime_is_utc(r.until))
        until = toLocal(r.until, QString());
    else if (!r.until.is_date)
        return;
    // Rebuilt from a null time so the result carries no zone and no date flag, only the wall-clock
    // fields.
    r.until = icaltime_null_time();
    r.until.year = until.date().year();
    r.until.month = until.date().month();
    r.until.day = until.date().day();
    r.until.hour = until.time().hour();
    r.until.minute = until.time().minute();
    r.until.second = until.time().second();
}

void readCommon(icalcomponent *c, const ItemLines &lines, QVariantMap &props)
{
    props[PimProp::Subject] = text(c, ICAL_SUMMARY_PROPERTY);
    const QString body = text(c, ICAL_DESCRIPTION_PROPERTY);
    if (!body.isEmpty())
        props[PimProp::Body] = body;
    const QString cats = categories(lines.categories);
    if (!cats.isEmpty())
        props[PimProp::Categories] = cats;
    const QString cls = text(c, ICAL_CLASS_PROPERTY).toUpper();
    // Sensitivity is 2 for PRIVATE or CONFIDENTIAL and 0 for anything else, including no CLASS.
    props[PimProp::Sensitivity] = (cls == QLatin1String("PRIVATE") || cls == QLatin1String("CONFIDENTIAL")) ? 2 : 0;
    // Only the first RRULE is taken, reshaped for the store and written back as text; exceptions
    // are kept only when there is a rule.
    if (icalproperty *r = icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY)) {
        icalrecurrencetype recur = icalproperty_get_rrule(r);
        joinSetPosition(recur);
        untilOnStartClock(c, recur);
        const char *rule = icalrecurrencetype_as_string(&recur);
        if (rule)
            props[PimProp::Recurrence] = QString::fromUtf8(rule);
        props[PimProp::RecurrenceExceptions] = exceptions(lines);
    }
    // The first VALARM's first TRIGGER marks a reminder. Only a relative trigger gives its lead
    // here, negated so that -PT15M is 15 minutes; an absolute one is left to readAbsoluteReminder.
    if (icalcomponent *alarm = icalcomponent_get_first_component(c, ICAL_VALARM_COMPONENT)) {
        if (icalproperty *tp = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY)) {
            const icaltriggertype trig = icalproperty_get_trigger(tp);
            props[PimProp::ReminderSet] = true;
            if (icaltime_is_null_time(trig.time))
                props[PimProp::ReminderMinutesBeforeStart] = int(-minutesOf(trig.duration));
        }
    }
}

// A reminder at a fixed time (vCalendar 1.0 alarms give one): its lead on the event's start.
void readAbsoluteReminder(icalcomponent *c, const QDateTime &start, QVariantMap &props)
{
    icalcomponent *alarm = icalcomponent_get_first_component(c, ICAL_VALARM_COMPONENT);
    icalproperty *tp = alarm ? icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY) : nullptr;
    // Skipped when there is no trigger or when readCommon already took a relative lead.
    if (!tp || props.contains(PimProp::ReminderMinutesBeforeStart))
        return;
    const icaltriggertype trig = icalproperty_get_trigger(tp);
    if (icaltime_is_null_time(trig.time) || !icaltime_is_valid_time(trig.time))
        return;
    // The lead is the number of minutes from the trigger time to the start, so a trigger 30
    // minutes before gives 30; one after the start (negative) or over kMaxMinutes is dropped.
    const qint64 lead = toLocal(trig.time, tzidOf(tp)).secsTo(start) / 60;
    if (lead >= 0 && lead <= kMaxMinutes)
        props[PimProp::ReminderMinutesBeforeStart] = int(lead);
}

// The UID, and the RECURRENCE-ID of an event that replaces one occurrence of a series.
void readSeriesLink(icalcomponent *c, QVariantMap &props)
{
    const QString uid = text(c, ICAL_UID_PROPERTY);
    // The UID is set only when present; a RECURRENCE-ID is taken only when libical reads it as a
    // valid time that Qt can hold.
    if (!uid.isEmpty())
        props[CICalendarFormat::Uid] = uid;
    if (icalproperty *p = icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY)) {
        const icaltimetype at = icalproperty_get_recurrenceid(p);
        if (!icaltime_is_null_time(at) && icaltime_is_valid_time(at) && QDate(at.year, at.month, at.day).isValid())
            props[PimProp::OccurrenceStart] = toLocal(at, tzidOf(p));
    }
}

CExchangeItem readEvent(icalcomponent *c, const ItemLines &lines)
{
    CExchangeItem item;
    item.kind = ItemKind::Appointment;
    QVariantMap &props = item.properties;
    readCommon(c, lines, props);
    // Location is always set, empty when absent.
    props[PimProp::Location] = text(c, ICAL_LOCATION_PROPERTY);
    icalproperty *ps = icalcomponent_get_first_property(c, ICAL_DTSTART_PROPERTY);
    // Without DTSTART the item has no Start, and read() refuses it.
    if (!ps)
        return item;
    const icaltimetype start = icalproperty_get_dtstart(ps);
    const QDateTime from = toLocal(start, tzidOf(ps));
    props[PimProp::Start] = from;
    props[PimProp::AllDayEvent] = bool(start.is_date);
    // Default length when there is no DTEND or DURATION: one day for an all-day start, none for a
    // timed one.
    qint64 minutes = start.is_date ? 1440 : 0;
    if (icalproperty *pe = icalcomponent_get_first_property(c, ICAL_DTEND_PROPERTY)) {
        const icaltimetype end = icalproperty_get_dtend(pe);
        // DTEND wins over DURATION. A timed event counts the seconds between the local times; an
        // all-day event counts calendar days × 1440, so a DTEND two days after its DTSTART gives
        // 2880 whatever the clock changes.
        minutes = from.secsTo(toLocal(end, tzidOf(pe))) / 60;
        if (start.is_date)
            minutes = from.date().daysTo(QDate(end.year, end.month, end.day)) * 1440;
    } else if (icalproperty *pd = icalcomponent_get_first_property(c, ICAL_DURATION_PROPERTY)) {
        minutes = minutesOf(icalproperty_get_duration(pd));
    }
    // Kept as a long number here so that read() can refuse what the store cannot hold.
    props[PimProp::Duration] = std::max<qint64>(0, minutes);
    readAbsoluteReminder(c, from, props);
    const QString transp = text(c, ICAL_TRANSP_PROPERTY).toUpper();
    // TRANSPARENT means free (0); anything else means busy (2).
    props[PimProp::BusyStatus] = transp == QLatin1String("TRANSPARENT") ? 0 : 2;
    readSeriesLink(c, props);
    return item;
}

CExchangeItem readTodo(icalcomponent *c, const ItemLines &lines)
{
    CExchangeItem item;
    item.kind = ItemKind::Task;
    QVariantMap &props = item.properties;
    readCommon(c, lines, props);
    if (icalproperty *p = icalcomponent_get_first_property(c, ICAL_DUE_PROPERTY))
        props[PimProp::DueDate] = toLocal(icalproperty_get_due(p), tzidOf(p));
    if (icalproperty *p = icalcomponent_get_first_property(c, ICAL_DTSTART_PROPERTY))
        props[PimProp::StartDate] = toLocal(icalproperty_get_dtstart(p), tzidOf(p));
    // Importance is 2 for PRIORITY 1 to 4, 0 for 6 to 9, and 1 for 0, 5 or no PRIORITY; write()
    // maps these back to 1, 9 and 5.
    int importance = 1;
    if (icalproperty *p = icalcomponent_get_first_property(c, ICAL_PRIORITY_PROPERTY)) {
        const int prio = icalproperty_get_priority(p);
        importance = prio >= 1 && prio <= 4 ? 2 : prio >= 6 ? 0 : 1;
    }
    props[PimProp::Importance] = importance;
    // Complete when STATUS is COMPLETED, PERCENT-COMPLETE is at least 100, or a COMPLETED time is
    // present, which also gives DateCompleted.
    bool complete = text(c, ICAL_STATUS_PROPERTY).toUpper() == QLatin1String("COMPLETED");
    if (icalproperty *p = icalcomponent_get_first_property(c, ICAL_PERCENTCOMPLETE_PROPERTY))
        complete = complete || icalproperty_get_percentcomplete(p) >= 100;
    if (icalproperty *p = icalcomponent_get_first_property(c, ICAL_COMPLETED_PROPERTY)) {
        complete = true;
        props[PimProp::DateCompleted] = toLocal(icalproperty_get_completed(p), tzidOf(p));
    }
    props[PimProp::Complete] = complete;
    return item;
}

bool isToken(const QString &s)
{
    // 1 to 64 characters, each an ASCII letter, an ASCII digit or '-'.
    if (s.isEmpty() || s.size() > 64)
        return false;
    for (const QChar c : s)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('-'))
            return false;
    return true;
}

// vCalendar 1.0 text for libical's vCalendar parser, rebuilt from the lines already read:
// quoted-printable and folding undone, no base64, names and parameters limited to plain
// words. That parser has no defence against odd encodings (it loops or grows without end on
// some), so it only ever sees this form.
QByteArray plainVCalendar(const QList<CContentLine> &lines)
{
    QByteArray out;
    for (const CContentLine &l : lines) {
        // A line whose name is not a plain word is left out entirely.
        if (!isToken(l.name))
            continue;
        QByteArray line = l.name.toLatin1();
        for (auto it = l.params.begin(); it != l.params.end(); ++it) {
            const QString &key = it.key();
            const QString value = it.value();
            // ENCODING and CHARSET are dropped, since parse() has already decoded the value.
            if (key == QLatin1String("ENCODING") || key == QLatin1String("CHARSET") || !isToken(key))
                continue;
            // That parser switches its decoding on these values under any parameter name.
            if (value.compare(QLatin1String("QUOTED-PRINTABLE"), Qt::CaseInsensitive) == 0 ||
                value.compare(QLatin1String("BASE64"), Qt::CaseInsensitive) == 0 ||
                value.compare(QLatin1String("B"), Qt::CaseInsensitive) == 0)
                continue;
            // Only parameter values of 1 to 256 printable ASCII characters without ';', ':', '"'
            // or '=' are kept; the others are dropped.
            bool plain = !value.isEmpty() && value.size() <= 256;
            for (const QChar c : value)
                plain = plain && c.unicode() > 32 && c.unicode() < 127 && c != QLatin1Char(';') &&
                        c != QLatin1Char(':') && c != QLatin1Char('"') && c != QLatin1Char('=');
            if (!plain)
                continue;
            // TYPE values are written as bare words, the 2.1 form that parse() took them from.
            line += ';' + (key == QLatin1String("TYPE") ? QByteArray() : key.toLatin1() + '=') + value.toLatin1();
        }
        // Control characters go: that parser's scanner takes a NUL for a space and never
        // gets past it.
        QByteArray value = l.value.toUtf8();
        value.removeIf([](char c) { return (uchar(c) < 32 && c != '\t' && c != '\r' && c != '\n') || c == 127; });
        // A value with a line break or '=' is written as quoted-printable so that it stays on one
        // line; '=' is replaced first, so the escapes added for CR and LF are not escaped again.
        if (value.contains('\r') || value.contains('\n') || value.contains('=')) {
            line += ";ENCODING=QUOTED-PRINTABLE";
            value.replace('=', "=3D").replace('\r', "=0D").replace('\n', "=0A");
        }
        // Lines are not folded; each logical line becomes exactly one physical line.
        out += line + ':' + value + "\r\n";
    }
    return out;
}

icalcomponent *parseCalendar(const QByteArray &text, const QList<CContentLine> &lines, bool version1)
{
    // iCalendar text goes to libical unchanged; checkLines has already read it.
    if (!version1)
        return icalparser_parse_string(text.constData());
    const QByteArray plain = plainVCalendar(lines);
    VObject *v = Parse_MIME(plain.constData(), static_cast<unsigned long>(plain.size()));
    if (!v)
        return nullptr;
    icalcomponent *c = icalvcal_convert(v);
    // The VObject tree is freed once converted; the returned component belongs to the caller, and
    // read() takes null as "not a calendar".
    cleanVObject(v);
    return c;
}
} // namespace

CExchangeResult CICalendarFormat::read(const QByteArray &text)
{
    CExchangeResult result;
    QList<CContentLine> lines;
    // On failure, parse() fills result.line and result.message itself.
    if (!CContentLines::parse(text, &lines, &result.line, &result.message)) {
        result.ok = false;
        return result;
    }
    ReadState state;
    // A VERSION:1.0 line anywhere makes the whole text vCalendar 1.0, which changes how checkLines
    // splits lists and how the text is parsed.
    for (const CContentLine &l : lines)
        if (l.name == QLatin1String("VERSION") && l.value.trimmed() == QLatin1String("1.0"))
            state.version1 = true;
    if (!checkLines(lines, &state, &result))
        return result;
    icalcomponent *root = parseCalendar(text, lines, state.version1);
    if (!root) {
        result.ok = false;
        result.line = 1;
        result.message = QStringLiteral("not a calendar");
        return result;
    }
    // Frees the tree and clears items, so a fault returns no items at all.
    auto fail = [&](int line, const QString &message) {
        result.ok = false;
        result.line = line;
        result.message = message;
        result.items.clear();
        icalcomponent_free(root);
        return result;
    };
    int index = 0;
    // The root is VCALENDAR, or (several calendars in one file) an XROOT holding them.
    QList<icalcomponent *> calendars;
    if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT) {
        calendars << root;
    } else {
        for (icalcomponent *c = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT))
            calendars << c;
    }
    const ItemLines none;
    for (icalcomponent *cal : calendars) {
        for (icalcomponent *c = icalcomponent_get_first_component(cal, ICAL_ANY_COMPONENT); c;
             c = icalcomponent_get_next_component(cal, ICAL_ANY_COMPONENT)) {
            const icalcomponent_kind kind = icalcomponent_isa(c);
            if (kind != ICAL_VEVENT_COMPONENT && kind != ICAL_VTODO_COMPONENT)
                continue;
            const ItemLines &own = index < state.items.size() ? state.items[index] : none;
            ++index;
            CExchangeItem item = kind == ICAL_VEVENT_COMPONENT ? readEvent(c, own) : readTodo(c, own);
            item.line = own.line;
            if (kind == ICAL_VEVENT_COMPONENT && !item.properties.contains(PimProp::Start))
                return fail(item.line, QStringLiteral("VEVENT without DTSTART"));
            // Tasks have no Duration, which reads as 0 here. An event over kMaxMinutes is refused,
            // and any duration kept fits the int it becomes.
            if (item.properties.value(PimProp::Duration).toLongLong() > kMaxMinutes)
                return fail(item.line, QStringLiteral("event longer than ten years"));
            if (item.properties.contains(PimProp::Duration))
                item.properties[PimProp::Duration] = item.properties.value(PimProp::Duration).toInt();
            result.items.append(item);
        }
    }
    icalcomponent_free(root);
    // Warnings come back only with a successful read.
    result.warnings = state.warnings;
    return result;
}

namespace {
// Copies the wall-clock fields without a zone, giving a floating time; for all-day it keeps only
// the date and sets is_date.
icaltimetype wallTime(const QDateTime &local, bool allDay)
{
    icaltimetype t = icaltime_null_time();
    t.year = local.date().year();
    t.month = local.date().month();
    t.day = local.date().day();
    if (allDay) {
        t.is_date = 1;
    } else {
        t.hour = local.time().hour();
        t.minute = local.time().minute();
        t.second = local.time().second();
    }
    return t;
}

icaltimetype utcTime(const QDateTime &at)
{
    // Converted to UTC first, then marked as UTC so that libical writes the Z form.
    const QDateTime u = at.toUTC();
    icaltimetype t = wallTime(u, false);
    t.zone = icaltimezone_get_utc_timezone();
    return t;
}

void add(icalcomponent *c, icalproperty *p)
{
    // A null property is skipped.
    if (p)
        icalcomponent_add_property(c, p);
}

// The UID (of the series, for a detached occurrence) and the RECURRENCE-ID: on the series'
// clock like its floating DTSTART, a date for an all-day occurrence at midnight.
void writeSeriesLink(icalcomponent *c, const QVariantMap &p, int line)
{
    const QVariant series = p.value(PimProp::SeriesOid);
    const QDateTime replaced = p.value(PimProp::OccurrenceStart).toDateTime();
    // A detached occurrence needs both its series and the start it replaces; otherwise the item's
    // own Oid is used.
    const bool detached = series.isValid() && replaced.isValid();
    const int oid = detached ? series.toInt() : p.value(PimProp::Oid).toInt();
    // The UID is built from the chosen oid and the item's line.
    const QString uid = QStringLiteral("korvpim-%1-%2").arg(oid).arg(line);
    add(c, icalproperty_new_uid(uid.toUtf8().constData()));
    if (detached) {
        // A date only for an all-day occurrence at midnight; otherwise a floating wall-clock time.
        const bool date = p.value(PimProp::AllDayEvent).toBool() && replaced.time() == QTime(0, 0);
        add(c, icalproperty_new_recurrenceid(wallTime(replaced, date)));
    }
}

void writeCommon(icalcomponent *c, const QVariantMap &props, bool recurring, bool allDay)
{
    const QString subject = props.value(PimProp::Subject).toString();
    add(c, icalproperty_new_summary(subject.toUtf8().constData()));
    const QString body = props.value(PimProp::Body).toString();
    if (!body.isEmpty())
        add(c, icalproperty_new_description(body.toUtf8().constData()));
    const QString cats = props.value(PimProp::Categories).toString();
    // Each category becomes its own CATEGORIES property, split at commas with empty parts skipped.
    for (const QString &n : cats.split(QLatin1Char(','), Qt::SkipEmptyParts))
        add(c, icalproperty_new_categories(n.trimmed().toUtf8().constData()));
    // Only sensitivity 2 writes CLASS:PRIVATE; no CLASS reads back as 0.
    if (props.value(PimProp::Sensitivity).toInt() == 2)
        add(c, icalproperty_new_class(ICAL_CLASS_PRIVATE));
    const QString rule = props.value(PimProp::Recurrence).toString();
    // RRULE and EXDATE are written only for a recurring item with a rule; exceptions are floating
    // times, or dates for an all-day series.
    if (recurring && !rule.isEmpty()) {
        add(c, icalproperty_new_rrule(icalrecurrencetype_from_string(rule.toUtf8().constData())));
        for (const QVariant &ex : props.value(PimProp::RecurrenceExceptions).toList())
            add(c, icalproperty_new_exdate(wallTime(ex.toDateTime(), allDay)));
    }
}
} // namespace

QByteArray CICalendarFormat::write(const QList<CExchangeItem> &items, const QDateTime &stamp)
{
    icalcomponent *cal = icalcomponent_new_vcalendar();
    // VERSION 2.0, so reading the result back takes the iCalendar path.
    add(cal, icalproperty_new_version("2.0"));
    add(cal, icalproperty_new_prodid("-//Halvorix//KorvPIM//EN"));
    for (const CExchangeItem &item : items) {
        const QVariantMap &p = item.properties;
        const bool recurring = !p.value(PimProp::Recurrence).toString().isEmpty();
        icalcomponent *c = nullptr;
        if (item.kind == ItemKind::Appointment) {
            c = icalcomponent_new_vevent();
            const bool allDay = p.value(PimProp::AllDayEvent).toBool();
            const QDateTime start = p.value(PimProp::Start).toDateTime();
            const int minutes = p.value(PimProp::Duration).toInt();
            // Recurring and all-day times stay on the local clock (floating); others go in UTC.
            if (allDay) {
                add(c, icalproperty_new_dtstart(wallTime(start, true)));
                // DTEND is an exclusive date: the start plus the duration in days, rounded up,
                // with at least one day, so 1440 minutes gives one day, 1441 gives two and 0 gives
                // one.
                add(c, icalproperty_new_dtend(wallTime(start.addDays(std::max(1, (minutes + 1439) / 1440)), true)));
            } else if (recurring) {
                add(c, icalproperty_new_dtstart(wallTime(start, false)));
                // Floating, so the series keeps its wall-clock time; on reading, untilOnStartClock
                // puts UNTIL on the same clock.
                add(c, icalproperty_new_dtend(wallTime(start.addSecs(60 * minutes), false)));
            } else {
                add(c, icalproperty_new_dtstart(utcTime(start)));
                add(c, icalproperty_new_dtend(utcTime(start.addSecs(60 * minutes))));
            }
            const QString location = p.value(PimProp::Location).toString();
            if (!location.isEmpty())
                add(c, icalproperty_new_location(location.toUtf8().constData()));
            if (p.value(PimProp::BusyStatus).toInt() == 0)
                add(c, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
            writeCommon(c, p, recurring, allDay);
            if (p.value(PimProp::ReminderSet).toBool()) {
                icalcomponent *alarm = icalcomponent_new_valarm();
                icaltriggertype trig;
                trig.time = icaltime_null_time();
                // The trigger is the lead in seconds, negated: 15 minutes becomes -900 seconds,
                // before the start.
                trig.duration = icaldurationtype_from_int(-60 * p.value(PimProp::ReminderMinutesBeforeStart).toInt());
                add(alarm, icalproperty_new_trigger(trig));
                add(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
                add(alarm, icalproperty_new_description("Reminder"));
                icalcomponent_add_component(c, alarm);
            }
        } else if (item.kind == ItemKind::Task) {
            c = icalcomponent_new_vtodo();
            const QDateTime due = p.value(PimProp::DueDate).toDateTime();
            // A missing date or the NoDate value writes no DUE; the same holds for DTSTART below.
            if (due.isValid() && due.date() != PimProp::NoDate)
                add(c, icalproperty_new_due(wallTime(due, false)));
            const QDateTime start = p.value(PimProp::StartDate).toDateTime();
            if (start.isValid() && start.date() != PimProp::NoDate)
                add(c, icalproperty_new_dtstart(wallTime(start, false)));
            const int importance = p.value(PimProp::Importance, 1).toInt();
            // Importance 2 becomes 1, 0 becomes 9 and anything else 5, which readTodo reads back
            // as the same importance.
            add(c, icalproperty_new_priority(importance == 2 ? 1 : importance == 0 ? 9 : 5));
            const bool complete = p.value(PimProp::Complete).toBool();
            add(c, icalproperty_new_status(complete ? ICAL_STATUS_COMPLETED : ICAL_STATUS_NEEDSACTION));
            const QDateTime done = p.value(PimProp::DateCompleted).toDateTime();
            // COMPLETED is written in UTC, and only for a complete task with a valid time.
            if (complete && done.isValid())
                add(c, icalproperty_new_completed(utcTime(done)));
            writeCommon(c, p, recurring, false);
        } else {
            // Items of other kinds are left out.
            continue;
        }
        writeSeriesLink(c, p, item.line);
        // DTSTAMP is the given stamp, the same for every item.
        add(c, icalproperty_new_dtstamp(utcTime(stamp)));
        icalcomponent_add_component(cal, c);
    }
    // The string is copied into the QByteArray before its buffer is freed; freeing the calendar
    // frees every component added to it.
    char *s = icalcomponent_as_ical_string_r(cal);
    QByteArray out(s);
    icalmemory_free_buffer(s);
    icalcomponent_free(cal);
    return out;
}
