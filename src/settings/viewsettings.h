// CViewSettings: the settings the main view reads once at its first update, as plain fields.
// Colours are 0x00BBGGRR; hours are 0..23; day counts are days.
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

    // The values in the order the view reads them.
    static std::span<const SettingId> loadOrder();
    // Reads every value of loadOrder() in that order, each with the table's default. Nothing is
    // range-checked except VIEWTYPE: 6 (search results) or any other value that is no area is
    // taken as 0 here; writing it back is the frame's job (CAreaSettings::readViewType).
    static CViewSettings load(const IProfileStore &store);
};
