// Expansion of a recurrence rule (the value of an iCalendar RRULE) with libical.
// All times here are wall-clock times (QDateTime in Qt::UTC standing for the local clock of
// the series' zone), so that instances keep their clock time across daylight-saving changes.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class CRecurrence
{
public:
    // True when libical understands the rule and it recurs.
    static bool isValidRule(const QString &rule);
    // True when the rule ends (COUNT or UNTIL).
    static bool isBounded(const QString &rule);
    // Instance starts s with from <= s < to, in order, at most `cap` of them, leaving out the
    // exceptions. `complete` (optional) is set when the rule ended before `to` or the cap.
    static QList<QDateTime> expand(const QString &rule, const QDateTime &wallStart, bool allDay,
                                   const QList<QDateTime> &exceptions, const QDateTime &from,
                                   const QDateTime &to, int cap, bool *complete = nullptr);
    // Exceptions kept in the store as "yyyyMMddTHHmmss" words separated by spaces.
    static QList<QDateTime> parseExceptions(const QString &text);
    static QString formatExceptions(const QList<QDateTime> &wallTimes);
};
