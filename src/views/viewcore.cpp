// CViewCore: the main view's state and rules. Dates are local calendar dates; picture
// coordinates are document pixels, input points client pixels plus the scroll position.
#include "views/viewcore.h"

#include "platform/clock.h"
#include "platform/profilestore.h"
#include "platform/ui.h"
#include "settings/areasettings.h"
#include "settings/settingsaccess.h"
#include "settings/sortorder.h"
#include "views/areadata.h"
#include "views/loadingscreen.h"
#include "views/viewarea.h"
#include "views/viewbuffer.h"
#include "settings/viewcommands.h"
#include "views/viewhost.h"
#include "views/viewpictures.h"

#include <algorithm>

namespace {
constexpr KColor kWhite = kRgb(255, 255, 255);

QRect span(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

bool isDayView(int view)
{
    return view == SchedView::Day || view == SchedView::DayFromOther;
}

// Busy cursor for the length of a scope.
class CWaitCursor
{
public:
    explicit CWaitCursor(IUi &ui) : m_ui(ui) { m_ui.setWaitCursor(true); }
    ~CWaitCursor() { m_ui.setWaitCursor(false); }

private:
    IUi &m_ui;
};
} // namespace

CViewCore::CViewCore(IClock &clock, IProfileStore &store, IUi &ui, IViewHost &host)
    : m_clock(clock), m_store(store), m_ui(ui), m_host(host)
{
}

CViewCore::~CViewCore() = default;

void CViewCore::firstUpdate()
{
    m_today = m_clock.now();
    m_settings = CViewSettings::load(m_store);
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
    m_monthDate = QDate(today.year(), today.month(), 1);
    createFonts();
    m_initialised = true;
    m_host.viewMenuChanged();
}

void CViewCore::registerArea(int area, IViewArea *painter)
{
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

IViewArea *CViewCore::currentPainter() const
{
    if (m_area != ViewArea::Schedule)
        return registeredArea(m_area);
    auto it = m_scheduleViews.find(m_scheduleView);
    if (it == m_scheduleViews.end() && isDayView(m_scheduleView))
        it = m_scheduleViews.find(m_scheduleView == SchedView::Day ? SchedView::DayFromOther : SchedView::Day);
    return it == m_scheduleViews.end() ? nullptr : it->second;
}

void CViewCore::ensureScheduleData()
{
    if (m_data)
        m_data->ensureScheduleData();
}

// ---------------------------------------------------------------- refresh and areas

void CViewCore::dropPicture()
{
    m_host.setScrollRange(0, 0);
    m_bufferValid = false;
    m_scrollSet = false;
}

void CViewCore::refresh(int scope)
{
    dropPicture();
    if (scope != RefreshScope::Picture)
        m_datesHeight = -1;
    for (const auto &[id, painter] : m_areas)
        if (painter)
            painter->pictureDropped(scope);
    for (const auto &[id, painter] : m_scheduleViews)
        if (painter)
            painter->pictureDropped(scope);
    clearSelection();
    m_host.repaintNow();
    if (scope != RefreshScope::Picture)
        updateAreaMenus();
}

void CViewCore::updateAreaMenus()
{
    m_host.areaMenusChanged();
}

void CViewCore::switchArea(int area)
{
    if (area == m_area)
        return;
    clearSelection();
    if (IViewArea *old = registeredArea(m_area); old && m_area != ViewArea::Schedule)
        old->setShown(false);
    m_bufferSuppressed = false;
    m_area = area;
    m_areaChanged = true;
    updateAreaMenus();
    if (IViewArea *shown = registeredArea(m_area); shown && m_area != ViewArea::Schedule)
        shown->setShown(true);
    m_host.viewMenuChanged();
    refresh(RefreshScope::Picture);
}

void CViewCore::createFonts()
{
    m_fonts.create(m_settings.clearType, m_settings.fontHeight);
    m_metricsDirty = true;
}

void CViewCore::measureFonts(ICanvas &canvas)
{
    m_fonts.measure(canvas, m_settings.apptStartEnd);
    m_metricsDirty = false;
}

// ---------------------------------------------------------------- loading

void CViewCore::dataLoaded()
{
    IViewArea *painter = registeredArea(m_area);
    switch (m_area) {
    case ViewArea::Contacts:
    case ViewArea::Tasks:
        if (painter)
            painter->setShown(true);
        m_host.viewMenuChanged();
        break;
    case ViewArea::Notes:
        if (painter)
            painter->setShown(true);
        m_bufferSuppressed = true;
        break;
    case ViewArea::Journal:
        if (painter)
            painter->setShown(true);
        break;
    default:
        break;
    }
    m_loading = false;
    m_host.repaintNow();
    updateAreaMenus();
}

void CViewCore::loaderFinished()
{
    m_dataReady = true;
    m_host.filterMenuChanged();
}

// ---------------------------------------------------------------- commands

void CViewCore::onCommand(int id)
{
    if (routeItemCommand(id))
        return;
    if (IViewArea *painter = currentPainter(); painter && painter->command(id))
        return;
    builtInCommand(id);
    // Anything else belongs to a feature that is not in the view: nothing happens.
}

// The item commands reach the area of the selected item: in the schedule a task or contact
// date selected in a schedule view goes to the tasks or contacts.
bool CViewCore::routeItemCommand(int id)
{
    using namespace ViewCommand;
    if (id != Remove && id != Edit && id != View && id != Beam && id != Copy)
        return false;
    if (id == Beam && m_area == ViewArea::Notes)
        return true;
    if (id == Copy && m_area != ViewArea::Tasks && m_area != ViewArea::Contacts)
        return true;
    if (IViewArea *target = itemTarget())
        target->command(id);
    return true;
}

IViewArea *CViewCore::itemTarget() const
{
    if (m_area != ViewArea::Schedule)
        return currentPainter();
    switch (m_selection.kind) {
    case SelectedKind::Task:
        return registeredArea(ViewArea::Tasks);
    case SelectedKind::ContactDate:
        return registeredArea(ViewArea::Contacts);
    default:
        return currentPainter();
    }
}

bool CViewCore::builtInCommand(int id)
{
    using namespace ViewCommand;
    switch (id) {
    case Options: m_host.openOptions(); return true;
    case ViewMenu: m_host.openViewMenu(); return true;
    case Exit: m_host.exitRequested(); return true;
    case Month: setScheduleViewCommand(SchedView::Month); return true;
    case Week: setScheduleViewCommand(SchedView::Week); return true;
    case BarWeek: setScheduleViewCommand(SchedView::BarWeek); return true;
    case Dates: setScheduleViewCommand(SchedView::Dates); return true;
    case Day: setScheduleViewCommand(SchedView::Day); return true;
    case Back: back(); return true;
    case Forward: forward(); return true;
    case PreviousView: previousView(); return true;
    case ThisMonth: thisMonth(); return true;
    case SelectMonth: selectMonth(); return true;
    default: break;
    }
    if (id >= SortFirst && id <= SortLast) {
        sortCommand(id);
        return true;
    }
    return false;
}

bool CViewCore::isCommandEnabled(int id) const
{
    using namespace ViewCommand;
    if (id == Beam)
        return m_area != ViewArea::Notes;
    if (id == ThisMonth)
        return isThisMonthEnabled();
    if (id == ViewMenu)
        return m_initialised;
    if (id >= SortFirst && id <= SortLast)
        return sortEntry(id).enabled;
    return true;
}

void CViewCore::setScheduleViewCommand(int view)
{
    if (m_area != ViewArea::Schedule || view == m_scheduleView)
        return;
    m_scheduleView = view;
    ensureScheduleData();
    m_host.viewMenuChanged();
    refresh(RefreshScope::Schedule);
}

void CViewCore::previousView()
{
    if (m_area != ViewArea::Schedule || m_previousScheduleView == SchedView::None)
        return;
    m_scheduleView = m_previousScheduleView;
    m_previousScheduleView = SchedView::None;
    ensureScheduleData();
    m_host.viewMenuChanged();
    refresh(RefreshScope::Schedule);
}

// ---------------------------------------------------------------- sorting

CViewCore::SortEntry CViewCore::sortEntry(int id) const
{
    const int value = SortOrder::fromCommand(m_area, id);
    if (value < 0)
        return {};
    const int inForce = m_area == ViewArea::Tasks ? m_taskSort : m_contactSort;
    return {true, value == inForce};
}

void CViewCore::sortCommand(int id)
{
    const int value = SortOrder::fromCommand(m_area, id);
    if (value < 0)
        return;
    if (m_area == ViewArea::Tasks) {
        const int old = m_taskSort;
        m_taskSort = value;
        if (m_data)
            m_data->taskSortChanged(old, value);
        refresh(RefreshScope::Tasks);
        return;
    }
    if (value == m_contactSort)
        return;
    m_contactSort = value;
    refresh(RefreshScope::Contacts);
}

// ---------------------------------------------------------------- navigation

int CViewCore::weekStep(bool jumpWeek, bool fiveDayWeek)
{
    if (!jumpWeek)
        return 1;
    return fiveDayWeek ? 5 : 7;
}

QDate CViewCore::stepMonth(QDate d, int direction)
{
    return QDate(d.year(), d.month(), 1).addMonths(direction < 0 ? -1 : 1);
}

void CViewCore::move(int direction)
{
    if (m_area != ViewArea::Schedule)
        return;
    switch (m_scheduleView) {
    case SchedView::Week:
    case SchedView::BarWeek:
        m_weekDate = m_weekDate.addDays(direction * weekStep(m_jumpWeek, m_settings.fiveDayWeek));
        break;
    case SchedView::Month: {
        CWaitCursor busy(m_ui);
        m_monthDate = stepMonth(m_monthDate, direction);
        ensureScheduleData();
        refresh(RefreshScope::Schedule);
        return;
    }
    case SchedView::Day:
    case SchedView::DayFromOther:
        m_dayDate = m_dayDate.addDays(direction);
        ensureScheduleData();
        refresh(RefreshScope::Picture);
        return;
    default:
        return; // Dates: no effect
    }
    ensureScheduleData();
    refresh(RefreshScope::Schedule);
}

bool CViewCore::isThisMonthEnabled() const
{
    const QDate now = m_clock.now().date();
    return !(m_monthDate.year() == now.year() && m_monthDate.month() == now.month());
}

void CViewCore::thisMonth()
{
    CWaitCursor busy(m_ui);
    m_monthDate = m_clock.now().date();
    ensureScheduleData();
    refresh(RefreshScope::Schedule);
}

void CViewCore::selectMonth()
{
    const std::optional<QDate> chosen = m_host.chooseMonth(m_monthDate);
    if (!chosen || !chosen->isValid())
        return;
    CWaitCursor busy(m_ui);
    m_monthDate = QDate(chosen->year(), chosen->month(), 1);
    ensureScheduleData();
    refresh(RefreshScope::Schedule);
}

// ---------------------------------------------------------------- day change and resizing

void CViewCore::dayChangeCheck()
{
    const QDateTime now = m_clock.now();
    const QDate before = m_today.date();
    if (now.date() == before)
        return;
    const bool newMonth = now.date().year() != before.year() || now.date().month() != before.month();
    if (newMonth && m_area == ViewArea::Schedule && m_scheduleView == SchedView::Dates && m_data)
        m_data->reloadDatesData();
    m_today = now;
    refresh(RefreshScope::Schedule);
}

void CViewCore::resized()
{
    const bool landscape = isLowResLandscape(m_host.screenSize());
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

void CViewCore::clientResized()
{
    m_bufferValid = false;
    m_scrollSet = false;
}

// ---------------------------------------------------------------- painting

int CViewCore::monthPictureHeight(int clientWidth, int clientHeight, bool lowResLandscape)
{
    int height;
    if (clientWidth >= 620 && clientWidth <= 640)
        height = 564;
    else if (clientWidth >= 460 && clientWidth <= 480)
        height = 404;
    else
        height = lowResLandscape ? 164 : 244;
    return std::max(height, clientHeight);
}

int CViewCore::scrollHeight(int pictureHeight, int clientHeight)
{
    if (pictureHeight > clientHeight && pictureHeight - clientHeight < 7)
        return clientHeight;
    return pictureHeight;
}

int CViewCore::pictureHeight(QSize client)
{
    const int width = client.width();
    const int height = client.height();
    IViewArea *painter = currentPainter();
    switch (m_area) {
    case ViewArea::Tasks:
    case ViewArea::Contacts:
        return 0;
    case ViewArea::Schedule:
        break;
    default:
        return height;
    }
    switch (m_scheduleView) {
    case SchedView::Week:
    case SchedView::BarWeek:
        return height;
    case SchedView::Dates: {
        const int needed = painter ? painter->pictureHeight(width) : height;
        if (needed != m_datesHeight) { // the layout changed: its scroll range is set anew
            m_datesHeight = needed;
            m_scrollSet = false;
        }
        return needed;
    }
    case SchedView::Day:
    case SchedView::DayFromOther:
        return painter ? painter->pictureHeight(width) : height;
    default:
        // The month painter brings its layout up to date; the height is the view's rule.
        if (painter)
            painter->pictureHeight(width);
        return monthPictureHeight(width, height, isLowResLandscape(m_host.screenSize()));
    }
}

void CViewCore::paintFailure(ICanvas &screen, QSize client, const QString &text)
{
    screen.fillRect(QRect(QPoint(0, 0), client), kWhite);
    screen.selectFont(FontSpec());
    screen.setTextColour(kRgb(0, 0, 0));
    screen.setTextBackground(false);
    const QSize extent = screen.textExtent(text);
    screen.drawText(QPoint(client.width() / 2 - extent.width() / 2, client.height() / 2 - extent.height() / 2),
                    text);
}

bool CViewCore::prepareBuffer(ICanvas &screen, QSize client, IViewBuffer &buffer)
{
    const int height = scrollHeight(pictureHeight(client), client.height());
    if (!m_scrollSet) {
        m_host.setScrollRange(scrollWidth(client.width()), height);
        m_scrollSet = true;
    }
    if (!buffer.ensureSurface()) {
        paintFailure(screen, client, kBufferCreationError);
        return false;
    }
    const bool large = height > client.height();
    ICanvas *canvas = buffer.allocate(QSize(client.width(), large ? height : client.height()));
    if (!canvas) {
        paintFailure(screen, client, large ? kLargeBufferBmpError : kBufferBmpError);
        return false;
    }
    canvas->fillRect(QRect(QPoint(0, 0), buffer.picture().size()), kWhite);
    canvas->setTextBackground(false, kWhite);
    if (m_metricsDirty)
        measureFonts(*canvas);
    IViewArea *painter = currentPainter();
    if (painter && m_area != ViewArea::Notes)
        painter->paint(*canvas, client.width());
    buffer.finish();
    m_bufferValid = true;
    return true;
}

void CViewCore::paint(ICanvas &screen, QSize client, QPoint scroll, IViewBuffer &buffer,
                      CLoadingScreen &loading, const CViewPictures &pictures)
{
    if (client.isEmpty())
        return;
    if (m_loading) {
        loading.paint(screen, client);
        return;
    }
    if (m_bufferSuppressed)
        return;
    if (!m_bufferValid && !prepareBuffer(screen, client, buffer))
        return;
    screen.drawPicture(QPoint(0, 0), buffer.picture(), QRect(scroll, client));
    paintSelection(screen, client, scroll, pictures);
}

void CViewCore::paintSelection(ICanvas &screen, QSize client, QPoint scroll, const CViewPictures &pictures)
{
    if (m_selection.rowTop < 0)
        return;
    const int y = m_selection.rowTop - scroll.y();
    const int right = client.width();
    const bool list = m_area == ViewArea::Contacts || m_area == ViewArea::Tasks;
    const bool schedule = m_area == ViewArea::Schedule;
    if (schedule && m_scheduleView == SchedView::Week) {
        switch (m_selection.column) {
        case 0:
            screen.drawFocusRect(span(2, y, right - 1, y + m_fonts.timeTextHeight() + 2));
            break;
        case 1:
            screen.drawFocusRect(span(2, y, right / 2 - 1, y + m_fonts.normalRowHeight() + 1));
            break;
        case 2:
            screen.drawFocusRect(span(right / 2 + 2, y, right - 1, y + m_fonts.normalRowHeight() + 1));
            break;
        default:
            break;
        }
        return;
    }
    int height;
    if (list) {
        height = m_fonts.boldRowHeight();
    } else if (schedule && (m_scheduleView == SchedView::Dates || isDayView(m_scheduleView))) {
        IViewArea *painter = currentPainter();
        height = painter ? painter->selectionHeight() : -1;
        if (height < 0)
            height = m_fonts.boldRowHeight();
    } else {
        return;
    }
    screen.drawFocusRect(span(2, y - 2, right - 2, y + height + 2));
    const QRect marker(0, 0, 4, 8);
    screen.drawPicture(QPoint(0, y + 2), pictures.leftMarker(), marker, true, kWhite);
    screen.drawPicture(QPoint(right - 4, y + 2), pictures.rightMarker(), marker, true, kWhite);
}

// ---------------------------------------------------------------- input

void CViewCore::stylusDown(QPoint client, QPoint scroll, bool tapAndHold)
{
    m_lastTap = client;
    IViewArea *painter = currentPainter();
    if (!painter)
        return;
    const QPoint at = client + scroll;
    const bool plainTap = m_area == ViewArea::SearchResults
        || (m_area == ViewArea::Schedule && m_scheduleView == SchedView::Month);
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
    const bool schedule = m_area == ViewArea::Schedule
        && (m_scheduleView == SchedView::Dates || m_scheduleView == SchedView::Week || isDayView(m_scheduleView));
    if (m_area != ViewArea::Contacts && m_area != ViewArea::Tasks && !schedule)
        return;
    if (IViewArea *painter = currentPainter())
        painter->doubleTap(client + scroll);
}

bool CViewCore::key(int qtKey)
{
    if (m_area == ViewArea::Schedule) {
        const int view = m_scheduleView;
        if (view == SchedView::Month || view == SchedView::Week || view == SchedView::BarWeek) {
            if (qtKey == Qt::Key_Left || qtKey == Qt::Key_Up) {
                back();
                return true;
            }
            if (qtKey == Qt::Key_Right || qtKey == Qt::Key_Down) {
                forward();
                return true;
            }
            return false;
        }
        if (isDayView(view)) {
            if (qtKey == Qt::Key_Left) {
                back();
                return true;
            }
            if (qtKey == Qt::Key_Right) {
                forward();
                return true;
            }
            if (qtKey == Qt::Key_Up) {
                if (view == SchedView::DayFromOther)
                    onCommand(ViewCommand::PreviousView);
                return true;
            }
        }
    }
    IViewArea *painter = currentPainter();
    return painter && painter->key(qtKey);
}

// ---------------------------------------------------------------- view menu and exit

CViewCore::ViewMenuData CViewCore::viewMenu() const
{
    ViewMenuData menu;
    const bool text = m_settings.viewMenuText;
    auto add = [&](int id, const char *caption, int picture, bool enabled) {
        menu.entries.append({id, text ? QString::fromLatin1(caption) : QString(), picture, enabled});
    };
    using namespace ViewCommand;
    switch (m_area) {
    case ViewArea::Schedule:
        add(Month, "Month", 2, m_scheduleView != SchedView::Month);
        add(Week, "Week", m_horzWeek ? 8 : 7, m_scheduleView != SchedView::Week);
        add(BarWeek, "Bar Week", m_horzBarWeek ? 10 : 9, m_scheduleView != SchedView::BarWeek);
        add(Dates, "Dates", 6, m_scheduleView != SchedView::Dates);
        add(Day, "Day", 3, !isDayView(m_scheduleView));
        menu.entryWidth = text ? 70 : 12;
        menu.bottomOffset = 60;
        break;
    case ViewArea::Tasks:
        add(ShowTree, "Task Tree", 0, !m_settings.taskTree);
        add(ShowList, "Task List", 1, m_settings.taskTree);
        menu.entryWidth = text ? 73 : 12;
        break;
    case ViewArea::Contacts:
        add(ShowTree, "Contact Tree", 0, !m_settings.contactTree);
        add(ShowList, "Contact List", 1, m_settings.contactTree);
        menu.entryWidth = text ? 90 : 12;
        break;
    default:
        break;
    }
    return menu;
}

void CViewCore::writeExitSettings()
{
    CSettingsAccess::writeInt(m_store, SettingId::TaskSort, m_taskSort);
    CSettingsAccess::writeInt(m_store, SettingId::CtsSort, m_contactSort);
    CSettingsAccess::writeFlag(m_store, SettingId::TaskTree, m_settings.taskTree);
    CSettingsAccess::writeFlag(m_store, SettingId::ContactTree, m_settings.contactTree);
    CAreaSettings::writeSchedView(m_store, m_scheduleView);
}
