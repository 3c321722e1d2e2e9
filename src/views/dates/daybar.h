// CDayBar: the Day view's tool bar of weekday buttons: its button order by the week start, and
// where each button moves the day date. Dates are plain calendar dates.
#pragma once

#include <QDate>
#include <QList>

#include "settings/viewcommands.h"

class CDayBar
{
public:
    // Command identifiers of the bar's buttons (stored in tool bar resources, so numbered).
    static constexpr int kFirstButton = 32845;
    static constexpr int kSunday = ViewCommand::DayBarSunday;
    static constexpr int kMonday = ViewCommand::DayBarMonday;
    static constexpr int kTuesday = ViewCommand::DayBarTuesday;
    static constexpr int kWednesday = ViewCommand::DayBarWednesday;
    static constexpr int kThursday = ViewCommand::DayBarThursday;
    static constexpr int kFriday = ViewCommand::DayBarFriday;
    static constexpr int kSaturday = ViewCommand::DayBarSaturday;
    static constexpr int kToday = ViewCommand::DayBarToday;
    static constexpr int kWeekBack = ViewCommand::DayBarWeekBack;
    static constexpr int kWeekForward = ViewCommand::DayBarWeekForward;
    static constexpr int kLastButton = ViewCommand::DayBarExtraLast;
    static constexpr int kSeparator = 0;

    // The buttons left to right (kSeparator between groups); Sunday last when weeks start Monday.
    static QList<int> buttons(bool mondayStart);
    // True for the buttons that move the day date (weekdays, today, week back and forward).
    static bool movesDayDate(int id);
    // The new day date for a button. Weekday buttons go to that weekday of the Sunday-to-Saturday
    // week holding the date, whatever the week start of the bar. Other ids return the date.
    static QDate target(int id, QDate dayDate, QDate today);
    // A button is grayed when it would not move the day on show (its own day, Today on today);
    // the outer buttons have nothing behind them yet.
    static bool isEnabled(int id, QDate dayDate, QDate today);

private:
    static int weekdayIndex(int id); // 0 Sunday .. 6 Saturday; -1 for other ids
};
