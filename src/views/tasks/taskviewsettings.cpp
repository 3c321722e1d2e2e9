// CTaskViewSettings: the task views' settings worked out from the view's.
#include "views/tasks/taskviewsettings.h"

#include "settings/settingsaccess.h"
#include "settings/viewsettings.h"

// Copies every display setting from the view field by field. A field added to CTaskViewSettings
// keeps its default here unless a line is added for it. taskSort is the one value not taken from
// the view.
CTaskViewSettings CTaskViewSettings::fromView(const CViewSettings &view, int taskSort)
{
    CTaskViewSettings s;
    s.taskSort = taskSort;
    s.taskTree = view.taskTree;
    s.hideCompleted = view.hideCompleted;
    s.hidePrivate = view.hidePrivate;
    s.hideEmptyCat = view.hideEmptyCat;
    s.expandTrees = view.expandTrees;
    s.redDueTask = view.redDueTask;
    s.crossOutTask = view.crossOutTask;
    s.colorCtgy = view.colorCtgy;
    s.showCat = view.showCat;
    s.showNote = view.showNote;
    s.doBackHighlight = view.doBackHighlight;
    s.backHighlight = view.backHighlight;
    s.clearType = view.clearType;
    s.fontHeight = view.fontHeight;
    s.dateFormat = view.dateFormat;
    // The five flat title fields of the view are gathered into the nested CTitleBarPainter::Style
    // used by the title bar painter.
    s.title.primary = view.titlePrimary;
    s.title.second = view.titleSecond;
    s.title.thinBar = view.thinBar;
    s.title.gradient = view.gradient;
    s.title.horzGradient = view.horzGradient;
    return s;
}

CTaskViewSettings CTaskViewSettings::load(const IProfileStore &store)
{
    // Reads the view's settings and the stored TASKSORT integer from the same store and combines
    // them through fromView; the integer is passed on as read.
    return fromView(CViewSettings::load(store), CSettingsAccess::readInt(store, SettingId::TaskSort));
}
