// IDatesState: the view's schedule state that the Dates and Day views read and change: the
// area and schedule view on show, the view to go back to, the day and week dates and the
// selected line. CDatesState keeps it in plain fields (tests, hosts without a view core).
// Dates are local calendar dates; rowTop is a document y in pixels.
#pragma once

#include "platform/store/storetypes.h"
#include "settings/area.h"
#include "settings/scheduleview.h"
#include "settings/selectedkind.h"

#include <QDate>

struct CDatesSelection
{
    ObjectId id = kNoObject;
    int kind = SelectedKind::None;
    int rowTop = -1; // document y of the selected line; -1 none

    bool operator==(const CDatesSelection &) const = default;
};

class IDatesState
{
public:
    virtual ~IDatesState() = default;
    virtual int area() const = 0;
    // SchedView
    virtual int scheduleView() const = 0;
    virtual void setScheduleView(int view) = 0;
    virtual int previousScheduleView() const = 0; // SchedView::None: none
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
    int areaOnShow = Area::Schedule;
    int view = SchedView::Dates;
    int previousView = SchedView::None;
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
