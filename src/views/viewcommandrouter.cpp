// CViewCommandRouter: the view's command table.
#include "views/viewcommandrouter.h"

#include "settings/refreshscope.h"
#include "settings/scheduleview.h"
#include "settings/sortorder.h"
#include "platform/clock.h"
#include "views/areadata.h"
#include "views/dates/daybar.h"
#include "views/viewarea.h"
#include "views/viewcore.h"
#include "views/viewhost.h"

// Each command goes to at most one handler, in this order: the item-command rules, then the
// current area or schedule view, then the built-in table. routeItemCommand() claims all five item
// commands, so they never reach the later two; for any other id a painter that accepts it takes it
// before the built-ins.
void CViewCommandRouter::onCommand(int id)
{
    if (routeItemCommand(id))
        return;
    // There may be no current painter; a null one simply passes the command on.
    if (IViewArea *painter = m_core.currentPainter(); painter && painter->command(id))
        return;
    builtInCommand(id);
    // Anything else belongs to a feature that is not in the view: nothing happens.
}

bool CViewCommandRouter::isItemCommand(int id)
{
    using namespace ViewCommand;
    // These five commands act on the selected entry and not on the view as a whole.
    return id == Remove || id == Edit || id == View || id == Beam || id == Copy;
}

bool CViewCommandRouter::routeItemCommand(int id)
{
    using namespace ViewCommand;
    // For every item command the result is true, even when nothing acts on it, so onCommand()
    // stops at this step.
    if (!isItemCommand(id))
        return false;
    const int area = m_core.area();
    // Beam in Notes and Copy outside Tasks and Contacts end here with no action. For example, Copy
    // in the schedule with a task selected stops here and never reaches the Tasks area.
    // itemCommandEnabled() applies the same two rules.
    if (id == Beam && area == Area::Notes)
        return true;
    if (id == Copy && area != Area::Tasks && area != Area::Contacts)
        return true;
    // When there is no target nothing happens, but the command still counts as handled.
    if (IViewArea *target = itemTarget())
        target->command(id);
    return true;
}

// Outside the schedule the current painter acts. In the schedule a selected task goes to the
// registered Tasks area and a contact's date to the Contacts area, so each is handled by the area
// that holds it; any other selection falls back to the schedule view's painter.
IViewArea *CViewCommandRouter::itemTarget() const
{
    if (m_core.area() != Area::Schedule)
        return m_core.currentPainter();
    switch (m_core.selection().kind) {
    case SelectedKind::Task:
        return m_core.registeredArea(Area::Tasks);
    case SelectedKind::ContactDate:
        return m_core.registeredArea(Area::Contacts);
    default:
        return m_core.currentPainter();
    }
}

// The result is false only for ids outside this table. Every listed case and the sort and filter
// ranges report true even when they end up doing nothing, such as InfraredIn with no area data.
bool CViewCommandRouter::builtInCommand(int id)
{
    using namespace ViewCommand;
    CViewNavigation &nav = m_core.navigation();
    switch (id) {
    case Options: m_core.host().openOptions(); return true;
    case ViewOptions: m_core.host().openViewOptions(); return true;
    case ManageFilters: m_core.host().manageFilters(); return true;
    case ViewMenu: m_core.host().openViewMenu(); return true;
    case Exit: m_core.host().exitRequested(); return true;
    case Month: nav.showScheduleView(SchedView::Month); return true;
    case Week: nav.showScheduleView(SchedView::Week); return true;
    case BarWeek: nav.showScheduleView(SchedView::BarWeek); return true;
    case Dates: nav.showScheduleView(SchedView::Dates); return true;
    case Day: nav.showScheduleView(SchedView::Day); return true;
    case Back: nav.back(); return true;
    case Forward: nav.forward(); return true;
    case PreviousView: nav.previousView(); return true;
    case ThisMonth: nav.thisMonth(); return true;
    case SelectMonth: nav.selectMonth(); return true;
    case ShowTree:
    case ShowList: treeSwitch(id); return true;
    case InfraredIn:
        if (IAreaData *data = m_core.areaData())
            data->infraredIn();
        return true;
    default: break;
    }
    if (id >= SortFirst && id <= SortLast) {
        sortCommand(id);
        return true;
    }
    if (id == NoFilter || (id >= FilterFirst && id <= FilterLast)) {
        // NoFilter maps to index -1 and each filter id to its offset in the range, so FilterFirst
        // + 2 chooses index 2.
        chooseFilter(id == NoFilter ? -1 : id - FilterFirst);
        return true;
    }
    return false;
}

// Item commands by the selected item's area; the view's own rules where it has them (they
// know the state, such as a remembered previous view); else the current area's answer.
bool CViewCommandRouter::isCommandEnabled(int id) const
{
    // The checks run in the same order as onCommand(): item commands, built-ins, the day-bar
    // buttons, then the current painter.
    if (isItemCommand(id))
        return itemCommandEnabled(id);
    // An empty optional means the id is not built in, so it falls through to the checks below.
    if (const std::optional<bool> builtIn = builtInEnabled(id))
        return *builtIn;
    // Day-bar ids are enabled only while a day-type schedule view is on show; CDayBar then judges
    // each id from the shown day and today's date read from the clock.
    if (CDayBar::movesDayDate(id) || id == CDayBar::kFirstButton || id == CDayBar::kLastButton)
        return m_core.area() == Area::Schedule && SchedView::isDay(m_core.scheduleView())
            && CDayBar::isEnabled(id, m_core.dayDate(), m_core.clock().now().date());
    const IViewArea *painter = m_core.currentPainter();
    // With no current painter the command is disabled.
    return painter && painter->commandEnabled(id);
}

bool CViewCommandRouter::itemCommandEnabled(int id) const
{
    using namespace ViewCommand;
    const int area = m_core.area();
    if (id == Beam && area == Area::Notes)
        return false;
    if (id == Copy && area != Area::Tasks && area != Area::Contacts)
        return false;
    const IViewArea *target = itemTarget();
    if (!target)
        return false;
    // In the schedule the selection is the view core's: nothing selected, nothing to act on.
    if (area == Area::Schedule && m_core.selection().kind == SelectedKind::None)
        return false;
    // Otherwise the target decides; for a task selected in the schedule this is the Tasks area's
    // own rule.
    return target->commandEnabled(id);
}

std::optional<bool> CViewCommandRouter::builtInEnabled(int id) const
{
    using namespace ViewCommand;
    const bool schedule = m_core.area() == Area::Schedule;
    switch (id) {
    case Options:
    case Exit: return true;
    case ViewOptions: // the areas with an options sheet
        return schedule || m_core.area() == Area::Tasks || m_core.area() == Area::Contacts;
    // The view menu is offered only after the first update, and only when it has entries.
    case ViewMenu: return m_core.initialised() && !m_core.viewMenu().entries.isEmpty();
    case Month: return scheduleViewEnabled(SchedView::Month);
    case Week: return scheduleViewEnabled(SchedView::Week);
    case BarWeek: return scheduleViewEnabled(SchedView::BarWeek);
    case Dates: return scheduleViewEnabled(SchedView::Dates);
    case Day: return scheduleViewEnabled(SchedView::Day);
    case Back:
    case Forward:
    case SelectMonth: return schedule;
    // PreviousView needs a remembered schedule view, one other than SchedView::None.
    case PreviousView: return schedule && m_core.previousScheduleView() != SchedView::None;
    case ThisMonth: return schedule && m_core.navigation().isThisMonthEnabled();
    case ShowTree:
    case ShowList: return treeSwitchEnabled(id);
    // Both need area data whose loading is ready.
    case InfraredIn: return m_core.areaData() != nullptr && m_core.dataReady();
    case ManageFilters: return schedule && m_core.areaData() != nullptr && m_core.dataReady();
    default: break;
    }
    if (id >= SortFirst && id <= SortLast)
        return sortEntry(id).enabled;
    if (id == NoFilter || (id >= FilterFirst && id <= FilterLast))
        return filterEnabled(id == NoFilter ? -1 : id - FilterFirst);
    return std::nullopt;
}

bool CViewCommandRouter::filterEnabled(int index) const
{
    // The filter menu belongs to the schedule.
    const IAreaData *data = m_core.areaData();
    // Index -1 (NoFilter) always passes the size test, so it is enabled in the schedule whenever
    // area data exist, even with no named filters. With three names, indices -1 to 2 are enabled
    // and FilterFirst + 3 is not.
    return m_core.area() == Area::Schedule && data && index < int(data->filterNames().size());
}

// The filter holds for this run only: CURFILTER is read at start and not written back.
void CViewCommandRouter::chooseFilter(int index)
{
    // The same rule guards the action, so a disabled filter id sent by a key or a test changes
    // nothing.
    if (!filterEnabled(index))
        return;
    m_core.settings().curFilter = index;
    // Only the schedule's picture is refreshed with the new filter.
    m_core.refresh(RefreshScope::Schedule);
}

// A schedule view is offered once something paints it, and not while it is on show.
bool CViewCommandRouter::scheduleViewEnabled(int view) const
{
    if (m_core.area() != Area::Schedule)
        return false;
    const int shown = m_core.scheduleView();
    // While any day-type view is shown, no day-type view is offered. Any other view is offered
    // once a painter for it is registered.
    if (view == shown || (SchedView::isDay(view) && SchedView::isDay(shown)))
        return false;
    return m_core.scheduleViewPainter(view) != nullptr;
}

// Tree and List switch the tasks or contacts area to the one not on show.
bool CViewCommandRouter::treeSwitchEnabled(int id) const
{
    const int area = m_core.area();
    if ((area != Area::Tasks && area != Area::Contacts) || !m_core.registeredArea(area))
        return false;
    const bool tree = area == Area::Tasks ? m_core.settings().taskTree : m_core.settings().contactTree;
    // ShowTree is enabled while the list is shown and ShowList while the tree is. For example,
    // with taskTree true, ShowTree gives true != true, which is false, and ShowList gives true !=
    // false, which is true.
    return tree != (id == ViewCommand::ShowTree);
}

void CViewCommandRouter::treeSwitch(int id)
{
    // The check is repeated here so that a command sent while disabled is ignored.
    if (!treeSwitchEnabled(id))
        return;
    // Only Tasks or Contacts can be on show here, so the flag written is the one for that area.
    const bool tasks = m_core.area() == Area::Tasks;
    (tasks ? m_core.settings().taskTree : m_core.settings().contactTree) = id == ViewCommand::ShowTree;
    // After the flag changes, the area data rebuild their trees, the frame is told that the view
    // menu changed, and only the switched area's scope is refreshed.
    if (IAreaData *data = m_core.areaData())
        data->treesRebuild();
    m_core.host().viewMenuChanged();
    m_core.refresh(tasks ? RefreshScope::Tasks : RefreshScope::Contacts);
}

CViewCommandRouter::SortEntry CViewCommandRouter::sortEntry(int id) const
{
    const int area = m_core.area();
    const int value = SortOrder::fromCommand(area, id);
    // An id that maps to no order for this area gives an empty entry.
    if (value == SortOrder::None)
        return {};
    const int inForce = area == Area::Tasks ? m_core.taskSort() : m_core.contactSort();
    // Every id that maps to an order is enabled, and the entry also records whether that order is
    // the one in force.
    return {true, value == inForce};
}

// The task order is set again even when unchanged (the views are rebuilt); the contact order
// when it changes, and "Name" always, since it clears the letter filter.
void CViewCommandRouter::sortCommand(int id)
{
    const int area = m_core.area();
    const int value = SortOrder::fromCommand(area, id);
    if (value == SortOrder::None)
        return;
    if (area == Area::Tasks) {
        // The old task order is read before setTaskSort(), so the area data receive both the old
        // and the new order.
        const int old = m_core.taskSort();
        m_core.setTaskSort(value);
        if (IAreaData *data = m_core.areaData())
            data->taskSortChanged(old, value);
        m_core.refresh(RefreshScope::Tasks);
        return;
    }
    const int old = m_core.contactSort();
    // Choosing the contact order already in force returns here with nothing changed, except for
    // Name. Name chosen again while Name is in force is set again, reported to the data as Name to
    // Name, and refreshed.
    if (value == old && value != ContactSort::Name)
        return;
    m_core.setContactSort(value);
    if (IAreaData *data = m_core.areaData())
        data->contactSortChanged(old, value);
    m_core.refresh(RefreshScope::Contacts);
}
