// CStoredViewState: the frame's view of the view's state read from the settings store
// (SCHEDVIEW, CURFILTER, TASKSORT, CTSSORT, TASKTREE, CONTACTTREE, VIEWMENUTEXT, ...).
#pragma once

#include "app/frameviewstate.h"
#include "platform/profilestore.h"

class CStoredViewState : public IFrameViewState
{
public:
    explicit CStoredViewState(IProfileStore &store) : m_store(store) {}

    // The Sort By command of a stored order: TASKSORT for Tasks (area 1), CTSSORT for
    // Contacts (area 2); 0 for another area or an unknown order.
    static int sortCommand(int area, int order);

    int scheduleView() const override;
    QStringList filterNames() const override { return {}; }
    int currentFilter() const override;
    int sortMark(int area) const override;
    bool viewMenuText() const override;
    bool horzWeek() const override;
    bool horzBarWeek() const override;
    bool treeVisible(int area) const override;

private:
    IProfileStore &m_store;
};
