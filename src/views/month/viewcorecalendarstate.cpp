// CViewCoreCalendarState: reads and writes through to the view core.
#include "views/month/viewcorecalendarstate.h"

#include "views/viewcore.h"

QDate CViewCoreCalendarState::monthDate() const
{
    return m_core.monthDate();
}

bool CViewCoreCalendarState::horzWeek() const
{
    return m_core.horzWeek();
}

bool CViewCoreCalendarState::horzBarWeek() const
{
    return m_core.horzBarWeek();
}

void CViewCoreCalendarState::selectWeekLine(const CDatesSelection &selection, int column)
{
    CViewSelection s;
    s.rowTop = selection.rowTop;
    // The selection id is narrowed to int for the view core.
    s.item = int(selection.id);
    s.kind = selection.kind;
    // Any column value other than LeftHalf or RightHalf becomes FullWidth.
    s.column = column == LeftHalf    ? CViewSelection::LeftHalf
               : column == RightHalf ? CViewSelection::RightHalf
                                     : CViewSelection::FullWidth;
    m_core.setSelection(s);
}
