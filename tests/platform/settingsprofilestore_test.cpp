// The INI profile store: round trips, the default file place, and damaged files read as defaults.
#include "platform/paths.h"
#include "platform/qt/settingsprofilestore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
// Writes the bytes, replacing the file. A failed open ends only this helper, because ASSERT
// returns from the void function and the calling test goes on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

TEST(SettingsProfileStore, RoundTripsUnderSettingsGroup)
{
    QTemporaryDir dir;
    // The sub folder does not exist yet, so the first write must create it.
    const QString path = dir.filePath("sub/KorvPIM.conf");
    {
        CSettingsProfileStore store(path);
        EXPECT_EQ(store.readInt("Settings", "VIEWTYPE", 3), 3);
        EXPECT_TRUE(store.writeInt("Settings", "VIEWTYPE", 1));
        // A value with the top bit set goes through int and must read back as the same 32 bits.
        EXPECT_TRUE(store.writeInt("Settings", "TITLEPRIMARY", int(0xFF82004Bu)));
        EXPECT_TRUE(store.writeInt("Settings", "HideTabs", 1));
        // A string with a comma and a space must come back whole.
        EXPECT_TRUE(store.writeString("Settings", "SEARCHTEXT1", "Smith, John"));
    }
    // The braces above end the first store before this one opens the same path.
    CSettingsProfileStore again(path);
    EXPECT_EQ(again.readInt("Settings", "VIEWTYPE", 0), 1);
    EXPECT_EQ(quint32(again.readInt("Settings", "TITLEPRIMARY", 0)), 0xFF82004Bu);
    EXPECT_EQ(again.readInt("Settings", "HideTabs", 0), 1);
    EXPECT_EQ(again.readString("Settings", "SEARCHTEXT1"), "Smith, John");

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // The file is plain INI text, with a [Settings] section and key=value lines.
    EXPECT_TRUE(text.contains("[Settings]")) << text.constData();
    EXPECT_TRUE(text.contains("VIEWTYPE=1")) << text.constData();
}

TEST(SettingsProfileStore, DefaultFileIsUnderUserConfigFolder)
{
    // cleanPath removes any doubled slash, so the expected path matches even when XDG_CONFIG_HOME
    // ends in a slash.
    const QString expected = QDir::cleanPath(qEnvironmentVariable("XDG_CONFIG_HOME") + "/Halvorix/KorvPIM.conf");
    if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"))
        GTEST_SKIP() << "XDG_CONFIG_HOME not set";
    EXPECT_EQ(CPaths::settingsFile(), expected);
    CSettingsProfileStore store;
    EXPECT_EQ(store.path(), expected);
}

TEST(SettingsProfileStore, HandEditedValuesAndDamagedFilesReadAsDefaultsOrAsWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("KorvPIM.conf");
    // The values are hand-edited. 0x5 is read as hex 5, big is not a number, 99999999999 does not
    // fit in an int, and -1 is kept as written. The two unreadable values fall back to the
    // caller's default.
    writeBytes(path, "[Settings]\nVIEWTYPE=6\nSCHEDVIEW=0x5\nFONTHEIGHT=big\nBARSTARTTIME=99999999999\n"
                     "CURFILTER=-1\n");
    CSettingsProfileStore store(path);
    EXPECT_EQ(store.readInt("Settings", "VIEWTYPE", 0), 6);
    EXPECT_EQ(store.readInt("Settings", "SCHEDVIEW", 0), 5);
    EXPECT_EQ(store.readInt("Settings", "FONTHEIGHT", 11), 11);
    EXPECT_EQ(store.readInt("Settings", "BARSTARTTIME", 8), 8);
    EXPECT_EQ(store.readInt("Settings", "CURFILTER", 0), -1);

    QByteArray garbage;
    // 4096 bytes from a fixed multiplier overwrite the file while the store is open. The reads
    // after this give the defaults, not the earlier 6, so each read looks at the file as it is
    // now.
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 7919) & 0xFF));
    writeBytes(path, garbage);
    EXPECT_EQ(store.readInt("Settings", "VIEWTYPE", 4), 4);
    EXPECT_EQ(store.readString("Settings", "SEARCHTEXT1", "none"), "none");
    store.writeInt("Settings", "VIEWTYPE", 2); // may or may not succeed; must not crash
    EXPECT_TRUE(store.readInt("Settings", "VIEWTYPE", 4) == 2 || store.readInt("Settings", "VIEWTYPE", 4) == 4);
}

TEST(SettingsProfileStore, UnreadableOrUnwritablePlaceGivesDefaultsAndFailedWrites)
{
    QTemporaryDir dir;
    // A folder stands where the file should be. Reads then give the defaults and writes report
    // failure.
    QDir(dir.path()).mkdir("isafolder.conf"); // the file name is taken by a folder
    CSettingsProfileStore store(dir.filePath("isafolder.conf"));
    EXPECT_EQ(store.readInt("Settings", "VIEWTYPE", 3), 3);
    EXPECT_FALSE(store.writeInt("Settings", "VIEWTYPE", 1));
}

TEST(SettingsProfileStore, FileAndNewFoldersAreTheUsersOwnWhateverTheUmask)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("new/KorvPIM.conf");
    // With the mask at 0, any narrowing of the modes checked below must come from the store
    // itself. The mask is restored right after the writes.
    const mode_t before = ::umask(0);
    // The second store writes over an existing file, so the owner-only mode must also hold for a
    // file that is replaced.
    const bool written = CSettingsProfileStore(path).writeInt("Settings", "VIEWTYPE", 1) &&
                         CSettingsProfileStore(path).writeInt("Settings", "VIEWTYPE", 2); // the file replaced
    ::umask(before);
    ASSERT_TRUE(written);
    // The file must be read and write for its owner only, and the new folder read, write and
    // search for its owner only.
    EXPECT_EQ(QFile::permissions(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    EXPECT_EQ(QFile::permissions(dir.filePath("new")),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    EXPECT_EQ(CSettingsProfileStore(path).readInt("Settings", "VIEWTYPE", 0), 2);
}
