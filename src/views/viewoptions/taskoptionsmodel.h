// CTaskOptionsModel: the Tasks area's options sheet against the view: its values from the
// view's fields (QUICKTASKBAR, the frame's, as stored) and their application on OK: the task
// rows read again when completed tasks are hidden or shown, the task view rebuilt when its
// look changed, the frame's quick task bar shown or hidden.
#pragma once

#include "settings/settingstable.h"

#include <QList>

class CViewCore;
class IProfileStore;

struct CTaskOptionsValues
{
    bool hideCompleted = false; // HIDECOMPLETED
    bool crossOutTask = true;   // CROSSOUTTASK
    bool redDueTask = true;     // REDDUETASK
    bool quickTaskBar = false;  // QUICKTASKBAR (the frame's)
    bool operator==(const CTaskOptionsValues &) const = default;
};

class CTaskOptionsModel
{
public:
    static CTaskOptionsValues fromView(const CViewCore &view, const IProfileStore &store);
    // Stores, writes and follows up what changed; returns the settings written by the view.
    static QList<SettingId> apply(CViewCore &view, const CTaskOptionsValues &page);
};
