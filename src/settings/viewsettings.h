// CViewSettings: the view's settings, the one copy every part of the view reads (by
// reference): the values the view reads at its first update, then the values that only the
// store keeps for now (read again on every full refresh). Colours are 0x00BBGGRR; hours are
// 0..23; day counts are days.
#pragma once

#include "platform/canvas.h"
#include "platform/profilestore.h"
#include "settings/settingstable.h"

#include <span>

struct CViewSettings
{
    int viewType = 0;            // area 0..4 (6, the search results, and other values read as 0)
    int myDocs = 0;              // side-file folder: 0 data folder, other documents folder
    bool dateItems = true;
    bool contactTree = false;
    bool taskTree = false;
    bool fiveDayWeek = false;
    bool hour24 = false;         // 24HOURFMT
    bool doBackHighlight = true;
    int barStartTime = 8;        // hour
    int barEndTime = 17;         // hour
    bool dayBarWeek = true;
    int viewAhead = 7;           // days
    int removeBack = 90;         // days
    bool expandTrees = true;
    KColor titlePrimary = 0x0082004B;
    KColor titleSecond = 0x0000FF00;
    bool thinBar = true;
    bool gradient = true;
    bool horzGradient = true;
    bool monthTitle = false;
    bool hidePrivate = false;
    bool hideCompleted = false;
    bool hideEmptyCat = true;
    bool showCat = true;
    bool showNote = true;
    bool colorCtgy = true;
    bool apptStartEnd = true;
    bool statusColors = true;
    KColor backHighlight = 0x00AFE6D7;
    bool viewMenuText = false;
    bool clearType = true;
    int fontHeight = 11;         // pixels: 11..14
    bool searchAppts = true;
    bool searchTasks = true;
    bool searchCts = true;
    bool hideTabs = false;
    int curFilter = -1;          // filter index, -1 none

    // Kept in the store only: read after the values above and again on a full refresh.
    bool skipEmpty = true;       // SKIPEMPTY
    bool apptOneLine = false;    // APPTONELINE
    bool noteText = true;        // NOTETEXT
    bool showRecurring = true;   // SHOWRECURRING
    bool grayOutPrevious = true; // GRAYOUTPREVIOUS
    int dateFormat = 1;          // DATEFRMT: 0 DD/MM/YYYY, 1 M/D/YYYY, 2 YYYY-MM-DD, 3 DD.MM.YYYY
    bool isoWeek = false;        // ISOWEEK
    bool taskSched = false;      // TASKSCHED: 1 keeps tasks off the schedule views
    bool datedTasksOnly = true;  // DTASKSCHED
    bool quickApptEntry = false; // QUICKAPPTENTRY
    bool mondayStart = false;    // MONDAYSTART
    bool redDueTask = true;      // REDDUETASK
    bool crossOutTask = true;    // CROSSOUTTASK
    // The Month, Week and Bar Week views.
    bool calBars = true;         // CALBARS
    bool calMDayArrow = false;   // CALMDAYARROW
    bool boldMonth = false;      // BOLDMONTH
    bool vgaCalText = true;      // VGACALTEXT
    bool backWeekColor = false;  // BACKWEEKCOLOR
    KColor weekendColour = 0x0082D29B; // WEEKENDCOLOR

    // The values in the order the view reads them.
    static std::span<const SettingId> loadOrder();
    // Reads every value of loadOrder() in that order, each with the table's default. Nothing is
    // range-checked except VIEWTYPE: 6 (search results) or any other value that is no area is
    // taken as 0 here; writing it back is the frame's job (CAreaSettings::readViewType).
    static CViewSettings load(const IProfileStore &store);
    // Reads the store-only values again (each with the table's default).
    void readStoreValues(const IProfileStore &store);
};
