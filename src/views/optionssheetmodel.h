// COptionsSheetModel: the values of the options sheet ("View" and "Appearance" pages; the
// "Categories" and "Maintenance" pages add theirs) and their application on OK: each value
// that differs from the view's field is stored, written and its follow-up run; a redraw of
// everything follows when any value that shows changed. Colours 0x00BBGGRR.
#pragma once

#include "platform/canvas.h"

class CViewCore;
class IProfileStore;

struct COptionsValues
{
    // "View"
    bool bottomTabs = false;   // BOTTOMTABS (as stored)
    bool hideTabs = false;     // HideTabs
    bool viewMenuText = false; // VIEWMENUTEXT
    bool expandTrees = true;   // EXPANDTREES
    bool hour24 = false;       // 24HOURFMT
    bool showCat = true;       // SHOWCAT
    bool showNote = true;      // SHOWNOTE
    bool colorCtgy = true;     // COLORCTGY
    bool hidePrivate = false;  // HIDEPRIVATE
    bool hideEmptyCat = true;  // HIDEEMPTYCAT
    bool clearType = true;     // CLEARTYPE
    int fontHeight = 11;       // FONTHEIGHT: 11..14 pixels
    // "Appearance"
    KColor titlePrimary = kRgb(75, 0, 130);
    KColor titleSecond = kRgb(0, 255, 0);
    bool thinBar = true;
    bool gradient = true;
    bool horzGradient = true;
    KColor backHighlight = kRgb(215, 230, 175);
    bool doBackHighlight = true;
    // Held for the pages that come with the side files and the maintenance.
    int removeBack = 90;       // REMOVEBACK: days
    int myDocs = 0;            // MYDOCS
};

class COptionsSheetModel
{
public:
    // The sheet's values from the view's fields and BOTTOMTABS as stored.
    static COptionsValues fromView(const CViewCore &view, const IProfileStore &store);
    // Applies the values of a sheet ended with OK; true when everything was redrawn.
    static bool apply(CViewCore &view, const COptionsValues &page);
};
