// CViewCoreState: the frame's questions answered from the view's own state (the schedule
// view on show, the sort orders, tree or list, the view menu settings, the filter in force).
#pragma once

#include "app/frameviewstate.h"

#include <functional>

class CViewCore;

class CViewCoreState : public IFrameViewState
{
public:
    explicit CViewCoreState(const CViewCore &core) : m_core(core) {}

    // The category filters' names, once the filters are kept by the view.
    void setFilterNames(std::function<QStringList()> names) { m_filterNames = std::move(names); }

    int scheduleView() const override;
    QStringList filterNames() const override;
    int currentFilter() const override;
    int sortMark(int area) const override;
    bool viewMenuText() const override;
    bool horzWeek() const override;
    bool horzBarWeek() const override;
    bool treeVisible(int area) const override;

private:
    const CViewCore &m_core;
    std::function<QStringList()> m_filterNames;
};
