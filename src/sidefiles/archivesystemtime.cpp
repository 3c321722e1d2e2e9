// Conversion between the eight-word system time and QDateTime (local time).
#include "sidefiles/archivesystemtime.h"

// An invalid input gives all-zero words; toDateTime turns these back into an invalid QDateTime,
// because month 0 forms no valid date.
ArchiveSystemTime ArchiveSystemTime::fromDateTime(const QDateTime &local)
{
    ArchiveSystemTime t;
    if (!local.isValid())
        return t;
    const QDate d = local.date();
    const QTime tm = local.time();
    t.year = quint16(d.year());
    t.month = quint16(d.month());
    // % 7 maps Qt's Sunday (7) to 0 and leaves Monday through Saturday as 1 through 6.
    t.dayOfWeek = quint16(d.dayOfWeek() % 7); // Qt: 1 Monday .. 7 Sunday
    t.day = quint16(d.day());
    t.hour = quint16(tm.hour());
    t.minute = quint16(tm.minute());
    t.second = quint16(tm.second());
    t.milliseconds = quint16(tm.msec());
    return t;
}

QDateTime ArchiveSystemTime::toDateTime() const
{
    const QDate d(year, month, day);
    const QTime tm(hour, minute, second, milliseconds);
    if (!d.isValid() || !tm.isValid())
        return QDateTime();
    // No time spec is given, so the result is in local time, matching what fromDateTime expects.
    return QDateTime(d, tm);
}
