// View settings load: the view's fields filled from the store in their fixed order.
#include "settings/viewsettings.h"

#include "settings/areasettings.h"
#include "settings/settingsaccess.h"

#include <array>

namespace {

using I = SettingId;
// This is the sequence load() reads first, and loadOrder() exposes it. Every identifier here needs
// a case in assign(). Settings in neither this list nor kStoreValues, such as TASKSORT or
// BOTTOMTABS, are never read into CViewSettings.
constexpr std::array kOrder{
    I::ViewType, I::MyDocs, I::DateItems, I::ContactTree, I::TaskTree, I::FiveDayWeek,
    I::Hour24Fmt, I::DoBackHighlight, I::BarStartTime, I::BarEndTime, I::DayBarWeek,
    I::ViewAhead, I::RemoveBack, I::ExpandTrees, I::TitlePrimary, I::TitleSecond, I::ThinBar,
    I::Gradient, I::HorzGradient, I::MonthTitle, I::HidePrivate, I::HideCompleted,
    I::HideEmptyCat, I::ShowCat, I::ShowNote, I::ColorCtgy, I::ApptStartEnd, I::StatusColors,
    I::BackHighlight, I::ViewMenuText, I::ClearType, I::FontHeight, I::SearchAppts,
    I::SearchTasks, I::SearchCts, I::HideTabs, I::CurFilter};

// These values are read by load() after kOrder and again alone by readStoreValues(). None of them
// also appear in kOrder, so a full refresh rereads only these.
constexpr std::array kStoreValues{
    I::SkipEmpty, I::ApptOneLine, I::NoteText, I::ShowRecurring, I::GrayOutPrevious, I::DateFrmt,
    I::IsoWeek, I::TaskSched, I::DTaskSched, I::QuickApptEntry, I::MondayStart, I::RedDueTask,
    I::CrossOutTask, I::CalBars, I::CalMDayArrow, I::BoldMonth, I::VgaCalText, I::BackWeekColor,
    I::WeekendColor};

// The raw integer is kept for counts, hours, the font height, the filter and the date format.
// Boolean fields use `on`, so any non-zero value is true. Colours reinterpret the integer as a
// KColor.
void assign(CViewSettings &s, SettingId id, int v)
{
    const bool on = v != 0;
    switch (id) {
    // VIEWTYPE is mapped through areaFromStored rather than copied.
    case I::ViewType: s.viewType = CAreaSettings::areaFromStored(v); break;
    case I::MyDocs: s.myDocs = v; break;
    case I::DateItems: s.dateItems = on; break;
    case I::ContactTree: s.contactTree = on; break;
    case I::TaskTree: s.taskTree = on; break;
    case I::FiveDayWeek: s.fiveDayWeek = on; break;
    case I::Hour24Fmt: s.hour24 = on; break;
    case I::DoBackHighlight: s.doBackHighlight = on; break;
    case I::BarStartTime: s.barStartTime = v; break;
    case I::BarEndTime: s.barEndTime = v; break;
    case I::DayBarWeek: s.dayBarWeek = on; break;
    case I::ViewAhead: s.viewAhead = v; break;
    case I::RemoveBack: s.removeBack = v; break;
    case I::ExpandTrees: s.expandTrees = on; break;
    case I::TitlePrimary: s.titlePrimary = KColor(v); break;
    case I::TitleSecond: s.titleSecond = KColor(v); break;
    case I::ThinBar: s.thinBar = on; break;
    case I::Gradient: s.gradient = on; break;
    case I::HorzGradient: s.horzGradient = on; break;
    case I::MonthTitle: s.monthTitle = on; break;
    case I::HidePrivate: s.hidePrivate = on; break;
    case I::HideCompleted: s.hideCompleted = on; break;
    case I::HideEmptyCat: s.hideEmptyCat = on; break;
    case I::ShowCat: s.showCat = on; break;
    case I::ShowNote: s.showNote = on; break;
    case I::ColorCtgy: s.colorCtgy = on; break;
    case I::ApptStartEnd: s.apptStartEnd = on; break;
    case I::StatusColors: s.statusColors = on; break;
    case I::BackHighlight: s.backHighlight = KColor(v); break;
    case I::ViewMenuText: s.viewMenuText = on; break;
    case I::ClearType: s.clearType = on; break;
    case I::FontHeight: s.fontHeight = v; break;
    case I::SearchAppts: s.searchAppts = on; break;
    case I::SearchTasks: s.searchTasks = on; break;
    case I::SearchCts: s.searchCts = on; break;
    case I::HideTabs: s.hideTabs = on; break;
    // The stored value is kept as is. The table default -1 means no filter.
    case I::CurFilter: s.curFilter = v; break;
    case I::SkipEmpty: s.skipEmpty = on; break;
    case I::ApptOneLine: s.apptOneLine = on; break;
    case I::NoteText: s.noteText = on; break;
    case I::ShowRecurring: s.showRecurring = on; break;
    case I::GrayOutPrevious: s.grayOutPrevious = on; break;
    // Any stored number passes through unchecked; a stored 7 becomes dateFormat 7.
    case I::DateFrmt: s.dateFormat = v; break;
    case I::IsoWeek: s.isoWeek = on; break;
    case I::TaskSched: s.taskSched = on; break;
    // The stored name DTASKSCHED lands in a field named datedTasksOnly.
    case I::DTaskSched: s.datedTasksOnly = on; break;
    case I::QuickApptEntry: s.quickApptEntry = on; break;
    case I::MondayStart: s.mondayStart = on; break;
    case I::RedDueTask: s.redDueTask = on; break;
    case I::CrossOutTask: s.crossOutTask = on; break;
    case I::CalBars: s.calBars = on; break;
    case I::CalMDayArrow: s.calMDayArrow = on; break;
    case I::BoldMonth: s.boldMonth = on; break;
    case I::VgaCalText: s.vgaCalText = on; break;
    case I::BackWeekColor: s.backWeekColor = on; break;
    case I::WeekendColor: s.weekendColour = KColor(v); break;
    // An identifier listed in kOrder or kStoreValues without a case here trips the assert in debug
    // builds. Otherwise the field silently keeps its default.
    default: Q_ASSERT(false); break;
    }
}

} // namespace

std::span<const SettingId> CViewSettings::loadOrder()
{
    return kOrder;
}

// The struct's member defaults equal the table defaults, so an empty store yields the same values
// as a default-constructed CViewSettings.
CViewSettings CViewSettings::load(const IProfileStore &store)
{
    CViewSettings s;
    for (SettingId id : kOrder)
        assign(s, id, CSettingsAccess::readInt(store, id));
    // The store-only values are read last, after every kOrder value has been assigned.
    s.readStoreValues(store);
    return s;
}

// Only the kStoreValues fields are overwritten in place. All other fields keep whatever they held
// before.
void CViewSettings::readStoreValues(const IProfileStore &store)
{
    for (SettingId id : kStoreValues)
        assign(*this, id, CSettingsAccess::readInt(store, id));
}
