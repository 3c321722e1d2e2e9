// CViewCoreDatesState: the Dates and Day views' schedule state kept in the view core: the
// area, schedule views, day and week dates and the selection. In these views the selection's
// item is the store identifier of the selected appointment, task or contact; the commands are
// handed that identifier.
#pragma once

#include "views/dates/datesstate.h"

class CViewCore;

class CViewCoreDatesState : public IDatesState
{
public:
    explicit CViewCoreDatesState(CViewCore &core) : m_core(core) {}

    int area() const override;
    int scheduleView() const override;
    void setScheduleView(int view) override;
    int previousScheduleView() const override;
    void setPreviousScheduleView(int view) override;
    QDate dayDate() const override;
    void setDayDate(QDate date) override;
    QDate weekDate() const override;
    void setWeekDate(QDate date) override;
    CDatesSelection selection() const override;
    void setSelection(const CDatesSelection &selection) override;

private:
    CViewCore &m_core;
};
