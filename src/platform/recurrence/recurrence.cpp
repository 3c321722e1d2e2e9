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

bool parseRule(const QString &rule, icalrecurrencetype *out)
{
    if (rule.trimmed().isEmpty())
        return false;
    icalerror_clear_errno();
    const QByteArray text = rule.trimmed().toUtf8();
    *out = icalrecurrencetype_from_string(text.constData());
    return out->freq != ICAL_NO_RECURRENCE && icalerrno == ICAL_NO_ERROR;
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

QList<QDateTime> CRecurrence::expand(const QString &rule, const QDateTime &wallStart, bool allDay,
                                     const QList<QDateTime> &exceptions, const QDateTime &from,
                                     const QDateTime &to, int cap, bool *complete)
{
    QList<QDateTime> out;
    if (complete)
        *complete = true;
    icalrecurrencetype r;
    if (!parseRule(rule, &r) || !wallStart.isValid())
        return out;
    icalrecur_iterator *it = icalrecur_iterator_new(r, toIcal(wallStart, allDay));
    if (!it)
        return out;
    // Without COUNT the iterator can jump to the window instead of walking from the start.
    if (r.count == 0 && from.isValid() && from > wallStart)
        icalrecur_iterator_set_start(it, toIcal(from, allDay));
    bool ended = true;
    for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t); t = icalrecur_iterator_next(it)) {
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
