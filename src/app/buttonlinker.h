// CButtonLinker: points the device's calendar and contacts hardware buttons at the launcher
// shortcuts, by writing the unnamed default value of their keys under HKEY_LOCAL_MACHINE.
#pragma once

#include <QString>

class IRegistry;
class IUi;

class CButtonLinker
{
public:
    static const QString &calendarKey();
    static const QString &contactsKey();
    static const QString &calendarShortcut();
    static const QString &contactsShortcut();

    // A missing key is left alone silently; a failed write shows "Registry Error - Unable to
    // Register". true when the value was written.
    static bool linkCalendarButton(IRegistry &registry, IUi &ui);
    static bool linkContactsButton(IRegistry &registry, IUi &ui);

private:
    static bool link(IRegistry &registry, IUi &ui, const QString &key, const QString &shortcut);
};
