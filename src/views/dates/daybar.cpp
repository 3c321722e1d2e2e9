// CDayBar: day bar button order and the day-date moves of its buttons.
#include "views/dates/daybar.h"

// With mondayStart false the order is: first button, Sunday to Saturday, separator, Today,
// separator, week back, week forward, separator, last button. With it true, Sunday moves after
// Saturday.
QList<int> CDayBar::buttons(bool mondayStart)
{
    QList<int> out{kFirstButton};
    if (!mondayStart)
        out << kSunday;
    out << kMonday << kTuesday << kWednesday << kThursday << kFriday << kSaturday;
    if (mondayStart)
        out << kSunday;
    out << kSeparator << kToday << kSeparator << kWeekBack << kWeekForward << kSeparator << kLastButton;
    return out;
}

int CDayBar::weekdayIndex(int id)
{
    switch (id) {
    case kSunday: return 0;
    case kMonday: return 1;
    case kTuesday: return 2;
    case kWednesday: return 3;
    case kThursday: return 4;
    case kFriday: return 5;
    case kSaturday: return 6;
    default: return -1;
    }
}

bool CDayBar::movesDayDate(int id)
{
    return weekdayIndex(id) >= 0 || id == kToday || id == kWeekBack || id == kWeekForward;
}

QDate CDayBar::target(int id, QDate dayDate, QDate today)
{
    if (id == kToday)
        return today;
    if (id == kWeekBack)
        return dayDate.addDays(-7);
    if (id == kWeekForward)
        return dayDate.addDays(7);
    const int wanted = weekdayIndex(id);
    if (wanted < 0 || !dayDate.isValid())
        return dayDate;
    // dayOfWeek gives Monday 1 to Sunday 7, so modulo 7 maps Sunday to 0. Example: a Wednesday (3)
    // with the Monday button (1) gives addDays(-2).
    const int current = dayDate.dayOfWeek() % 7; // Sunday 0 .. Saturday 6
    return dayDate.addDays(wanted - current);
}

// Ids that do not move the date are always disabled; a moving button is disabled when its target
// equals the shown date, such as Today while today is on show.
bool CDayBar::isEnabled(int id, QDate dayDate, QDate today)
{
    return movesDayDate(id) && target(id, dayDate, today) != dayDate;
}
