// Hardware button keys under HKEY_LOCAL_MACHINE pointed at the launcher shortcuts.
#include "app/buttonlinker.h"
#include "platform/qt/iniregistry.h"
#include "platform/scriptedui.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// With no button key present, linking returns false, creates no key and shows no message, so the
// linker only writes into keys that already exist.
TEST(ButtonLinker, MissingKeyIsLeftAlone)
{
    QTemporaryDir dir;
    CIniRegistry registry(dir.path());
    CScriptedUi ui;
    EXPECT_FALSE(CButtonLinker::linkCalendarButton(registry, ui));
    EXPECT_FALSE(registry.openKey(RegistryRoot::LocalMachine, CButtonLinker::calendarKey()));
    EXPECT_TRUE(ui.messages().isEmpty());
}

// Both keys are created first so the linker has somewhere to write. Afterwards each key's default
// value, read with an empty value name, must hold the path of its launcher shortcut, and no
// message may be shown.
TEST(ButtonLinker, ExistingKeysGetTheShortcuts)
{
    QTemporaryDir dir;
    CIniRegistry registry(dir.path());
    ASSERT_TRUE(registry.createKey(RegistryRoot::LocalMachine, "Software\\Microsoft\\Shell\\Keys\\40C1"));
    ASSERT_TRUE(registry.createKey(RegistryRoot::LocalMachine, "Software\\Microsoft\\Shell\\Keys\\40C2"));
    CScriptedUi ui;
    EXPECT_TRUE(CButtonLinker::linkCalendarButton(registry, ui));
    EXPECT_TRUE(CButtonLinker::linkContactsButton(registry, ui));
    const auto calendar = registry.openKey(RegistryRoot::LocalMachine, CButtonLinker::calendarKey());
    const auto contacts = registry.openKey(RegistryRoot::LocalMachine, CButtonLinker::contactsKey());
    ASSERT_TRUE(calendar && contacts);
    EXPECT_EQ(registry.queryString(*calendar, QString()),
              QString("\\Windows\\Start Menu\\Programs\\KP-Extra\\KP Schedule.lnk"));
    EXPECT_EQ(registry.queryString(*contacts, QString()),
              QString("\\Windows\\Start Menu\\Programs\\KP-Extra\\KP Contacts.lnk"));
    EXPECT_TRUE(ui.messages().isEmpty());
}
