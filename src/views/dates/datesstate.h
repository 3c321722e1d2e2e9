// IDatesState: the view's schedule state that the Dates and Day views read and change: the
// area and schedule view on show, the view to go back to, the day and week dates and the
// selected line. CDatesState keeps it in plain fields (tests, hosts without a view core).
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

    bool operator==(const CDatesSelection &) const = default;
};

class IDatesState
{
public:
    static constexpr int kDates = 3;
    static constexpr int kDayFromOther = 4;
    static constexpr int kDay = 5;
    static constexpr int kSearchArea = 6;

    virtual ~IDatesState() = default;
    virtual int area() const = 0;
    // SCHEDVIEW: 0 Month, 1 Week, 2 Bar Week, 3 Dates, 4 Day from another view, 5 Day.
    virtual int scheduleView() const = 0;
    virtual void setScheduleView(int view) = 0;
    virtual int previousScheduleView() const = 0; // -1 none
    virtual void setPreviousScheduleView(int view) = 0;
    virtual QDate dayDate() const = 0;
    virtual void setDayDate(QDate date) = 0;
    virtual QDate weekDate() const = 0;
    virtual void setWeekDate(QDate date) = 0;
    virtual CDatesSelection selection() const = 0;
    virtual void setSelection(const CDatesSelection &selection) = 0;
};

struct CDatesState : IDatesState
{
    int areaOnShow = 0;
    int view = kDates;
    int previousView = -1;
    QDate day;
    QDate week;
    CDatesSelection selected;

    int area() const override { return areaOnShow; }
    int scheduleView() const override { return view; }
    void setScheduleView(int v) override { view = v; }
    int previousScheduleView() const override { return previousView; }
    void setPreviousScheduleView(int v) override { previousView = v; }
    QDate dayDate() const override { return day; }
    void setDayDate(QDate date) override { day = date; }
    QDate weekDate() const override { return week; }
    void setWeekDate(QDate date) override { week = date; }
    CDatesSelection selection() const override { return selected; }
    void setSelection(const CDatesSelection &s) override { selected = s; }
};
