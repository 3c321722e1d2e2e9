// IViewHost: what the view's logic asks of the window that shows it and of the frame around
// it: repainting, the scroll range, menu rebuilds, the screen size and the dialogs it opens.
// Sizes and points are device pixels.
#pragma once

#include <QDate>
#include <QSize>
#include <optional>

class IViewHost
{
public:
    virtual ~IViewHost() = default;
    // Invalidate the whole client area and repaint it at once.
    virtual void repaintNow() = 0;
    // Scroll range of the picture (pixel mode, default page and line sizes); 0 x 0 drops it.
    virtual void setScrollRange(int width, int height) = 0;
    // The screen the low-resolution landscape test looks at (the main window's client).
    virtual QSize screenSize() const = 0;
    // The frame rebuilds its area-dependent menus, the Sort By submenu and its marks.
    virtual void areaMenusChanged() = 0;
    // The view menu's entries changed (area, view on show, VIEWMENUTEXT).
    virtual void viewMenuChanged() = 0;
    // The loader finished: the frame rebuilds its filter menu.
    virtual void filterMenuChanged() = 0;
    // "Select Month" opened on the month shown; the chosen month's first day, or none.
    virtual std::optional<QDate> chooseMonth(QDate shown) = 0;
    virtual void openOptions() = 0;
    // "View Options" of the area on show.
    virtual void openViewOptions() = 0;
    // "Manage Filters": the "Category Filters" dialog.
    virtual void manageFilters() = 0;
    virtual void openViewMenu() = 0;
    virtual void exitRequested() = 0;
    // BOTTOMTABS and HideTabs changed on the options sheet.
    virtual void tabBarPlacementChanged(bool bottom) = 0;
    virtual void tabBarVisibilityChanged(bool hidden) = 0;
    // The schedule's options: DAYBAR chosen (shown now when a Day view is on show), and
    // MONDAYSTART changed (the day bar follows the first day of the week).
    virtual void dayBarChanged(bool on, bool showNow) = 0;
    virtual void weekStartChanged() = 0;
    // The Tasks options: QUICKTASKBAR chosen (the frame writes it and lays out again).
    virtual void quickTaskBarChanged(bool on) = 0;
    // The Contacts options: ABCBAR and CTSTYPEBAR chosen (the frame writes them and lays out).
    virtual void letterBarChanged(bool on) = 0;
    virtual void typeSearchBarChanged(bool on) = 0;
};
