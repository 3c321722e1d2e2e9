// CApptSpanRecord: predicates of a start-and-duration record (local time, minutes).
#include "pimdata/apptspanrecord.h"

QDateTime CApptSpanRecord::end() const
{
    QDateTime start = m_start;
    start.setTime(QTime(m_start.time().hour(), m_start.time().minute()));
    return start.addSecs(qint64(m_duration) * 60);
}

QDate CApptSpanRecord::lastDay(const QDateTime &start, int duration)
{
    // A zero or negative duration stays on the start day.
    if (duration <= 0)
        return start.date();
    QDateTime minute = start;
    minute.setTime(QTime(start.time().hour(), start.time().minute()));
    // One minute less than the duration is added, so 22:00 plus 120 minutes ends at midnight but
    // stays on the start day.
    return minute.addSecs(qint64(duration - 1) * 60).date();
}

bool CApptSpanRecord::occursOn(QDate date) const
{
    return date >= m_start.date() && date <= lastDay();
}
