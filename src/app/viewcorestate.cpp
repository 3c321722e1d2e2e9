// CViewCoreState: reads the view core.
#include "app/viewcorestate.h"

#include "settings/sortorder.h"
#include "views/areadata.h"
#include "views/viewcore.h"

int CViewCoreState::scheduleView() const
{
    return m_core.scheduleView();
}

QStringList CViewCoreState::filterNames() const
{
    // The core may have no area data; the list is then empty.
    const IAreaData *data = m_core.areaData();
    return data ? data->filterNames() : QStringList();
}

int CViewCoreState::currentFilter() const
{
    return m_core.settings().curFilter;
}

// Only Tasks and Contacts have a Sort By mark: the core's sort order for the area is mapped to its
// menu command, and every other area answers 0.
int CViewCoreState::sortMark(int area) const
{
    if (area == Area::Tasks)
        return SortOrder::commandOf(area, m_core.taskSort());
    if (area == Area::Contacts)
        return SortOrder::commandOf(area, m_core.contactSort());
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

// Only Tasks and Contacts keep a tree setting; every other area reports false, as if its list were
// on show.
bool CViewCoreState::treeVisible(int area) const
{
    if (area == Area::Tasks)
        return m_core.settings().taskTree;
    if (area == Area::Contacts)
        return m_core.settings().contactTree;
    return false;
}
