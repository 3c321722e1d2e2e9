// CScheduleOptionsModel: the schedule's options sheet against the view: its values from the
// view's fields (DAYBAR, the frame's, as stored), the page it opens on, the check of the bar
// hours, and the application of CScheduleOptionsRules on OK.
#pragma once

#include "views/viewoptions/scheduleoptionsrules.h"

class CViewCore;
class IProfileStore;

class CScheduleOptionsModel
{
public:
    enum Page { DayDates, WeekMonth, WeekAll };
    enum class BarHours { Valid, Swapped, Equal };

    static CScheduleOptionsValues fromView(const CViewCore &view, const IProfileStore &store);
    static Page openingPage(int scheduleView);
    // An end before the start swaps the two; equal hours are refused.
    static BarHours checkBarHours(int &start, int &end);
    // Stores, writes and follows up what changed; a refresh of the schedule when the view on
    // show depends on it. Returns the plan that was carried out.
    static CScheduleOptionsPlan apply(CViewCore &view, const CScheduleOptionsValues &page);
};
