// CDatesOptions: the settings the Dates and Day views draw and act by, as plain fields with the
// stored defaults. Colours are 0x00BBGGRR; viewAhead is in days.
#pragma once

#include "platform/canvas.h"

class IProfileStore;
struct CViewSettings;

struct CDatesOptions
{
    int viewAhead = 7;          // VIEWAHEAD
    bool skipEmpty = true;      // SKIPEMPTY
    bool apptOneLine = false;   // APPTONELINE
    bool apptStartEnd = true;   // APPTSTARTEND
    bool noteText = true;       // NOTETEXT
    bool grayOutPrevious = true;// GRAYOUTPREVIOUS
    bool dateItems = true;      // DATEITEMS
    int dateFormat = 1;         // DATEFRMT: 0 DD/MM/YYYY, 1 M/D/YYYY, 2 YYYY-MM-DD, 3 DD.MM.YYYY
    bool isoWeek = false;       // ISOWEEK
    bool thinBar = true;        // THINBAR
    bool gradient = true;       // GRADIENT
    bool horzGradient = true;   // HORZGRADIENT
    bool doBackHighlight = true;// DOBACKHIGHLIGHT
    KColor backHighlight = 0x00AFE6D7;
    bool statusColors = true;   // STATUSCOLORS
    bool colorCategory = true;  // COLORCTGY
    bool showNote = true;       // SHOWNOTE
    bool showCategory = true;   // SHOWCAT
    bool hidePrivate = false;   // HIDEPRIVATE
    bool hour24 = false;        // 24HOURFMT
    bool taskSched = false;     // TASKSCHED: 1 keeps tasks off the schedule views
    bool datedTasksOnly = true; // DTASKSCHED
    KColor titlePrimary = 0x0082004B;
    KColor titleSecond = 0x0000FF00;
    bool quickApptEntry = false;// QUICKAPPTENTRY
    bool mondayStart = false;   // MONDAYSTART

    // The view's loaded fields, and the values of this view read from the store (with defaults).
    static CDatesOptions read(const IProfileStore &store, const CViewSettings &view);
};
