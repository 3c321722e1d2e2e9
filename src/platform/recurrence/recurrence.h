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
    // Instances looked at (kept or not) by one expansion before it gives up: a month is never
    // kept waiting by a series that started long ago with a fine step.
    static constexpr qint64 kStepBudget = 500'000;

    // True when libical understands the rule, it recurs, and its instances can be shown and
    // found in bounded time (nothing more often than once a minute; minute and hour steps
    // without BY parts).
    static bool isValidRule(const QString &rule);
    // True when the rule ends (COUNT or UNTIL).
    static bool isBounded(const QString &rule);
    // Instance starts s with from <= s < to, in order, at most `cap` of them, leaving out the
    // exceptions. `complete` (optional) is set when the rule ended before `to`, the cap and the
    // step budget. Instances before `from` are skipped without walking where the rule steps
    // by a fixed time.
    static QList<QDateTime> expand(const QString &rule, const QDateTime &wallStart, bool allDay,
                                   const QList<QDateTime> &exceptions, const QDateTime &from,
                                   const QDateTime &to, int cap, bool *complete = nullptr,
                                   qint64 stepBudget = kStepBudget);
    // Exceptions kept in the store as "yyyyMMddTHHmmss" words separated by spaces.
    static QList<QDateTime> parseExceptions(const QString &text);
    static QString formatExceptions(const QList<QDateTime> &wallTimes);
};
