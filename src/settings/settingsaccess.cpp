// Settings reads and writes in the "Settings" section with the table's defaults.
#include "settings/settingsaccess.h"

// The table supplies both the value name and the fallback, so an absent FONTHEIGHT reads as 11 and
// an absent CURFILTER as -1.
int CSettingsAccess::readInt(const IProfileStore &store, SettingId id)
{
    return store.readInt(kSettingsSection, CSettingsTable::name(id), CSettingsTable::defaultValue(id));
}

// This goes through readInt, so an absent flag takes the table default: an absent DAYBAR reads as
// on (1), and a stored 2 or -1 is also on.
bool CSettingsAccess::readFlag(const IProfileStore &store, SettingId id)
{
    return readInt(store, id) != 0;
}

bool CSettingsAccess::writeInt(IProfileStore &store, SettingId id, int value)
{
    return store.writeInt(kSettingsSection, CSettingsTable::name(id), value);
}

// Writing exactly 1 or 0 keeps the stored value inside the range the table's integer defaults use.
bool CSettingsAccess::writeFlag(IProfileStore &store, SettingId id, bool on)
{
    return writeInt(store, id, on ? 1 : 0);
}

// String values have no table row lookup here: the name is passed as given, without being checked
// against the table.
QString CSettingsAccess::readString(const IProfileStore &store, const QString &name)
{
    return store.readString(kSettingsSection, name, QString());
}

bool CSettingsAccess::writeString(IProfileStore &store, const QString &name, const QString &value)
{
    return store.writeString(kSettingsSection, name, value);
}
