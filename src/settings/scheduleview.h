// The schedule's sub-views: SCHEDVIEW stores the number, the view menu and the appointment
// load switch on it. DayFromOther is the Day reached from another view (Previous View
// returns); None is "no view to go back to".
#pragma once

namespace SchedView {
constexpr int None = -1;
constexpr int Month = 0, Week = 1, BarWeek = 2, Dates = 3, DayFromOther = 4, Day = 5;
constexpr int Last = Day;

constexpr bool isDay(int view)
{
    return view == Day || view == DayFromOther;
}
} // namespace SchedView
