// Registry on INI hives: keys and values round trip per root file, names match without case,
// and a hive that cannot be written reports the failure.
#include "platform/qt/iniregistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Backslashes separate the key levels, as in the paths the tests pass to createKey and openKey.
const QString kAddIns = QStringLiteral("Software\\Microsoft\\PimApps\\PimExtensions\\Calendar\\AddIns");
}

TEST(IniRegistry, KeysAndValuesRoundTripInTheRootsFile)
{
    QTemporaryDir dir;
    CIniRegistry reg(dir.path());
    // A fresh folder holds no hive, so opening fails until createKey has made the key.
    EXPECT_FALSE(reg.openKey(RegistryRoot::LocalMachine, kAddIns));

    auto addIns = reg.createKey(RegistryRoot::LocalMachine, kAddIns);
    ASSERT_TRUE(addIns);
    // {B2C3} is created before {A1B2}. The enumeration below then shows that subkeys are listed by
    // name, not in creation order.
    auto second = reg.createKey(RegistryRoot::LocalMachine, kAddIns + "\\{B2C3}");
    auto first = reg.createKey(RegistryRoot::LocalMachine, kAddIns + "\\{A1B2}");
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(reg.setString(*first, "DLL", "/usr/lib/addin.so"));
    EXPECT_TRUE(reg.setString(*first, "Menu", "Send, then file"));
    // The top bit is set, so the value must survive as an unsigned 32-bit number.
    EXPECT_TRUE(reg.setDword(*first, "Flags", 0x80000001u));
    // An empty value name is still a value of its own and is listed with the others.
    EXPECT_TRUE(reg.setString(*first, "", "default text"));
    // The text has the form of a typed number, but it was set as a string and must stay one.
    // queryDword on it fails below.
    EXPECT_TRUE(reg.setString(*first, "Tricky", "dword:12"));
    // Each root has its own file, named after the full root name. The file appears only once
    // something is written under that root.
    EXPECT_TRUE(QFile::exists(dir.filePath("HKEY_LOCAL_MACHINE.ini")));
    EXPECT_FALSE(QFile::exists(dir.filePath("HKEY_CLASSES_ROOT.ini")));

    // A second registry on the same folder sees only what the first one left on disk.
    CIniRegistry again(dir.path());
    auto opened = again.openKey(RegistryRoot::LocalMachine, kAddIns);
    ASSERT_TRUE(opened);
    EXPECT_EQ(again.enumKey(*opened, 0), "{A1B2}");
    EXPECT_EQ(again.enumKey(*opened, 1), "{B2C3}");
    // An index past the last subkey gives no name, which ends an enumeration.
    EXPECT_FALSE(again.enumKey(*opened, 2));
    auto sub = again.openSubKey(*opened, "{a1b2}"); // case does not matter
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->path, kAddIns + "\\{A1B2}");
    EXPECT_EQ(again.queryString(*sub, "dll"), "/usr/lib/addin.so");
    EXPECT_EQ(again.queryString(*sub, "Menu"), "Send, then file");
    EXPECT_EQ(again.queryDword(*sub, "Flags"), 0x80000001u);
    // Values keep their kind, so a dword cannot be read as a string.
    EXPECT_FALSE(again.queryString(*sub, "Flags")); // other kind
    EXPECT_EQ(again.queryString(*sub, ""), "default text");
    EXPECT_EQ(again.queryString(*sub, "Tricky"), "dword:12");
    EXPECT_FALSE(again.queryDword(*sub, "Tricky"));
    EXPECT_FALSE(again.queryString(*sub, "Missing"));

    QStringList names;
    // The loop stops at the first index with no name. The order is not checked, so the names are
    // sorted before they are compared.
    for (int i = 0; auto n = again.enumValue(*sub, i); ++i)
        names.append(*n);
    names.sort();
    EXPECT_EQ(names, QStringList({"", "DLL", "Flags", "Menu", "Tricky"}));

    // An empty key exists too, and a value of another root is not seen here.
    EXPECT_TRUE(again.openKey(RegistryRoot::LocalMachine, kAddIns + "\\{B2C3}"));
    // ClassesRoot was never written, so it has no file and no key.
    EXPECT_FALSE(again.openKey(RegistryRoot::ClassesRoot, kAddIns));
}

TEST(IniRegistry, UnwritableHiveReportsFailure)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath("hives"));
    // A plain file named hives stands where the hive folder would go, so nothing can be created
    // below it.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    CIniRegistry reg(dir.filePath("hives"));
    EXPECT_FALSE(reg.createKey(RegistryRoot::ClassesRoot, ".kpd"));
    // A key with an empty path stands for the root itself. Setting a value there fails in the same
    // way.
    EXPECT_FALSE(reg.setString(RegistryKey{RegistryRoot::ClassesRoot, QString()}, "", "KPData"));
}
