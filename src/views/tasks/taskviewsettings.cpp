// CTaskViewSettings: copies of the view's settings plus the task-only values.
#include "views/tasks/taskviewsettings.h"

#include "settings/settingsaccess.h"
#include "settings/viewsettings.h"

CTaskViewSettings CTaskViewSettings::fromView(const CViewSettings &view, const IProfileStore &store)
{
    CTaskViewSettings s;
    s.taskSort = CSettingsAccess::readInt(store, SettingId::TaskSort);
    s.taskTree = view.taskTree;
    s.hideCompleted = view.hideCompleted;
    s.hidePrivate = view.hidePrivate;
    s.hideEmptyCat = view.hideEmptyCat;
    s.expandTrees = view.expandTrees;
    s.redDueTask = CSettingsAccess::readFlag(store, SettingId::RedDueTask);
    s.crossOutTask = CSettingsAccess::readFlag(store, SettingId::CrossOutTask);
    s.colorCtgy = view.colorCtgy;
    s.showCat = view.showCat;
    s.showNote = view.showNote;
    s.doBackHighlight = view.doBackHighlight;
    s.backHighlight = view.backHighlight;
    s.clearType = view.clearType;
    s.fontHeight = view.fontHeight;
    s.dateFormat = CSettingsAccess::readInt(store, SettingId::DateFrmt);
    s.title.primary = view.titlePrimary;
    s.title.second = view.titleSecond;
    s.title.thinBar = view.thinBar;
    s.title.gradient = view.gradient;
    s.title.horzGradient = view.horzGradient;
    return s;
}

CTaskViewSettings CTaskViewSettings::load(const IProfileStore &store)
{
    return fromView(CViewSettings::load(store), store);
}
