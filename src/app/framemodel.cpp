// CFrameModel: area choice and bar rules of the main frame.
#include "app/framemodel.h"

#include "settings/area.h"
#include "settings/areasettings.h"
#include "settings/scheduleview.h"
#include "settings/settingsaccess.h"

// A negative `startArea` means none was given, so the last area is read from VIEWTYPE. A given
// area is written at once so the next plain start reopens it.
int CFrameModel::create(int startArea)
{
    int area = startArea;
    if (startArea < 0)
        area = CAreaSettings::readViewType(m_store);
    else
        CAreaSettings::writeViewType(m_store, area);
    // These reads replace the in-memory defaults, including the day bar's default of true.
    m_bottomTabs = CSettingsAccess::readFlag(m_store, SettingId::BottomTabs);
    m_hideTabs = CSettingsAccess::readFlag(m_store, SettingId::HideTabs);
    m_quickTaskBar = CSettingsAccess::readFlag(m_store, SettingId::QuickTaskBar);
    m_letterBar = CSettingsAccess::readFlag(m_store, SettingId::AbcBar);
    m_typeSearchBar = CSettingsAccess::readFlag(m_store, SettingId::CtsTypeBar);
    m_dayBar = CSettingsAccess::readFlag(m_store, SettingId::DayBar);
    m_mondayStart = CSettingsAccess::readFlag(m_store, SettingId::MondayStart);
    return area;
}

void CFrameModel::areaChosen(int area)
{
    CAreaSettings::writeViewType(m_store, area);
}

// Each bar needs both its own area and its flag. For example, Contacts with the letter bar on and
// the type bar off gives only `letter`. The day bar also needs a Day schedule view.
CFrameModel::Bars CFrameModel::barsFor(int area, int schedView) const
{
    Bars bars;
    bars.quickTask = area == Area::Tasks && m_quickTaskBar;
    bars.letter = area == Area::Contacts && m_letterBar;
    bars.typeSearch = area == Area::Contacts && m_typeSearchBar;
    bars.day = area == Area::Schedule && m_dayBar && SchedView::isDay(schedView);
    return bars;
}

// The memory copy and the store change together, so the next `barsFor` and the next start both see
// the new value.
void CFrameModel::setQuickTaskBar(bool on)
{
    m_quickTaskBar = on;
    CSettingsAccess::writeFlag(m_store, SettingId::QuickTaskBar, on);
}

void CFrameModel::setLetterBar(bool on)
{
    m_letterBar = on;
    CSettingsAccess::writeFlag(m_store, SettingId::AbcBar, on);
}

void CFrameModel::setTypeSearchBar(bool on)
{
    m_typeSearchBar = on;
    CSettingsAccess::writeFlag(m_store, SettingId::CtsTypeBar, on);
}

void CFrameModel::setDayBar(bool on)
{
    m_dayBar = on;
    CSettingsAccess::writeFlag(m_store, SettingId::DayBar, on);
}

// MONDAYSTART is the only flag re-read after `create`.
void CFrameModel::reloadWeekStart()
{
    m_mondayStart = CSettingsAccess::readFlag(m_store, SettingId::MondayStart);
}
