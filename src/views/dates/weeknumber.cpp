// CWeekNumber: ISO 8601 week numbers (Monday-based weeks, week 1 holds the first Thursday).
#include "views/dates/weeknumber.h"

QDate CWeekNumber::thursdayOf(QDate date)
{
    // dayOfWeek: 1 Monday .. 7 Sunday; Thursday is 4.
    return date.addDays(4 - date.dayOfWeek());
}

int CWeekNumber::number(QDate date)
{
    if (!date.isValid())
        return 0;
    // The week's Thursday lies in the week-year, and the Thursdays of that year fall on
    // days 1-7, 8-14, ... of it, one per week.
    return (thursdayOf(date).dayOfYear() - 1) / 7 + 1;
}

int CWeekNumber::weekYear(QDate date)
{
    return date.isValid() ? thursdayOf(date).year() : 0;
}
