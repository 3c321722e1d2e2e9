// CButtonLinker: hardware button keys.
#include "app/buttonlinker.h"

#include "platform/registry.h"
#include "platform/ui.h"

// Each string is a function-local static built once on first call and returned by reference, so
// callers may keep the reference.
const QString &CButtonLinker::calendarKey()
{
    static const QString k = QStringLiteral("Software\\Microsoft\\Shell\\Keys\\40C1");
    return k;
}

const QString &CButtonLinker::contactsKey()
{
    static const QString k = QStringLiteral("Software\\Microsoft\\Shell\\Keys\\40C2");
    return k;
}

const QString &CButtonLinker::calendarShortcut()
{
    static const QString s = QStringLiteral("\\Windows\\Start Menu\\Programs\\KP-Extra\\KP Schedule.lnk");
    return s;
}

const QString &CButtonLinker::contactsShortcut()
{
    static const QString s = QStringLiteral("\\Windows\\Start Menu\\Programs\\KP-Extra\\KP Contacts.lnk");
    return s;
}

bool CButtonLinker::linkCalendarButton(IRegistry &registry, IUi &ui)
{
    return link(registry, ui, calendarKey(), calendarShortcut());
}

bool CButtonLinker::linkContactsButton(IRegistry &registry, IUi &ui)
{
    return link(registry, ui, contactsKey(), contactsShortcut());
}

// openKey only opens an existing key; if the key is absent, false is returned with no message. The
// empty name addresses the key's default value. The key is closed whether or not the write worked,
// before any message is shown.
bool CButtonLinker::link(IRegistry &registry, IUi &ui, const QString &key, const QString &shortcut)
{
    std::optional<RegistryKey> opened = registry.openKey(RegistryRoot::LocalMachine, key);
    if (!opened)
        return false;
    const bool written = registry.setString(*opened, QString(), shortcut);
    registry.closeKey(*opened);
    if (!written)
        ui.message(QStringLiteral("Registry Error - Unable to Register"), kProgramTitle);
    return written;
}
