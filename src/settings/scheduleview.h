// The schedule's sub-views: SCHEDVIEW stores the number, the view menu and the appointment
// load switch on it.
#pragma once

namespace SchedView {
constexpr int None = -1; // no view to go back to
constexpr int Month = 0;
constexpr int Week = 1;
constexpr int BarWeek = 2;
constexpr int Dates = 3;
constexpr int DayFromOther = 4; // Day reached from another view (Previous View returns)
constexpr int Day = 5;
constexpr int Last = Day;

constexpr bool isDay(int view)
{
    return view == Day || view == DayFromOther;
}
} // namespace SchedView
