// CDatesOptions: reading the Dates and Day views' settings.
#include "views/dates/datesoptions.h"

#include "platform/dateformat.h"
#include "platform/profilestore.h"
#include "settings/settingstable.h"
#include "settings/viewsettings.h"

namespace {
// Reads one integer from the settings section under the table's name for the id, falling back to
// the table's default for that id when the store holds no value.
int readSetting(const IProfileStore &store, SettingId id)
{
    return store.readInt(kSettingsSection, CSettingsTable::name(id), CSettingsTable::defaultValue(id));
}
} // namespace

// The drawing fields come from the view settings already loaded; the rest are read straight from
// the store, and each flag is true for any nonzero stored value.
CDatesOptions CDatesOptions::read(const IProfileStore &store, const CViewSettings &view)
{
    CDatesOptions o;
    o.viewAhead = view.viewAhead;
    o.apptStartEnd = view.apptStartEnd;
    o.dateItems = view.dateItems;
    o.thinBar = view.thinBar;
    o.gradient = view.gradient;
    o.horzGradient = view.horzGradient;
    o.doBackHighlight = view.doBackHighlight;
    o.backHighlight = view.backHighlight;
    o.statusColors = view.statusColors;
    o.colorCategory = view.colorCtgy;
    o.showNote = view.showNote;
    o.showCategory = view.showCat;
    o.hidePrivate = view.hidePrivate;
    o.hour24 = view.hour24;
    o.titlePrimary = view.titlePrimary;
    o.titleSecond = view.titleSecond;

    o.skipEmpty = readSetting(store, SettingId::SkipEmpty) != 0;
    o.apptOneLine = readSetting(store, SettingId::ApptOneLine) != 0;
    o.noteText = readSetting(store, SettingId::NoteText) != 0;
    o.grayOutPrevious = readSetting(store, SettingId::GrayOutPrevious) != 0;
    o.dateFormat = readSetting(store, SettingId::DateFrmt);
    // Reading has a side effect: each call to read resets the format CDateFormat uses everywhere,
    // not only in these views.
    CDateFormat::setUserStyle(o.dateFormat); // dialogs show dates as the views do
    o.isoWeek = readSetting(store, SettingId::IsoWeek) != 0;
    o.taskSched = readSetting(store, SettingId::TaskSched) != 0;
    o.datedTasksOnly = readSetting(store, SettingId::DTaskSched) != 0;
    o.quickApptEntry = readSetting(store, SettingId::QuickApptEntry) != 0;
    o.mondayStart = readSetting(store, SettingId::MondayStart) != 0;
    return o;
}
