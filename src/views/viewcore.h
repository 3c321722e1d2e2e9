// CViewCore: the state and rules of the one main view, apart from its widget: the area and
// schedule view on show, the dates on show, the selection, the sort orders, the settings the
// view holds, refresh and area switching, navigation, the day-change check, the off-screen
// picture with its height and scroll rules, selection drawing, input routing and the command
// dispatcher. Dates are local calendar dates; sizes and points are pixels (document pixels
// for the picture, client pixels where named so).
#pragma once

#include "settings/area.h"
#include "settings/refreshscope.h"
#include "settings/scheduleview.h"
#include "settings/selectedkind.h"

#include "settings/viewsettings.h"
#include "views/viewfonts.h"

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
class IViewBuffer;
class IViewHost;
class CViewPictures;
class CLoadingScreen;

namespace ViewArea = Area; // the areas of settings/area.h

struct CViewSelection
{
    int rowTop = -1; // document y of the selected row
    int item = -1;   // index in the area's array
    int column = -1; // Week view: 0 full width, 1 left half, 2 right half
    int kind = SelectedKind::None;
    bool operator==(const CViewSelection &) const = default;
};

// The failure texts of the off-screen picture.
inline const QString kBufferCreationError = QStringLiteral("Draw Error.. Buffer Creation");
inline const QString kBufferBmpError = QStringLiteral("Draw Error.. Buffer BMP Creation");
inline const QString kLargeBufferBmpError = QStringLiteral("Draw Error.. Large Buffer BMP Creation");

class CViewCore
{
public:
    CViewCore(IClock &clock, IProfileStore &store, IUi &ui, IViewHost &host);
    ~CViewCore();

    // --- start-up ---
    // Today, the view settings, the schedule view, the sort orders and the fonts; the area
    // starts as stored in VIEWTYPE.
    void firstUpdate();
    // The area on show before anything was loaded or drawn (the frame's start area).
    void setStartArea(int area) { m_area = area; }
    // The data behind the areas (not owned); none until the view's data are assembled.
    void setAreaData(IAreaData *data) { m_data = data; }
    IAreaData *areaData() const { return m_data; }
    // Areas that paint register here (not owned); a schedule view registers per sub-view.
    // A Day registration serves both Day views unless each registers.
    void registerArea(int area, IViewArea *painter);
    void registerScheduleView(int scheduleView, IViewArea *painter);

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
    void setSelection(const CViewSelection &s) { m_selection = s; }
    int taskSort() const { return m_taskSort; }
    int contactSort() const { return m_contactSort; }
    bool jumpWeek() const { return m_jumpWeek; }
    void setJumpWeek(bool on) { m_jumpWeek = on; }
    CViewSettings &settings() { return m_settings; }
    const CViewSettings &settings() const { return m_settings; }
    const CViewFonts &fonts() const { return m_fonts; }
    QPoint lastTap() const { return m_lastTap; } // client pixels
    bool loading() const { return m_loading; }
    bool bufferValid() const { return m_bufferValid; }
    bool bufferSuppressed() const { return m_bufferSuppressed; }
    void setBufferSuppressed(bool on) { m_bufferSuppressed = on; }
    bool areaChanged() const { return m_areaChanged; }
    bool landscape() const { return m_landscape; }
    IViewArea *currentPainter() const;
    IViewArea *registeredArea(int area) const;

    // --- operations other parts use ---
    // Scope 5 all, 0 schedule, 1 tasks, 2 contacts; -1 the picture and selection only.
    void refresh(int scope);
    void clearSelection() { m_selection = CViewSelection(); }
    void updateAreaMenus();
    void switchArea(int area);
    // Fonts again (CLEARTYPE, FONTHEIGHT) and their metrics on that surface.
    void createFonts();
    void measureFonts(ICanvas &canvas);

    // --- loading ---
    // ViewMessage::DataLoaded: the start area's data are in; the loading screen ends.
    void dataLoaded();
    // ViewMessage::LoaderFinished: the loader finished; the data-ready state is set.
    void loaderFinished();
    bool dataReady() const { return m_dataReady; }


    // --- commands ---
    void onCommand(int id);
    bool isCommandEnabled(int id) const;
    struct SortEntry { bool enabled = false; bool checked = false; };
    SortEntry sortEntry(int id) const;

    // --- navigation ---
    void back() { move(-1); }
    void forward() { move(+1); }
    void thisMonth();
    void selectMonth();
    bool isThisMonthEnabled() const;
    // Days that Back and Forward move the Week and Bar Week views.
    static int weekStep(bool jumpWeek, bool fiveDayWeek);
    // First day of the month before (or after) the month of d.
    static QDate stepMonth(QDate d, int direction);

    // --- day change (timer 1235) ---
    void dayChangeCheck();

    // --- resizing ---
    static bool isLowResLandscape(QSize screen) { return screen.height() < 320 && screen.width() > 240; }
    void resized();
    // The client changed size: the picture is made again at the next paint (the scroll
    // position is kept).
    void clientResized();

    // --- painting ---
    // Picture height by area and view for that client; Dates and Day ask their painter.
    int pictureHeight(QSize client);
    static int monthPictureHeight(int clientWidth, int clientHeight, bool lowResLandscape);
    // No scrolling for an overflow below 7 pixels: such a picture keeps the client's height.
    static int scrollHeight(int pictureHeight, int clientHeight);
    static int scrollWidth(int clientWidth) { return clientWidth - 30; }
    // Paints the client: loading screen, or the off-screen picture at that scroll position
    // and the selection. The loading screen and the buffer come from the widget.
    void paint(ICanvas &screen, QSize client, QPoint scroll, IViewBuffer &buffer, CLoadingScreen &loading,
               const CViewPictures &pictures);
    // Prepares the off-screen picture; false after a failure text was painted on screen.
    bool prepareBuffer(ICanvas &screen, QSize client, IViewBuffer &buffer);
    static void paintFailure(ICanvas &screen, QSize client, const QString &text);
    void paintSelection(ICanvas &screen, QSize client, QPoint scroll, const CViewPictures &pictures);

    // --- input (client points; the scroll offset turns them into document points) ---
    void stylusDown(QPoint client, QPoint scroll, bool tapAndHold);
    void stylusMove(QPoint client, QPoint scroll);
    void stylusUp(QPoint client, QPoint scroll);
    void doubleTap(QPoint client, QPoint scroll);
    // true when the key was used.
    bool key(int qtKey);

    // --- view menu (opened by 32783) ---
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
    bool horzWeek() const { return m_horzWeek; }
    bool horzBarWeek() const { return m_horzBarWeek; }
    void setHorzWeek(bool on) { m_horzWeek = on; }
    void setHorzBarWeek(bool on) { m_horzBarWeek = on; }

    // --- exit ---
    // Writes what the view keeps until exit: TASKSORT, CTSSORT, TASKTREE, CONTACTTREE and
    // SCHEDVIEW (the Day reached from another view is stored as the Day).
    void writeExitSettings();

    IUi &ui() { return m_ui; }
    IProfileStore &store() { return m_store; }
    IViewHost &host() { return m_host; }

private:
    void move(int direction);
    void setScheduleViewCommand(int view);
    void previousView();
    void sortCommand(int id);
    bool routeItemCommand(int id);
    IViewArea *itemTarget() const;
    bool builtInCommand(int id);
    void dropPicture();
    void ensureScheduleData();

    IClock &m_clock;
    IProfileStore &m_store;
    IUi &m_ui;
    IViewHost &m_host;
    IAreaData *m_data = nullptr;
    std::map<int, IViewArea *> m_areas;
    std::map<int, IViewArea *> m_scheduleViews;

    CViewSettings m_settings;
    CViewFonts m_fonts;
    int m_area = ViewArea::Schedule;
    int m_scheduleView = SchedView::Month;
    int m_previousScheduleView = SchedView::None;
    QDate m_dayDate, m_weekDate, m_monthDate;
    QDateTime m_today;
    CViewSelection m_selection;
    int m_taskSort = 1;
    int m_contactSort = 1;
    bool m_jumpWeek = true;
    QPoint m_lastTap;
    bool m_loading = true;
    bool m_dataReady = false;
    bool m_bufferValid = false;
    bool m_scrollSet = false;
    bool m_bufferSuppressed = false;
    bool m_areaChanged = false;
    bool m_landscape = false;
    bool m_landscapeKnown = false;
    bool m_metricsDirty = true;
    bool m_initialised = false;
    bool m_horzWeek = false;
    bool m_horzBarWeek = false;
    int m_datesHeight = -1; // the cached Dates picture height
};
