// CTaskViewSettings: the settings the task views and the task line painter use, worked out
// from the view's settings (CViewSettings, which keeps each value) and the sort order in force;
// made again when the view's settings change. Colours are 0x00BBGGRR; FONTHEIGHT is pixels.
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

    static CTaskViewSettings fromView(const CViewSettings &view, int taskSort);
    // From the view's settings and TASKSORT as stored.
    static CTaskViewSettings load(const IProfileStore &store);
};
