// CSettingsAccess: reads and writes the values of the settings table through a profile store,
// always in the "Settings" section and with the table's defaults.
#pragma once

#include "platform/profilestore.h"
#include "settings/settingstable.h"

class CSettingsAccess
{
public:
    // The stored 32-bit value, or the table's default when absent or unreadable.
    static int readInt(const IProfileStore &store, SettingId id);
    // Any non-zero value is on.
    static bool readFlag(const IProfileStore &store, SettingId id);
    // false when the store could not write; nothing is reported to the user.
    static bool writeInt(IProfileStore &store, SettingId id, int value);
    static bool writeFlag(IProfileStore &store, SettingId id, bool on);
    // Strings by value name (the search history); empty when absent.
    static QString readString(const IProfileStore &store, const QString &name);
    static bool writeString(IProfileStore &store, const QString &name, const QString &value);
};
