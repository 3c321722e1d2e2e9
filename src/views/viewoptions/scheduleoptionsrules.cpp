// CScheduleOptionsRules: the after-OK table of the schedule's options sheet.
#include "views/viewoptions/scheduleoptionsrules.h"

#include "settings/scheduleview.h"

namespace {
using I = SettingId;
using F = ScheduleFollowUp;

// Sets bit v for each view number v; view numbers must be below 8 to fit in the byte.
constexpr std::uint8_t views(std::initializer_list<int> list)
{
    std::uint8_t bits = 0;
    for (int v : list)
        bits |= std::uint8_t(1u << v);
    return bits;
}
constexpr std::uint8_t kNone = 0;
// All bits set: a change redraws whatever schedule view is on show.
constexpr std::uint8_t kAny = 0xFF;
constexpr std::uint8_t kListViews = views({SchedView::Dates, SchedView::DayFromOther, SchedView::Day});
constexpr std::uint8_t kDayViews = views({SchedView::DayFromOther, SchedView::Day});

// Each row holds the setting, whether OK always writes it, the views it redraws when it changes,
// and its follow-up. The row's position is the setting's slot in CScheduleOptionsValues.
constexpr CScheduleOptionsRules::Row kRows[] = {
    {I::FiveDayWeek, false, views({SchedView::Week, SchedView::BarWeek}), F::None},
    {I::BackWeekColor, false, views({SchedView::Week}), F::None},
    {I::HorzBarWeek, false, views({SchedView::BarWeek}), F::None},
    {I::JumpWeek, true, kNone, F::None},
    {I::HorzWeek, false, views({SchedView::Week}), F::None},
    {I::IsoWeek, false, views({SchedView::Week}) | kListViews, F::None},
    {I::QuickApptEntry, false, kNone, F::None},
    {I::TaskSched, false, kAny, F::None},
    {I::DTaskSched, false, kAny, F::None},
    {I::BoldMonth, false, views({SchedView::Month}), F::None},
    {I::DayBarWeek, false, views({SchedView::Week}), F::None},
    {I::MondayStart, false, views({SchedView::Month}), F::DayBarWeekStart},
    {I::VgaCalText, false, views({SchedView::Month}), F::None},
    {I::MonthTitle, false, views({SchedView::Month, SchedView::BarWeek}), F::None},
    {I::ApptOneLine, false, kListViews, F::None},
    {I::StatusColors, false, views({SchedView::Week}) | kListViews, F::None},
    {I::ApptStartEnd, false, kListViews, F::MeasureTimeColumn},
    {I::DateFrmt, false, views({SchedView::Week}) | kListViews, F::None},
    {I::SkipEmpty, false, views({SchedView::Dates}), F::None},
    {I::ViewAhead, false, views({SchedView::Dates}), F::None},
    {I::DayBar, false, kDayViews, F::FrameDayBar},
    {I::GrayOutPrevious, false, views({SchedView::Week}) | kListViews, F::None},
    {I::ShowRecurring, false, kAny, F::ReloadAppointments},
    {I::NoteText, false, kListViews, F::ReloadAppointments},
    {I::DateItems, false, kAny, F::ReloadContacts},
    {I::BarStartTime, false, views({SchedView::Month, SchedView::BarWeek}), F::None},
    {I::CalBars, false, views({SchedView::Month}), F::None},
    {I::BarEndTime, false, views({SchedView::Month, SchedView::BarWeek}), F::None},
    {I::WeekendColor, false, views({SchedView::Month, SchedView::Week, SchedView::BarWeek}), F::None},
    {I::CalMDayArrow, false, views({SchedView::Month}), F::None},
};
// The table must have exactly one row per value slot, or indexOf would point past the stored
// values.
static_assert(std::size(kRows) == CScheduleOptionsValues::kCount);

// Some follow-ups run only for the new value: the note text reloads when it is now on and all
// instances are not shown (those reload anyway); the contacts reload when the dates are now on.
bool followUpWanted(const CScheduleOptionsRules::Row &row, const CScheduleOptionsValues &after)
{
    // For example, turning NoteText on while ShowRecurring is 0 reloads the appointments. Turning
    // it off does nothing.
    if (row.id == I::NoteText)
        return after.value(I::NoteText) != 0 && after.value(I::ShowRecurring) == 0;
    if (row.id == I::DateItems)
        return after.value(I::DateItems) != 0;
    return row.followUp != F::None;
}
} // namespace

int CScheduleOptionsValues::value(SettingId id) const
{
    const int i = CScheduleOptionsRules::indexOf(id);
    // An id that is not in the table reads as 0.
    return i < 0 ? 0 : m_values[std::size_t(i)];
}

void CScheduleOptionsValues::set(SettingId id, int value)
{
    const int i = CScheduleOptionsRules::indexOf(id);
    // An id that is not in the table is ignored.
    if (i >= 0)
        m_values[std::size_t(i)] = value;
}

std::span<const CScheduleOptionsRules::Row> CScheduleOptionsRules::rows()
{
    return kRows;
}

int CScheduleOptionsRules::indexOf(SettingId id)
{
    // A linear search over the table; the index is the row's position.
    for (std::size_t i = 0; i < std::size(kRows); ++i)
        if (kRows[i].id == id)
            return int(i);
    return -1;
}

CScheduleOptionsPlan CScheduleOptionsRules::plan(const CScheduleOptionsValues &before,
                                                 const CScheduleOptionsValues &after, int scheduleView)
{
    CScheduleOptionsPlan plan;
    // A view number outside 0..Last gives an empty mask, so no row asks for a redraw, not even the
    // kAny rows.
    const std::uint8_t shown = scheduleView >= 0 && scheduleView <= SchedView::Last
        ? std::uint8_t(1u << scheduleView) : 0;
    for (const Row &row : kRows) {
        const bool changed = before.value(row.id) != after.value(row.id);
        // Rows marked always written, such as JumpWeek, are listed even when unchanged. Only
        // changed rows go on to redraw and follow-ups.
        if (changed || row.alwaysWritten)
            plan.written.append(row.id);
        if (!changed)
            continue;
        // For example, changing IsoWeek while a Day view is on show sets redraw, because the Day
        // views are part of kListViews.
        if (row.redrawViews & shown)
            plan.redraw = true;
        // Each follow-up is listed once. ShowRecurring and NoteText changing together give a
        // single ReloadAppointments.
        if (followUpWanted(row, after) && !plan.followUps.contains(row.followUp))
            plan.followUps.append(row.followUp);
    }
    return plan;
}
