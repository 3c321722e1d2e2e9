// ArchiveSystemTime: a calendar date and time as side files store it, eight unsigned 16-bit
// words: year, month (1..12), day of the week (0 = Sunday), day (1..31), hour, minute, second,
// milliseconds. Local time; no time zone is stored.
#pragma once

#include <QDateTime>
#include <QtGlobal>

struct ArchiveSystemTime
{
    quint16 year = 0;
    quint16 month = 0;
    quint16 dayOfWeek = 0;
    quint16 day = 0;
    quint16 hour = 0;
    quint16 minute = 0;
    quint16 second = 0;
    quint16 milliseconds = 0;

    bool operator==(const ArchiveSystemTime &) const = default;

    static ArchiveSystemTime fromDateTime(const QDateTime &local);
    // Invalid when the words do not form a valid date and time (the day of the week is ignored).
    QDateTime toDateTime() const;
};
