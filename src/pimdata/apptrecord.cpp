// CApptRecord: date predicates, time texts and matches of one appointment (local time).
#include "pimdata/apptrecord.h"

#include "pimdata/apptspanrecord.h"

QDateTime CApptRecord::end() const
{
    QDateTime start = m_start;
    // Seconds are dropped before the duration is added, so a start at 9:30:45 lasting 30 minutes
    // ends at exactly 10:00.
    start.setTime(QTime(m_start.time().hour(), m_start.time().minute()));
    return start.addSecs(qint64(m_duration) * 60);
}

QDate CApptRecord::lastDay() const
{
    return CApptSpanRecord::lastDay(m_start, m_duration);
}

bool CApptRecord::spansDays() const
{
    // An all-day appointment is never treated as spanning days, whatever its duration.
    if (m_allDay)
        return false;
    return lastDay() != m_start.date();
}

bool CApptRecord::occursOn(QDate date) const
{
    if (startsOn(date))
        return true;
    // A spanning record also occurs on each later day up to its last day, so a 23:00 start of 120
    // minutes occurs on the start day and the next.
    return spansDays() && date > m_start.date() && date <= lastDay();
}

int CApptRecord::spanPosition(QDate date) const
{
    if (!spansDays() || !occursOn(date))
        return kNoSpan;
    if (startsOn(date))
        return kSpanFirstDay;
    return endsOn(date) ? kSpanLastDay : kSpanMiddleDay;
}

QString CApptRecord::timeText(int hour, int minute, bool hours24)
{
    // Only the minutes are padded: hour 9, minute 5 gives 9:05.
    if (hours24)
        return QStringLiteral("%1:%2").arg(hour).arg(minute, 2, 10, QLatin1Char('0'));
    const bool am = hour < 12 || hour == 24;
    int shown = hour;
    // Hours 0 and 12 both show as 12, and 13 to 23 drop by twelve: hour 0 gives 12:05a, hour 15
    // gives 3:05p.
    if (hour == 0 || hour == 12)
        shown = 12;
    else if (hour >= 13 && hour <= 23)
        shown = hour - 12;
    return QStringLiteral("%1:%2%3")
        .arg(shown)
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(am ? QLatin1Char('a') : QLatin1Char('p'));
}

QString CApptRecord::startTimeText(bool hours24) const
{
    return timeText(m_start.time().hour(), m_start.time().minute(), hours24);
}

QString CApptRecord::endTimeText(bool hours24) const
{
    // The end may fall on a later day; only its time of day is shown.
    const QTime t = end().time();
    return timeText(t.hour(), t.minute(), hours24);
}

QString CApptRecord::startEndText(bool hours24) const
{
    return startTimeText(hours24) + QLatin1Char('-') + endTimeText(hours24);
}

bool CApptRecord::matchesSearch(const QString &lowerText) const
{
    return m_subject.toLower().contains(lowerText) || m_location.toLower().contains(lowerText)
        || m_note.toLower().contains(lowerText);
}

bool CApptRecord::hasCategory(const QString &name) const
{
    return m_categories.contains(name, Qt::CaseInsensitive);
}
