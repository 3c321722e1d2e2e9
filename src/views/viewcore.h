// CViewCore: the state of the one main view, apart from its widget, and the rules that keep it
// whole: the area and schedule view on show, the dates on show, the selection, the sort
// orders, the settings the view holds, refresh and area switching, loading, the day-change
// check, resizing and input routing. Three parts of it live in classes of their own, reached
// through it: the navigation (CViewNavigation), the off-screen picture with its height, scroll
// and buffer rules (CViewPicture) and the command table (CViewCommandRouter). Dates are local
// calendar dates; sizes and points are pixels (document pixels for the picture, client pixels
// where named so).
#pragma once

#include "settings/area.h"
#include "settings/refreshscope.h"
#include "settings/scheduleview.h"
#include "settings/selectedkind.h"
#include "settings/sortorder.h"
#include "settings/viewsettings.h"
#include "settings/viewsettingslistener.h"
#include "views/viewcommandrouter.h"
#include "views/viewfonts.h"
#include "views/viewnavigation.h"
#include "views/viewpicture.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPoint>
#include <map>

class IAreaData;
class IClock;
class IProfileStore;
class IUi;
class IViewArea;
class IViewHost;

struct CViewSelection
{
    // Week view columns.
    static constexpr int FullWidth = 0;
    static constexpr int LeftHalf = 1;
    static constexpr int RightHalf = 2;

    int rowTop = -1; // document y of the selected row
    int item = -1;   // the selected item: its store identifier in the schedule views
    int column = -1; // Week view: FullWidth, LeftHalf or RightHalf
    int kind = SelectedKind::None;
    bool operator==(const CViewSelection &) const = default;
};

class CViewCore
{
public:
    CViewCore(IClock &clock, IProfileStore &store, IUi &ui, IViewHost &host);
    ~CViewCore();
    CViewCore(const CViewCore &) = delete;
    CViewCore &operator=(const CViewCore &) = delete;

    // --- start-up ---
    // Today, the view settings, the schedule view, the sort orders and the fonts; the area
    // starts as stored in VIEWTYPE.
    void firstUpdate();
    bool initialised() const { return m_initialised; }
    // The area on show before anything was loaded or drawn (the frame's start area).
    void setStartArea(int area) { m_area = area; }
    // The data behind the areas (not owned); none until the view's data are assembled.
    void setAreaData(IAreaData *data) { m_data = data; }
    IAreaData *areaData() const { return m_data; }
    // Areas that paint register here (not owned); a schedule view registers per sub-view.
    // A Day registration serves both Day views unless each registers.
    void registerArea(int area, IViewArea *painter);
    void registerScheduleView(int scheduleView, IViewArea *painter);
    IViewArea *currentPainter() const;
    IViewArea *registeredArea(int area) const;
    // The painter of a schedule view (a Day registration serves both Day views); null for
    // the views nothing paints yet.
    IViewArea *scheduleViewPainter(int scheduleView) const;

    // --- the parts ---
    CViewNavigation &navigation() { return m_navigation; }
    const CViewNavigation &navigation() const { return m_navigation; }
    CViewPicture &picture() { return m_picture; }
    const CViewPicture &picture() const { return m_picture; }
    CViewCommandRouter &commands() { return m_commands; }
    const CViewCommandRouter &commands() const { return m_commands; }

    // --- state ---
    int area() const { return m_area; }
    int scheduleView() const { return m_scheduleView; }
    int previousScheduleView() const { return m_previousScheduleView; }
    void setScheduleView(int view) { m_scheduleView = view; }
    void setPreviousScheduleView(int view) { m_previousScheduleView = view; }
    QDate dayDate() const { return m_dayDate; }
    QDate weekDate() const { return m_weekDate; }
    QDate monthDate() const { return m_monthDate; }
    void setDayDate(QDate d) { m_dayDate = d; }
    void setWeekDate(QDate d) { m_weekDate = d; }
    void setMonthDate(QDate d) { m_monthDate = d; }
    QDateTime today() const { return m_today; }
    const CViewSelection &selection() const { return m_selection; }
    // A changed selection is drawn at once: the picture stays, only the frame over it moves.
    void setSelection(const CViewSelection &s);
    void clearSelection() { m_selection = CViewSelection(); }
    int taskSort() const { return m_taskSort; }     // TaskSort, kept until exit
    int contactSort() const { return m_contactSort; } // ContactSort, kept until exit
    void setTaskSort(int sort) { m_taskSort = sort; }
    void setContactSort(int sort) { m_contactSort = sort; }
    bool jumpWeek() const { return m_jumpWeek; }
    void setJumpWeek(bool on) { m_jumpWeek = on; }
    bool horzWeek() const { return m_horzWeek; }
    bool horzBarWeek() const { return m_horzBarWeek; }
    void setHorzWeek(bool on) { m_horzWeek = on; }
    void setHorzBarWeek(bool on) { m_horzBarWeek = on; }
    CViewSettings &settings() { return m_settings; }
    const CViewSettings &settings() const { return m_settings; }
    // Parts that keep something worked out from the settings; told by settingsChanged().
    void addSettingsListener(IViewSettingsListener *listener) { m_settingsListeners.append(listener); }
    // The settings changed: the store-only values are read again and the listeners told. A full
    // refresh does it first.
    void settingsChanged();
    const CViewFonts &fonts() const { return m_fonts; }
    QPoint lastTap() const { return m_lastTap; } // client pixels
    bool loading() const { return m_loading; }
    bool areaChanged() const { return m_areaChanged; }
    bool landscape() const { return m_landscape; }

    // --- operations other parts use ---
    // The picture is dropped and repainted, the selection cleared; a data scope (not
    // RefreshScope::Picture) also rebuilds the frame's area menus.
    void refresh(int scope);
    void switchArea(int area);
    // The schedule data must cover the dates now on show.
    void ensureScheduleData();
    // Fonts again (CLEARTYPE, FONTHEIGHT); they are measured on the next picture's surface.
    void createFonts();
    void measureFontsIfChanged(ICanvas &canvas);

    // --- commands (CViewCommandRouter) ---
    void onCommand(int id) { m_commands.onCommand(id); }
    bool isCommandEnabled(int id) const { return m_commands.isCommandEnabled(id); }

    // --- loading ---
    // ViewMessage::DataLoaded: the start area's data are in; the loading screen ends.
    void dataLoaded();
    // ViewMessage::LoaderFinished: the loader finished; the data-ready state is set.
    void loaderFinished();
    bool dataReady() const { return m_dataReady; }

    // --- day change (kDayChangeTimerId) ---
    void dayChangeCheck();

    // --- resizing ---
    static bool isLowResLandscape(QSize screen) { return screen.height() < 320 && screen.width() > 240; }
    void resized();

    // --- input (client points; the scroll offset turns them into document points) ---
    void stylusDown(QPoint client, QPoint scroll, bool tapAndHold);
    void stylusMove(QPoint client, QPoint scroll);
    void stylusUp(QPoint client, QPoint scroll);
    void doubleTap(QPoint client, QPoint scroll);
    // true when the key was used.
    bool key(int qtKey);

    // --- view menu (opened by ViewCommand::ViewMenu) ---
    struct ViewMenuEntry
    {
        int id = 0;
        QString caption; // empty when VIEWMENUTEXT is off
        int picture = 0;
        bool enabled = true;
    };
    struct ViewMenuData
    {
        QList<ViewMenuEntry> entries; // empty outside Schedule, Tasks and Contacts
        int entryWidth = 12;
        int entryHeight = 18;
        int bottomOffset = 12; // the menu's top-left is at client left + 76, client bottom - this
    };
    ViewMenuData viewMenu() const;

    // --- exit ---
    // Writes what the view keeps until exit: TASKSORT, CTSSORT, TASKTREE, CONTACTTREE and
    // SCHEDVIEW (the Day reached from another view is stored as the Day).
    void writeExitSettings();

    const IClock &clock() const { return m_clock; }
    IUi &ui() { return m_ui; }
    IProfileStore &store() { return m_store; }
    IViewHost &host() { return m_host; }

private:
    bool scheduleKey(int qtKey);

    IClock &m_clock;
    IProfileStore &m_store;
    IUi &m_ui;
    IViewHost &m_host;
    IAreaData *m_data = nullptr;
    QList<IViewSettingsListener *> m_settingsListeners;
    std::map<int, IViewArea *> m_areas;
    std::map<int, IViewArea *> m_scheduleViews;
    CViewNavigation m_navigation{*this};
    CViewPicture m_picture{*this};
    CViewCommandRouter m_commands{*this};

    CViewSettings m_settings;
    CViewFonts m_fonts;
    int m_area = Area::Schedule;
    int m_scheduleView = SchedView::Month;
    int m_previousScheduleView = SchedView::None;
    QDate m_dayDate, m_weekDate, m_monthDate;
    QDateTime m_today;
    CViewSelection m_selection;
    int m_taskSort = TaskSort::Priority;
    int m_contactSort = ContactSort::Company;
    bool m_jumpWeek = true;
    QPoint m_lastTap;
    bool m_loading = true;
    bool m_dataReady = false;
    bool m_areaChanged = false;
    bool m_landscape = false;
    bool m_landscapeKnown = false;
    bool m_metricsDirty = true;
    bool m_initialised = false;
    bool m_horzWeek = false;
    bool m_horzBarWeek = false;
};
