// VIEWTYPE and SCHEDVIEW read with their corrections, written with the exit rule.
#include "settings/areasettings.h"

#include "settings/area.h"
#include "settings/scheduleview.h"
#include "settings/settingsaccess.h"

int CAreaSettings::areaFromStored(int stored)
{
    // Example: 6 (search results) and -1 both come back as 0 (Schedule).
    return (stored >= Area::Schedule && stored < Area::TabCount) ? stored : Area::Schedule;
}

int CAreaSettings::readViewType(IProfileStore &store)
{
    const int stored = CSettingsAccess::readInt(store, SettingId::ViewType);
    const int area = areaFromStored(stored);
    // Writing the correction at once means the bad value is not met again; the write's result is
    // not checked.
    if (area != stored)
        CSettingsAccess::writeInt(store, SettingId::ViewType, area);
    return area;
}

bool CAreaSettings::writeViewType(IProfileStore &store, int area)
{
    return CSettingsAccess::writeInt(store, SettingId::ViewType, area);
}

int CAreaSettings::schedViewFromStored(int stored)
{
    // 4 (Day reached from another view) is inside 0 to 5, so it passes unchanged when read.
    return (stored >= SchedView::Month && stored <= SchedView::Last) ? stored : SchedView::Month;
}

int CAreaSettings::readSchedView(IProfileStore &store)
{
    const int stored = CSettingsAccess::readInt(store, SettingId::SchedView);
    const int view = schedViewFromStored(stored);
    if (view != stored)
        CSettingsAccess::writeInt(store, SettingId::SchedView, view);
    return view;
}

int CAreaSettings::schedViewToStore(int view)
{
    // Example: 4 is stored as 5, and every other view is stored as it is.
    return view == SchedView::DayFromOther ? SchedView::Day : view;
}

bool CAreaSettings::writeSchedView(IProfileStore &store, int view)
{
    return CSettingsAccess::writeInt(store, SettingId::SchedView, schedViewToStore(view));
}
