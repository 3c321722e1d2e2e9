// CViewCoreState: reads the view core.
#include "app/viewcorestate.h"

#include "app/storedviewstate.h"
#include "views/viewcore.h"

int CViewCoreState::scheduleView() const
{
    return m_core.scheduleView();
}

QStringList CViewCoreState::filterNames() const
{
    return m_filterNames ? m_filterNames() : QStringList();
}

int CViewCoreState::currentFilter() const
{
    return m_core.settings().curFilter;
}

int CViewCoreState::sortMark(int area) const
{
    if (area == 1)
        return CStoredViewState::sortCommand(1, m_core.taskSort());
    if (area == 2)
        return CStoredViewState::sortCommand(2, m_core.contactSort());
    return 0;
}

bool CViewCoreState::viewMenuText() const
{
    return m_core.settings().viewMenuText;
}

bool CViewCoreState::horzWeek() const
{
    return m_core.horzWeek();
}

bool CViewCoreState::horzBarWeek() const
{
    return m_core.horzBarWeek();
}

bool CViewCoreState::treeVisible(int area) const
{
    if (area == 1)
        return m_core.settings().taskTree;
    if (area == 2)
        return m_core.settings().contactTree;
    return false;
}
