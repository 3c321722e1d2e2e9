// CButtonLinker: hardware button keys.
#include "app/buttonlinker.h"

#include "platform/ui.h"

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

bool CButtonLinker::linkCalendarButton(IKeys &keys, IUi &ui)
{
    return link(keys, ui, calendarKey(), calendarShortcut());
}

bool CButtonLinker::linkContactsButton(IKeys &keys, IUi &ui)
{
    return link(keys, ui, contactsKey(), contactsShortcut());
}

bool CButtonLinker::link(IKeys &keys, IUi &ui, const QString &key, const QString &shortcut)
{
    if (!keys.keyExists(key))
        return false;
    if (!keys.setDefaultValue(key, shortcut)) {
        ui.message(QStringLiteral("Registry Error - Unable to Register"), kProgramTitle);
        return false;
    }
    return true;
}
