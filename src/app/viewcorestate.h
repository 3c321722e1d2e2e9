// CViewCoreState: what the frame asks of the view's state to build its menus, bars and the
// view menu (the schedule view on show, the sort orders, tree or list, the view menu
// settings, the filter in force), answered from the view core.
#pragma once

#include <QStringList>

class CViewCore;

class CViewCoreState
{
public:
    explicit CViewCoreState(const CViewCore &core) : m_core(core) {}

    int scheduleView() const;                      // SchedView
    QStringList filterNames() const;
    int currentFilter() const;                     // -1 none
    // The Sort By entry in force for the area, 0 when the area has none.
    int sortMark(int area) const;
    bool viewMenuText() const;
    bool horzWeek() const;
    bool horzBarWeek() const;
    bool treeVisible(int area) const; // Tasks / Contacts

private:
    const CViewCore &m_core;
};
