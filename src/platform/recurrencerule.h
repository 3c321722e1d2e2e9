// CRecurrenceRuleText: a recurrence rule (the value of an iCalendar RRULE, as the store keeps
// it) turned into words for the user ("Every 2 days, 10 times") and into the fields of the
// recurrence editor and back. The editor covers daily, weekly on chosen days, monthly by date or
// by weekday, and yearly, each with an interval, ending never, after a count or on a date. A rule
// with parts the fields cannot hold is marked inexact and shown as it is. Weekdays are 1 Monday
// to 7 Sunday; `start` is the first occurrence's local date.
#pragma once

#include <QDate>
#include <QList>
#include <QString>

class CRecurrenceRuleText
{
public:
    enum class Frequency { None, Daily, Weekly, Monthly, Yearly };
    enum class MonthlyBy { Date, Weekday };
    enum class Ends { Never, AfterCount, OnDate };

    struct Fields
    {
        Frequency frequency = Frequency::None;
        int interval = 1;             // 1 .. kMaxInterval
        QList<int> weekdays;          // weekly; ascending; empty: the start's weekday
        MonthlyBy monthlyBy = MonthlyBy::Date;
        int monthDay = 0;             // monthly by date: 1..31, -1 the last day, 0 the start's day
        int weekOfMonth = 1;          // monthly by weekday: 1..4, -1 the last
        int weekday = 1;              // monthly by weekday
        Ends ends = Ends::Never;
        int count = 10;               // ends after this many occurrences, 1 .. kMaxCount
        QDate until;                  // ends on this date (its occurrence included)
        bool exact = true;            // false: the rule has parts the fields leave out

        bool operator==(const Fields &) const = default;
    };

    static constexpr int kMaxInterval = 999;
    static constexpr int kMaxCount = 999;

    // The fields of `rule`; an empty rule is Frequency::None. Unknown or malformed parts clear
    // `exact`; what could be read is kept. The monthly weekday defaults come from `start`.
    static Fields fields(const QString &rule, QDate start);
    // The rule of the fields; empty for Frequency::None. Values out of range are clamped.
    static QString rule(const Fields &fields);
    // The rule in words; an inexact rule is shown as its text after "Custom: ".
    static QString words(const QString &rule, QDate start);
    static QString words(const Fields &fields, QDate start);

    // "Monday" .. "Sunday" for 1..7; `shortName` gives "Mon" .. "Sun".
    static QString dayName(int weekday, bool shortName);
    // "first" .. "fourth", "last" (-1).
    static QString ordinal(int weekOfMonth);
};
