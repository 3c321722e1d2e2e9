// CViewCoreDatesState: the schedule state of the Dates and Day views read from the view core.
#include "views/dates/viewcoredatesstate.h"

#include "views/viewcore.h"

// Each accessor forwards to the view core and nothing is cached here, so reads see changes the
// core makes elsewhere.
int CViewCoreDatesState::area() const { return m_core.area(); }
int CViewCoreDatesState::scheduleView() const { return m_core.scheduleView(); }
void CViewCoreDatesState::setScheduleView(int view) { m_core.setScheduleView(view); }
int CViewCoreDatesState::previousScheduleView() const { return m_core.previousScheduleView(); }
void CViewCoreDatesState::setPreviousScheduleView(int view) { m_core.setPreviousScheduleView(view); }
QDate CViewCoreDatesState::dayDate() const { return m_core.dayDate(); }
void CViewCoreDatesState::setDayDate(QDate date) { m_core.setDayDate(date); }
QDate CViewCoreDatesState::weekDate() const { return m_core.weekDate(); }
void CViewCoreDatesState::setWeekDate(QDate date) { m_core.setWeekDate(date); }

CDatesSelection CViewCoreDatesState::selection() const
{
    const CViewSelection &s = m_core.selection();
    // The core's int item becomes the identifier; kind and rowTop are copied unchanged.
    return CDatesSelection{ObjectId(s.item), s.kind, s.rowTop};
}

void CViewCoreDatesState::setSelection(const CDatesSelection &selection)
{
    CViewSelection s;
    s.rowTop = selection.rowTop;
    // The identifier is kept as the core's int item, and selection() turns it back into an
    // ObjectId.
    s.item = int(selection.id);
    s.kind = selection.kind;
    m_core.setSelection(s);
}
