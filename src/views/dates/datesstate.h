// CDatesState: the view's schedule state that the Dates and Day views read and change: the
// schedule view, the view to go back to, the dates on show and the selected line.
// Dates are local calendar dates; rowTop is a document y in pixels.
#pragma once

#include "platform/store/storetypes.h"

#include <QDate>

struct CDatesSelection
{
    static constexpr int kAppointment = 0;
    static constexpr int kTask = 1;
    static constexpr int kContact = 2;

    ObjectId id = kNoObject;
    int kind = -1;   // kAppointment, kTask, kContact; -1 none
    int rowTop = -1; // document y of the selected line; -1 none

    void clear() { *this = CDatesSelection(); }
    bool operator==(const CDatesSelection &) const = default;
};

struct CDatesState
{
    static constexpr int kDates = 3;
    static constexpr int kDayFromOther = 4;
    static constexpr int kDay = 5;

    int scheduleView = kDates;  // SCHEDVIEW: 0 Month, 1 Week, 2 Bar Week, 3 Dates, 4 and 5 Day
    int previousScheduleView = -1;
    int area = 0;               // the view's current area (6: search results)
    QDate dayDate;
    QDate weekDate;
    CDatesSelection selection;
};
