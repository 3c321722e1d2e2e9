// CStoredViewState: answers from the settings store.
#include "app/storedviewstate.h"

#include "settings/areasettings.h"
#include "settings/settingsaccess.h"
#include "views/viewcommands.h"

using namespace ViewCommand;

// Maps a stored sort order to its Sort By command id; 0 means no command, and callers such as
// sortMark pass it on unchanged.
int CStoredViewState::sortCommand(int area, int order)
{
    // Tasks: orders 0 to 4 and 6 have a command. Order 5 and anything else fall to the default, so
    // 5 gives 0, not a neighbouring command.
    if (area == 1) {
        switch (order) {
        case 0: return SortName;
        case 1: return SortPriority;
        case 2: return SortCategory;
        case 3: return SortSensitivity;
        case 4: return SortCompleted;
        case 6: return SortDueDate;
        default: return 0;
        }
    }
    // Contacts know only orders 0 to 2, e.g. a stored 1 becomes SortCompany.
    if (area == 2) {
        switch (order) {
        case 0: return SortName;
        case 1: return SortCompany;
        case 2: return SortCategory;
        default: return 0;
        }
    }
    return 0;
}

int CStoredViewState::scheduleView() const
{
    // The stored SCHEDVIEW number is not used as is; CAreaSettings::schedViewFromStored turns it
    // into the schedule view value the frame works with.
    return CAreaSettings::schedViewFromStored(CSettingsAccess::readInt(m_store, SettingId::SchedView));
}

int CStoredViewState::currentFilter() const
{
    return CSettingsAccess::readInt(m_store, SettingId::CurFilter);
}

// Reads the area's own setting (TaskSort or CtsSort) and passes it through sortCommand, so an
// out-of-range stored order gives 0 rather than a wrong command.
int CStoredViewState::sortMark(int area) const
{
    if (area == 1)
        return sortCommand(1, CSettingsAccess::readInt(m_store, SettingId::TaskSort));
    if (area == 2)
        return sortCommand(2, CSettingsAccess::readInt(m_store, SettingId::CtsSort));
    return 0;
}

bool CStoredViewState::viewMenuText() const
{
    return CSettingsAccess::readFlag(m_store, SettingId::ViewMenuText);
}

bool CStoredViewState::horzWeek() const
{
    return CSettingsAccess::readFlag(m_store, SettingId::HorzWeek);
}

bool CStoredViewState::horzBarWeek() const
{
    return CSettingsAccess::readFlag(m_store, SettingId::HorzBarWeek);
}

// Only Tasks (1) and Contacts (2) have a stored tree flag; every other area reports no tree.
bool CStoredViewState::treeVisible(int area) const
{
    if (area == 1)
        return CSettingsAccess::readFlag(m_store, SettingId::TaskTree);
    if (area == 2)
        return CSettingsAccess::readFlag(m_store, SettingId::ContactTree);
    return false;
}
