// CViewCore: the main view's state, refresh, area switching, loading, day change, resizing and
// input routing. Dates are local calendar dates; input points are client pixels plus the
// scroll position.
#include "views/viewcore.h"

#include "platform/clock.h"
#include "platform/profilestore.h"
#include "settings/areasettings.h"
#include "settings/settingsaccess.h"
#include "views/areadata.h"
#include "views/viewarea.h"
#include "settings/viewcommands.h"
#include "views/viewhost.h"

// Only the four references are kept here; today, the settings, the dates and the fonts keep their
// defaults until firstUpdate() reads them.
CViewCore::CViewCore(IClock &clock, IProfileStore &store, IUi &ui, IViewHost &host)
    : m_clock(clock), m_store(store), m_ui(ui), m_host(host)
{
}

CViewCore::~CViewCore() = default;

void CViewCore::firstUpdate()
{
    // This reading of the clock is the day dayChangeCheck() compares against later.
    m_today = m_clock.now();
    m_settings = CViewSettings::load(m_store);
    // This overwrites any area given earlier through setStartArea() with the stored view type.
    m_area = m_settings.viewType;
    m_scheduleView = CAreaSettings::readSchedView(m_store);
    m_jumpWeek = CSettingsAccess::readFlag(m_store, SettingId::JumpWeek);
    m_horzWeek = CSettingsAccess::readFlag(m_store, SettingId::HorzWeek);
    m_horzBarWeek = CSettingsAccess::readFlag(m_store, SettingId::HorzBarWeek);
    m_taskSort = CSettingsAccess::readInt(m_store, SettingId::TaskSort);
    m_contactSort = CSettingsAccess::readInt(m_store, SettingId::CtsSort);
    const QDate today = m_today.date();
    m_dayDate = today;
    m_weekDate = today;
    // The month view always starts on the first of the month: a today of 17 March gives 1 March.
    m_monthDate = QDate(today.year(), today.month(), 1);
    // Fonts are only created here; createFonts() marks the metrics dirty, so they are measured on
    // the first canvas passed to measureFontsIfChanged().
    createFonts();
    m_initialised = true;
    m_host.viewMenuChanged();
}

void CViewCore::registerArea(int area, IViewArea *painter)
{
    // A second registration for the same area replaces the first; a null registration is allowed
    // and is skipped wherever the maps are walked.
    m_areas[area] = painter;
}

void CViewCore::registerScheduleView(int scheduleView, IViewArea *painter)
{
    m_scheduleViews[scheduleView] = painter;
}

IViewArea *CViewCore::registeredArea(int area) const
{
    const auto it = m_areas.find(area);
    return it == m_areas.end() ? nullptr : it->second;
}

// In the Schedule area only the per-view registrations count, so a painter registered for
// Area::Schedule itself is never returned here.
IViewArea *CViewCore::currentPainter() const
{
    if (m_area != Area::Schedule)
        return registeredArea(m_area);
    return scheduleViewPainter(m_scheduleView);
}

IViewArea *CViewCore::scheduleViewPainter(int scheduleView) const
{
    auto it = m_scheduleViews.find(scheduleView);
    // Only the two Day views fall back to each other: if only Day is registered, a lookup for
    // DayFromOther finds it. Any other unregistered view gives null.
    if (it == m_scheduleViews.end() && SchedView::isDay(scheduleView))
        it = m_scheduleViews.find(scheduleView == SchedView::Day ? SchedView::DayFromOther : SchedView::Day);
    return it == m_scheduleViews.end() ? nullptr : it->second;
}

void CViewCore::ensureScheduleData()
{
    // Before setAreaData() nothing is asked to load.
    if (m_data)
        m_data->ensureScheduleData();
}

void CViewCore::settingsChanged()
{
    // The store values are read before the listeners run, so every listener sees the new values.
    m_settings.readStoreValues(m_store);
    for (IViewSettingsListener *listener : std::as_const(m_settingsListeners))
        listener->viewSettingsChanged();
}

void CViewCore::refresh(int scope)
{
    if (scope == RefreshScope::All)
        settingsChanged();
    // The flag passed is true for every scope except RefreshScope::Picture.
    m_picture.drop(scope != RefreshScope::Picture);
    // Every registered painter is told, including schedule views that are not on show; null
    // registrations are skipped.
    for (const auto &[id, painter] : m_areas)
        if (painter)
            painter->pictureDropped(scope);
    for (const auto &[id, painter] : m_scheduleViews)
        if (painter)
            painter->pictureDropped(scope);
    // Every refresh clears the selection, even a Picture-only one.
    clearSelection();
    m_host.repaintNow();
    if (scope != RefreshScope::Picture)
        m_host.areaMenusChanged();
}

void CViewCore::switchArea(int area)
{
    // Switching to the area already on show does nothing, not even a refresh.
    if (area == m_area)
        return;
    clearSelection();
    // setShown() is never called for the Schedule area, even when a painter is registered under
    // it; schedule views are reached through scheduleViewPainter() instead.
    if (IViewArea *old = registeredArea(m_area); old && m_area != Area::Schedule)
        old->setShown(false);
    // Only dataLoaded() turns suppression on (for Notes), so switching areas always clears it.
    m_picture.setSuppressed(false);
    m_area = area;
    m_areaChanged = true;
    // The area menus are rebuilt here because the Picture-scope refresh at the end does not
    // rebuild them.
    m_host.areaMenusChanged();
    if (IViewArea *shown = registeredArea(m_area); shown && m_area != Area::Schedule)
        shown->setShown(true);
    m_host.viewMenuChanged();
    refresh(RefreshScope::Picture);
}

void CViewCore::createFonts()
{
    m_fonts.create(m_settings.clearType, m_settings.fontHeight);
    m_metricsDirty = true;
}

void CViewCore::measureFontsIfChanged(ICanvas &canvas)
{
    // Measuring is skipped until createFonts() marks the fonts as changed again.
    if (!m_metricsDirty)
        return;
    m_fonts.measure(canvas, m_settings.apptStartEnd);
    m_metricsDirty = false;
}

// ---------------------------------------------------------------- loading

void CViewCore::dataLoaded()
{
    IViewArea *painter = registeredArea(m_area);
    // Tasks and Contacts also update the view menu, which has their tree and list entries. Notes
    // also suppresses the picture. Schedule and the other areas only take the common steps below.
    switch (m_area) {
    case Area::Contacts:
    case Area::Tasks:
        if (painter)
            painter->setShown(true);
        m_host.viewMenuChanged();
        break;
    case Area::Notes:
        if (painter)
            painter->setShown(true);
        m_picture.setSuppressed(true);
        break;
    case Area::Journal:
        if (painter)
            painter->setShown(true);
        break;
    default:
        break;
    }
    // The loading screen ends whatever the area.
    m_loading = false;
    m_host.repaintNow();
    m_host.areaMenusChanged();
}

void CViewCore::loaderFinished()
{
    m_dataReady = true;
    m_host.filterMenuChanged();
}

// ---------------------------------------------------------------- day change and resizing

void CViewCore::dayChangeCheck()
{
    const QDateTime now = m_clock.now();
    const QDate before = m_today.date();
    // Only the date is compared, so a clock change within the same day does nothing and m_today is
    // not updated. A move backwards to an earlier date also counts as a change.
    if (now.date() == before)
        return;
    // From 31 January to 1 February the month differs; the year test also catches a jump to the
    // same month of another year. Only the Dates view reloads its data on a new month.
    const bool newMonth = now.date().year() != before.year() || now.date().month() != before.month();
    if (newMonth && m_area == Area::Schedule && m_scheduleView == SchedView::Dates && m_data)
        m_data->reloadDatesData();
    // Today is stored before the refresh, so the painters draw against the new date.
    m_today = now;
    refresh(RefreshScope::Schedule);
}

void CViewCore::resized()
{
    // A 320x240 screen is low-res landscape (height 240 < 320, width 320 > 240); 240x320 and
    // 640x480 are not.
    const bool landscape = isLowResLandscape(m_host.screenSize());
    // The first call only records the orientation and does not refresh.
    if (!m_landscapeKnown) {
        m_landscapeKnown = true;
        m_landscape = landscape;
        return;
    }
    if (landscape == m_landscape)
        return;
    m_landscape = landscape;
    refresh(RefreshScope::All);
}

// ---------------------------------------------------------------- input

void CViewCore::setSelection(const CViewSelection &s)
{
    // An equal selection causes no repaint.
    if (s == m_selection)
        return;
    m_selection = s;
    m_host.repaintNow();
}

void CViewCore::stylusDown(QPoint client, QPoint scroll, bool tapAndHold)
{
    // The last tap is recorded even when no painter is registered.
    m_lastTap = client;
    IViewArea *painter = currentPainter();
    if (!painter)
        return;
    const QPoint at = client + scroll;
    // In Search Results and the Month view a tap-and-hold is handled as a plain tap.
    const bool plainTap = m_area == Area::SearchResults
        || (m_area == Area::Schedule && m_scheduleView == SchedView::Month);
    if (tapAndHold && !plainTap)
        painter->tapAndHold(at);
    else
        painter->tap(at);
}

void CViewCore::stylusMove(QPoint client, QPoint scroll)
{
    if (IViewArea *painter = currentPainter())
        painter->stylusMove(client + scroll);
}

void CViewCore::stylusUp(QPoint client, QPoint scroll)
{
    if (IViewArea *painter = currentPainter())
        painter->stylusUp(client + scroll);
}

void CViewCore::doubleTap(QPoint client, QPoint scroll)
{
    // Double taps reach only Contacts, Tasks and the Dates, Week and Day schedule views; Month,
    // Bar Week and the other areas ignore them.
    const bool schedule = m_area == Area::Schedule
        && (m_scheduleView == SchedView::Dates || m_scheduleView == SchedView::Week || SchedView::isDay(m_scheduleView));
    if (m_area != Area::Contacts && m_area != Area::Tasks && !schedule)
        return;
    if (IViewArea *painter = currentPainter())
        painter->doubleTap(client + scroll);
}

bool CViewCore::key(int qtKey)
{
    if (m_area == Area::Schedule) {
        const int view = m_scheduleView;
        const bool stepped = view == SchedView::Month || view == SchedView::Week || view == SchedView::BarWeek;
        // In Month, Key_Up steps back and returns true; a key the stepped views don't use still
        // returns false without reaching the painter. In a Day view an unused key such as Key_Down
        // falls through to the painter.
        if (stepped || SchedView::isDay(view)) {
            // The stepped views keep every other key from their painter.
            const bool used = scheduleKey(qtKey);
            if (used || stepped)
                return used;
        }
    }
    IViewArea *painter = currentPainter();
    return painter && painter->key(qtKey);
}

// The arrows move Month, Week and Bar Week back and forward; in the Day views left and right
// move a day and up returns to the view the Day was reached from.
bool CViewCore::scheduleKey(int qtKey)
{
    const int view = m_scheduleView;
    const bool dayView = SchedView::isDay(view);
    // In the Day views up and down are not navigation keys, so only left and right step.
    const bool back = qtKey == Qt::Key_Left || (!dayView && qtKey == Qt::Key_Up);
    const bool forward = qtKey == Qt::Key_Right || (!dayView && qtKey == Qt::Key_Down);
    if (back)
        m_navigation.back();
    else if (forward)
        m_navigation.forward();
    else if (dayView && qtKey == Qt::Key_Up && view == SchedView::DayFromOther)
        onCommand(ViewCommand::PreviousView);
    // Key_Up counts as used in both Day views, even in the plain Day where it does nothing.
    return back || forward || (dayView && qtKey == Qt::Key_Up);
}

// ---------------------------------------------------------------- view menu and exit

CViewCore::ViewMenuData CViewCore::viewMenu() const
{
    ViewMenuData menu;
    const bool text = m_settings.viewMenuText;
    // An entry is grayed when its command would change nothing (the view on show, a view
    // nothing paints yet).
    auto add = [&](int id, const char *caption, int picture) {
        // The enabled flag comes from the command router, the same check the command table uses.
        menu.entries.append({id, text ? QString::fromLatin1(caption) : QString(), picture, isCommandEnabled(id)});
    };
    using namespace ViewCommand;
    switch (m_area) {
    case Area::Schedule:
        add(Month, "Month", 2);
        // The picture depends on the horizontal-layout flag of that view.
        add(Week, "Week", m_horzWeek ? 8 : 7);
        add(BarWeek, "Bar Week", m_horzBarWeek ? 10 : 9);
        add(Dates, "Dates", 6);
        add(Day, "Day", 3);
        // Text entries need a wider slot; without captions every area uses width 12.
        menu.entryWidth = text ? 70 : 12;
        menu.bottomOffset = 60;
        break;
    case Area::Tasks:
        add(ShowTree, "Task Tree", 0);
        add(ShowList, "Task List", 1);
        menu.entryWidth = text ? 73 : 12;
        break;
    case Area::Contacts:
        add(ShowTree, "Contact Tree", 0);
        add(ShowList, "Contact List", 1);
        menu.entryWidth = text ? 90 : 12;
        break;
    // Other areas get an empty entry list with the default sizes.
    default:
        break;
    }
    return menu;
}

void CViewCore::writeExitSettings()
{
    // The sort orders are held in the view core after firstUpdate(), and the setters do not write
    // them, so they reach the store only here.
    CSettingsAccess::writeInt(m_store, SettingId::TaskSort, m_taskSort);
    CSettingsAccess::writeInt(m_store, SettingId::CtsSort, m_contactSort);
    CSettingsAccess::writeFlag(m_store, SettingId::TaskTree, m_settings.taskTree);
    CSettingsAccess::writeFlag(m_store, SettingId::ContactTree, m_settings.contactTree);
    CAreaSettings::writeSchedView(m_store, m_scheduleView);
}
