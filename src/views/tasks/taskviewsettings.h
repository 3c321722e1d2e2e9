// CTaskViewSettings: the settings the task views and the task line painter use, copied from
// the view before every rebuild. Colours are 0x00BBGGRR; FONTHEIGHT is pixels.
#pragma once

#include "platform/canvas.h"
#include "settings/sortorder.h"
#include "views/titlebarpainter.h"

class IProfileStore;
struct CViewSettings;

struct CTaskViewSettings
{
    int taskSort = TaskSort::Priority; // TASKSORT
    bool taskTree = false;             // TASKTREE
    bool hideCompleted = false;        // HIDECOMPLETED
    bool hidePrivate = false;          // HIDEPRIVATE
    bool hideEmptyCat = true;          // HIDEEMPTYCAT
    bool expandTrees = true;           // EXPANDTREES
    bool redDueTask = true;            // REDDUETASK
    bool crossOutTask = true;          // CROSSOUTTASK
    bool colorCtgy = true;             // COLORCTGY
    bool showCat = true;               // SHOWCAT
    bool showNote = true;              // SHOWNOTE
    bool doBackHighlight = true;       // DOBACKHIGHLIGHT
    KColor backHighlight = 0x00AFE6D7; // BACKHIGHLIGHT
    bool clearType = true;             // CLEARTYPE
    int fontHeight = 11;               // FONTHEIGHT
    int dateFormat = 1;                // DATEFRMT: the task line's short date
    CTitleBarPainter::Style title;     // THINBAR, GRADIENT, HORZGRADIENT, title colours

    // Takes the view's copies and reads the task-only values from the store.
    static CTaskViewSettings fromView(const CViewSettings &view, const IProfileStore &store);
    static CTaskViewSettings load(const IProfileStore &store);
};
