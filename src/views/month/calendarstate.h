// ICalendarState: the view state the Month, Week and Bar Week views read besides the schedule
// state they share with the Dates and Day views: the month date, the two week layouts chosen
// from the view menu, and the Week view's selection, which the view frames by cell column.
// CCalendarState keeps them in plain fields (tests).
#pragma once

#include "views/dates/datesstate.h"

#include <QDate>

class ICalendarState
{
public:
    virtual ~ICalendarState() = default;
    virtual QDate monthDate() const = 0;
    virtual bool horzWeek() const = 0;    // HORZWEEK: week days run left to right
    virtual bool horzBarWeek() const = 0; // HORZBARWEEK: the bar week in rows
    // Week view columns of a selected line.
    enum Column { FullWidth = 0, LeftHalf = 1, RightHalf = 2 };
    virtual void selectWeekLine(const CDatesSelection &selection, int column) = 0;
};

struct CCalendarState : ICalendarState
{
    QDate month;
    bool horizontalWeek = false;
    bool horizontalBarWeek = false;

    QDate monthDate() const override { return month; }
    bool horzWeek() const override { return horizontalWeek; }
    bool horzBarWeek() const override { return horizontalBarWeek; }
    void selectWeekLine(const CDatesSelection &s, int c) override
    {
        selection = s;
        column = c;
    }

    CDatesSelection selection;
    int column = -1;
};
