// CButtonLinker: points the device's calendar and contacts hardware buttons at the launcher
// shortcuts, by writing the unnamed default value of their keys under HKEY_LOCAL_MACHINE.
#pragma once

#include <QString>

class IUi;

class CButtonLinker
{
public:
    // The registry adapter as the linker needs it: open an existing key and set its default.
    class IKeys
    {
    public:
        virtual ~IKeys() = default;
        virtual bool keyExists(const QString &machineKey) const = 0;
        // false when the write failed.
        virtual bool setDefaultValue(const QString &machineKey, const QString &value) = 0;
    };

    static const QString &calendarKey();
    static const QString &contactsKey();
    static const QString &calendarShortcut();
    static const QString &contactsShortcut();

    // A missing key is left alone silently; a failed write shows "Registry Error - Unable to
    // Register". true when the value was written.
    static bool linkCalendarButton(IKeys &keys, IUi &ui);
    static bool linkContactsButton(IKeys &keys, IUi &ui);

private:
    static bool link(IKeys &keys, IUi &ui, const QString &key, const QString &shortcut);
};
