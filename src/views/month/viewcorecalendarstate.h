// CViewCoreCalendarState: the calendar views' state kept in the view core: the month date, the
// week layouts of the view menu, and the Week view's selection with its cell column.
#pragma once

#include "views/month/calendarstate.h"

class CViewCore;

class CViewCoreCalendarState : public ICalendarState
{
public:
    explicit CViewCoreCalendarState(CViewCore &core) : m_core(core) {}
    QDate monthDate() const override;
    bool horzWeek() const override;
    bool horzBarWeek() const override;
    void selectWeekLine(const CDatesSelection &selection, int column) override;

private:
    CViewCore &m_core;
};
