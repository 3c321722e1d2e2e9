// CViewCommandRouter: the view's command table.
#include "views/viewcommandrouter.h"

#include "settings/sortorder.h"
#include "views/areadata.h"
#include "views/viewarea.h"
#include "views/viewcore.h"
#include "views/viewhost.h"

void CViewCommandRouter::onCommand(int id)
{
    if (routeItemCommand(id))
        return;
    if (IViewArea *painter = m_core.currentPainter(); painter && painter->command(id))
        return;
    builtInCommand(id);
    // Anything else belongs to a feature that is not in the view: nothing happens.
}

bool CViewCommandRouter::routeItemCommand(int id)
{
    using namespace ViewCommand;
    if (id != Remove && id != Edit && id != View && id != Beam && id != Copy)
        return false;
    const int area = m_core.area();
    if (id == Beam && area == Area::Notes)
        return true;
    if (id == Copy && area != Area::Tasks && area != Area::Contacts)
        return true;
    if (IViewArea *target = itemTarget())
        target->command(id);
    return true;
}

IViewArea *CViewCommandRouter::itemTarget() const
{
    if (m_core.area() != Area::Schedule)
        return m_core.currentPainter();
    switch (m_core.selection().kind) {
    case SelectedKind::Task:
        return m_core.registeredArea(Area::Tasks);
    case SelectedKind::ContactDate:
        return m_core.registeredArea(Area::Contacts);
    default:
        return m_core.currentPainter();
    }
}

bool CViewCommandRouter::builtInCommand(int id)
{
    using namespace ViewCommand;
    CViewNavigation &nav = m_core.navigation();
    switch (id) {
    case Options: m_core.host().openOptions(); return true;
    case ViewMenu: m_core.host().openViewMenu(); return true;
    case Exit: m_core.host().exitRequested(); return true;
    case Month: nav.showScheduleView(SchedView::Month); return true;
    case Week: nav.showScheduleView(SchedView::Week); return true;
    case BarWeek: nav.showScheduleView(SchedView::BarWeek); return true;
    case Dates: nav.showScheduleView(SchedView::Dates); return true;
    case Day: nav.showScheduleView(SchedView::Day); return true;
    case Back: nav.back(); return true;
    case Forward: nav.forward(); return true;
    case PreviousView: nav.previousView(); return true;
    case ThisMonth: nav.thisMonth(); return true;
    case SelectMonth: nav.selectMonth(); return true;
    default: break;
    }
    if (id >= SortFirst && id <= SortLast) {
        sortCommand(id);
        return true;
    }
    return false;
}

bool CViewCommandRouter::isCommandEnabled(int id) const
{
    using namespace ViewCommand;
    if (id == Beam)
        return m_core.area() != Area::Notes;
    if (id == ThisMonth)
        return m_core.navigation().isThisMonthEnabled();
    if (id == ViewMenu)
        return m_core.initialised();
    if (id >= SortFirst && id <= SortLast)
        return sortEntry(id).enabled;
    return true;
}

CViewCommandRouter::SortEntry CViewCommandRouter::sortEntry(int id) const
{
    const int area = m_core.area();
    const int value = SortOrder::fromCommand(area, id);
    if (value == SortOrder::None)
        return {};
    const int inForce = area == Area::Tasks ? m_core.taskSort() : m_core.contactSort();
    return {true, value == inForce};
}

// The task order is set again even when unchanged (the views are rebuilt); the contact order
// only when it changes.
void CViewCommandRouter::sortCommand(int id)
{
    const int area = m_core.area();
    const int value = SortOrder::fromCommand(area, id);
    if (value == SortOrder::None)
        return;
    if (area == Area::Tasks) {
        const int old = m_core.taskSort();
        m_core.setTaskSort(value);
        if (IAreaData *data = m_core.areaData())
            data->taskSortChanged(old, value);
        m_core.refresh(RefreshScope::Tasks);
        return;
    }
    if (value == m_core.contactSort())
        return;
    m_core.setContactSort(value);
    m_core.refresh(RefreshScope::Contacts);
}
