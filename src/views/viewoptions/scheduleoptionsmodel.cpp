// CScheduleOptionsModel: loading and applying the schedule's options sheet.
#include "views/viewoptions/scheduleoptionsmodel.h"

#include "settings/refreshscope.h"
#include "settings/scheduleview.h"
#include "settings/settingsaccess.h"
#include "views/areadata.h"
#include "views/viewcore.h"
#include "views/viewhost.h"

#include <utility>

namespace {
using I = SettingId;

// The view's field of a schedule setting (DAYBAR is the frame's and read from the store).
int field(const CViewCore &view, const IProfileStore &store, SettingId id)
{
    // Returns the view's in-memory value as an int, with flags as 0 or 1. The week layout flags
    // come from the view's accessors rather than the settings struct. An id outside the table
    // gives 0.
    const CViewSettings &s = view.settings();
    switch (id) {
    case I::FiveDayWeek: return s.fiveDayWeek;
    case I::BackWeekColor: return s.backWeekColor;
    case I::HorzBarWeek: return view.horzBarWeek();
    case I::JumpWeek: return view.jumpWeek();
    case I::HorzWeek: return view.horzWeek();
    case I::IsoWeek: return s.isoWeek;
    case I::QuickApptEntry: return s.quickApptEntry;
    case I::TaskSched: return s.taskSched;
    case I::DTaskSched: return s.datedTasksOnly;
    case I::BoldMonth: return s.boldMonth;
    case I::DayBarWeek: return s.dayBarWeek;
    case I::MondayStart: return s.mondayStart;
    case I::VgaCalText: return s.vgaCalText;
    case I::MonthTitle: return s.monthTitle;
    case I::ApptOneLine: return s.apptOneLine;
    case I::StatusColors: return s.statusColors;
    case I::ApptStartEnd: return s.apptStartEnd;
    case I::DateFrmt: return s.dateFormat;
    case I::SkipEmpty: return s.skipEmpty;
    case I::ViewAhead: return s.viewAhead;
    case I::DayBar: return CSettingsAccess::readFlag(store, I::DayBar);
    case I::GrayOutPrevious: return s.grayOutPrevious;
    case I::ShowRecurring: return s.showRecurring;
    case I::NoteText: return s.noteText;
    case I::DateItems: return s.dateItems;
    case I::BarStartTime: return s.barStartTime;
    case I::CalBars: return s.calBars;
    case I::BarEndTime: return s.barEndTime;
    case I::WeekendColor: return int(s.weekendColour);
    case I::CalMDayArrow: return s.calMDayArrow;
    default: return 0;
    }
}

// A nonzero value turns a flag on. The date format, view-ahead, bar times and weekend colour keep
// the whole int.
void setField(CViewCore &view, SettingId id, int v)
{
    CViewSettings &s = view.settings();
    const bool on = v != 0;
    switch (id) {
    case I::FiveDayWeek: s.fiveDayWeek = on; break;
    case I::BackWeekColor: s.backWeekColor = on; break;
    case I::HorzBarWeek: view.setHorzBarWeek(on); break;
    case I::JumpWeek: view.setJumpWeek(on); break;
    case I::HorzWeek: view.setHorzWeek(on); break;
    case I::IsoWeek: s.isoWeek = on; break;
    case I::QuickApptEntry: s.quickApptEntry = on; break;
    case I::TaskSched: s.taskSched = on; break;
    case I::DTaskSched: s.datedTasksOnly = on; break;
    case I::BoldMonth: s.boldMonth = on; break;
    case I::DayBarWeek: s.dayBarWeek = on; break;
    case I::MondayStart: s.mondayStart = on; break;
    case I::VgaCalText: s.vgaCalText = on; break;
    case I::MonthTitle: s.monthTitle = on; break;
    case I::ApptOneLine: s.apptOneLine = on; break;
    case I::StatusColors: s.statusColors = on; break;
    case I::ApptStartEnd: s.apptStartEnd = on; break;
    case I::DateFrmt: s.dateFormat = v; break;
    case I::SkipEmpty: s.skipEmpty = on; break;
    case I::ViewAhead: s.viewAhead = v; break;
    case I::GrayOutPrevious: s.grayOutPrevious = on; break;
    case I::ShowRecurring: s.showRecurring = on; break;
    case I::NoteText: s.noteText = on; break;
    case I::DateItems: s.dateItems = on; break;
    case I::BarStartTime: s.barStartTime = v; break;
    case I::CalBars: s.calBars = on; break;
    case I::BarEndTime: s.barEndTime = v; break;
    case I::WeekendColor: s.weekendColour = KColor(v); break;
    case I::CalMDayArrow: s.calMDayArrow = on; break;
    default: break; // DAYBAR: the frame's
    }
}

void runFollowUp(CViewCore &view, ScheduleFollowUp followUp, const CScheduleOptionsValues &page)
{
    // Area data may be absent; then the reload follow-ups are skipped, while the others still run.
    IAreaData *data = view.areaData();
    switch (followUp) {
    case ScheduleFollowUp::DayBarWeekStart: view.host().weekStartChanged(); break;
    // The fonts are made again because the time column width is measured from a sample that
    // APPTSTARTEND chooses.
    case ScheduleFollowUp::MeasureTimeColumn: view.createFonts(); break;
    case ScheduleFollowUp::FrameDayBar:
        // The bar is shown at once only when the view on show passes SchedView::isDay.
        view.host().dayBarChanged(page.value(I::DayBar) != 0, SchedView::isDay(view.scheduleView()));
        break;
    case ScheduleFollowUp::ReloadAppointments:
        if (data)
            data->reloadAppointments();
        break;
    case ScheduleFollowUp::ReloadContacts:
        if (data)
            data->reloadContacts();
        break;
    case ScheduleFollowUp::None: break;
    }
}
} // namespace

CScheduleOptionsValues CScheduleOptionsModel::fromView(const CViewCore &view, const IProfileStore &store)
{
    CScheduleOptionsValues values;
    // Every table row gets its value, in table order, so the result covers every id that apply()
    // compares.
    for (const CScheduleOptionsRules::Row &row : CScheduleOptionsRules::rows())
        values.set(row.id, field(view, store, row.id));
    return values;
}

CScheduleOptionsModel::Page CScheduleOptionsModel::openingPage(int scheduleView)
{
    // Week and Bar Week open on WeekAll, Month opens on WeekMonth, and every other view opens on
    // DayDates.
    if (scheduleView == SchedView::Week || scheduleView == SchedView::BarWeek)
        return WeekAll;
    if (scheduleView == SchedView::Month)
        return WeekMonth;
    return DayDates;
}

// For example, start 18 and end 8 become 8 and 18 and give Swapped; 9 and 9 stay as they are and
// give Equal.
CScheduleOptionsModel::BarHours CScheduleOptionsModel::checkBarHours(int &start, int &end)
{
    if (start == end)
        return BarHours::Equal;
    if (end > start)
        return BarHours::Valid;
    std::swap(start, end);
    return BarHours::Swapped;
}

CScheduleOptionsPlan CScheduleOptionsModel::apply(CViewCore &view, const CScheduleOptionsValues &page)
{
    IProfileStore &store = view.store();
    // The values before OK are read before any write, so the plan compares the old state with the
    // page.
    const CScheduleOptionsValues before = fromView(view, store);
    const CScheduleOptionsPlan plan = CScheduleOptionsRules::plan(before, page, view.scheduleView());
    // The written list also holds rows that are always written, so JumpWeek is stored even when
    // unchanged.
    for (SettingId id : plan.written) {
        if (id == I::DayBar)
            continue; // the frame stores and writes its bar flag (a follow-up)
        // Each field is set before it is written, so the view and the store hold the same value.
        setField(view, id, page.value(id));
        CSettingsAccess::writeInt(store, id, page.value(id));
    }
    // This runs when any value differs, even when only DAYBAR changed.
    if (before != page)
        view.settingsChanged(); // the appointment load and the views take the new values first
    // The follow-ups run after settingsChanged, in the plan's order: the table order of each one's
    // first changed row.
    for (ScheduleFollowUp followUp : plan.followUps)
        runFollowUp(view, followUp, page);
    // The area menus are rebuilt on every OK, even when nothing changed.
    view.host().areaMenusChanged();
    if (plan.redraw)
        view.refresh(RefreshScope::Schedule);
    return plan;
}
