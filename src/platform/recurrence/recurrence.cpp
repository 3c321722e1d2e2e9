// Recurrence expansion with libical (see recurrence.h); wall-clock times throughout.
#include "platform/recurrence/recurrence.h"

#include <libical/ical.h>

#include <algorithm>

namespace {
icaltimetype toIcal(const QDateTime &wall, bool allDay)
{
    icaltimetype t = icaltime_null_time();
    const QDate d = wall.date();
    const QTime tm = wall.time();
    t.year = d.year();
    t.month = d.month();
    t.day = d.day();
    if (allDay) {
        t.is_date = 1;
    } else {
        t.hour = tm.hour();
        t.minute = tm.minute();
        t.second = tm.second();
    }
    return t;
}

QDateTime fromIcal(const icaltimetype &t)
{
    const QTime time = t.is_date ? QTime(0, 0) : QTime(t.hour, t.minute, t.second);
    return QDateTime(QDate(t.year, t.month, t.day), time, Qt::UTC);
}

int count(const short *values, int size)
{
    int n = 0;
    while (n < size && values[n] != ICAL_RECURRENCE_ARRAY_MAX)
        ++n;
    return n;
}

bool hasNoByParts(const icalrecurrencetype &r)
{
    return count(r.by_second, ICAL_BY_SECOND_SIZE) + count(r.by_minute, ICAL_BY_MINUTE_SIZE) +
               count(r.by_hour, ICAL_BY_HOUR_SIZE) + count(r.by_day, ICAL_BY_DAY_SIZE) +
               count(r.by_month_day, ICAL_BY_MONTHDAY_SIZE) + count(r.by_year_day, ICAL_BY_YEARDAY_SIZE) +
               count(r.by_week_no, ICAL_BY_WEEKNO_SIZE) + count(r.by_month, ICAL_BY_MONTH_SIZE) +
               count(r.by_set_pos, ICAL_BY_SETPOS_SIZE) ==
           0;
}

// Rules whose instances cannot be shown (several a minute), and minute or hour steps with any
// BY part: libical finds each next instance of those by walking every minute or hour between
// (for "every minute of 31 February" up to the year 2582), so no step budget would bound them.
bool isSupported(const icalrecurrencetype &r)
{
    if (r.freq == ICAL_SECONDLY_RECURRENCE || count(r.by_second, ICAL_BY_SECOND_SIZE) > 1)
        return false;
    if (r.freq != ICAL_MINUTELY_RECURRENCE && r.freq != ICAL_HOURLY_RECURRENCE)
        return true;
    return hasNoByParts(r);
}

bool parseRule(const QString &rule, icalrecurrencetype *out)
{
    if (rule.trimmed().isEmpty() || rule.size() > 1000)
        return false;
    icalerror_clear_errno();
    const QByteArray text = rule.trimmed().toUtf8();
    *out = icalrecurrencetype_from_string(text.constData());
    return out->freq != ICAL_NO_RECURRENCE && icalerrno == ICAL_NO_ERROR && out->interval > 0 && isSupported(*out);
}

// Seconds between instances of a rule without BY parts that steps by a fixed time, else 0.
qint64 fixedStep(const icalrecurrencetype &r)
{
    if (!hasNoByParts(r))
        return 0;
    switch (r.freq) {
    case ICAL_MINUTELY_RECURRENCE: return 60LL * r.interval;
    case ICAL_HOURLY_RECURRENCE: return 3600LL * r.interval;
    case ICAL_DAILY_RECURRENCE: return 86400LL * r.interval;
    case ICAL_WEEKLY_RECURRENCE: return 7 * 86400LL * r.interval;
    default: return 0;
    }
}

// A series with COUNT cannot be started at the window by libical (the count must be walked).
// When its instances lie a fixed time apart, the instances before the window are skipped by
// arithmetic instead: the start moves forward and COUNT shrinks by the same number.
void skipCounted(icalrecurrencetype *r, QDateTime *start, const QDateTime &from)
{
    const qint64 step = fixedStep(*r);
    if (r->count <= 0 || step == 0 || !from.isValid() || from <= *start)
        return;
    const qint64 skip = std::min<qint64>(start->secsTo(from) / step, r->count) - 1;
    if (skip <= 0)
        return;
    *start = start->addSecs(skip * step);
    r->count -= int(skip);
}
} // namespace

bool CRecurrence::isValidRule(const QString &rule)
{
    icalrecurrencetype r;
    return parseRule(rule, &r);
}

bool CRecurrence::isBounded(const QString &rule)
{
    icalrecurrencetype r;
    if (!parseRule(rule, &r))
        return true;
    return r.count > 0 || !icaltime_is_null_time(r.until);
}

QList<QDateTime> CRecurrence::expand(const QString &rule, const QDateTime &seriesStart, bool allDay,
                                     const QList<QDateTime> &exceptions, const QDateTime &from,
                                     const QDateTime &to, int cap, bool *complete, qint64 stepBudget)
{
    QList<QDateTime> out;
    if (complete)
        *complete = true;
    icalrecurrencetype r;
    if (!parseRule(rule, &r) || !seriesStart.isValid())
        return out;
    QDateTime wallStart = seriesStart;
    skipCounted(&r, &wallStart, from);
    icalrecur_iterator *it = icalrecur_iterator_new(r, toIcal(wallStart, allDay));
    if (!it)
        return out;
    // Without COUNT the iterator can jump to the window instead of walking from the start.
    if (r.count == 0 && from.isValid() && from > wallStart)
        icalrecur_iterator_set_start(it, toIcal(from, allDay));
    bool ended = true;
    qint64 steps = 0;
    for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t); t = icalrecur_iterator_next(it)) {
        if (++steps > stepBudget) {
            ended = false;
            break;
        }
        const QDateTime at = fromIcal(t);
        if (to.isValid() && at >= to) {
            ended = false;
            break;
        }
        if (from.isValid() && at < from)
            continue;
        if (std::find(exceptions.begin(), exceptions.end(), at) != exceptions.end())
            continue;
        if (out.size() >= cap) {
            ended = false;
            break;
        }
        out.append(at);
    }
    icalrecur_iterator_free(it);
    if (complete)
        *complete = ended;
    return out;
}

QList<QDateTime> CRecurrence::parseExceptions(const QString &text)
{
    QList<QDateTime> out;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QDate d = QDate::fromString(word.left(8), QStringLiteral("yyyyMMdd"));
        const QTime t = QTime::fromString(word.mid(9, 6), QStringLiteral("HHmmss"));
        if (d.isValid() && t.isValid())
            out.append(QDateTime(d, t, Qt::UTC));
    }
    return out;
}

QString CRecurrence::formatExceptions(const QList<QDateTime> &wallTimes)
{
    QStringList words;
    for (const QDateTime &t : wallTimes)
        if (t.isValid())
            words << t.toString(QStringLiteral("yyyyMMdd'T'HHmmss"));
    return words.join(QLatin1Char(' '));
}
