// IFrameViewState: what the frame asks of the view's state to build its menus, bars and the
// view menu, CStoredViewState answers from the settings store, CViewCoreState
// from the view's own state.
#pragma once


#include <QStringList>

class IFrameViewState
{
public:
    virtual ~IFrameViewState() = default;
    virtual int scheduleView() const = 0;          // 0 Month .. 5 Day
    virtual QStringList filterNames() const = 0;   // the category filters in list order
    virtual int currentFilter() const = 0;         // -1 none
    // The Sort By entry in force for the area (33000..33006), 0 when the area has none.
    virtual int sortMark(int area) const = 0;
    virtual bool viewMenuText() const = 0;
    virtual bool horzWeek() const = 0;
    virtual bool horzBarWeek() const = 0;
    virtual bool treeVisible(int area) const = 0;  // Tasks / Contacts
};
