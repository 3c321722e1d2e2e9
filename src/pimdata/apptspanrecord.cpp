// CApptSpanRecord: predicates of a start-and-duration record (local time, minutes).
#include "pimdata/apptspanrecord.h"

QDateTime CApptSpanRecord::end() const
{
    QDateTime start = m_start;
    start.setTime(QTime(m_start.time().hour(), m_start.time().minute()));
    return start.addSecs(qint64(m_duration) * 60);
}

bool CApptSpanRecord::occursOn(QDate date) const
{
    if (startsOn(date))
        return true;
    if (!spansDays())
        return false;
    const QDateTime e = end();
    if (e.date() == date)
        return true;
    const QDateTime midnight(date, QTime(0, 0));
    return midnight >= m_start && midnight <= e;
}
