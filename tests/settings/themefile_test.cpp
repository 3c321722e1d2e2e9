// Theme files: the 58 bytes of the default theme, loading any version text, early ends, and the
// load and save commands.
#include "platform/memoryprofilestore.h"
#include "platform/scriptedui.h"
#include "settings/settingstable.h"
#include "settings/themefile.h"
#include "sidefiles/archivefile.h"
#include "sidefiles/archivewriter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Expected encoding of the default theme, used as the reference for encode, save, the raw file and
// the truncation cases below.
const QByteArray kDefaultTheme = QByteArray::fromHex(
    "fffeff09" "560065007200730069006f006e0020003100"
    "01000000" "01000000" "01000000" "01000000" "00000000"
    "4b008200" "00ff0000" "d7e6af00" "9bd28200");
}

TEST(ThemeFile, DefaultSettingsGiveTheFiftyEightByteFile)
{
    // fromSettings on an empty store must equal a default-built CThemeValues, so the nine settings
    // defaults and the theme defaults agree.
    const CThemeValues fromStore = CThemeFile::fromSettings(CMemoryProfileStore());
    EXPECT_EQ(fromStore, CThemeValues());
    const QByteArray bytes = CThemeFile::encode(fromStore);
    EXPECT_EQ(bytes.size(), 58);
    EXPECT_EQ(bytes, kDefaultTheme);
    // decode returns an optional; comparing it with fromStore checks that it holds a value equal
    // to the encoded one.
    EXPECT_EQ(CThemeFile::decode(bytes), fromStore);

    QTemporaryDir dir;
    const QString path = dir.filePath("New Theme.kpt");
    ASSERT_TRUE(CThemeFile::save(path, fromStore));
    // Reading the saved file raw shows save writes exactly the encoded bytes, with no header or
    // padding added.
    EXPECT_EQ(CArchiveFile::read(path), kDefaultTheme);
    EXPECT_EQ(CThemeFile::load(path), fromStore);
}

TEST(ThemeFile, OtherVersionTextLoadsAndEarlyEndLoadsNothing)
{
    CArchiveWriter w;
    // decode does not compare the version text, so any string in that position is accepted; nine
    // 32-bit values follow it.
    w.writeString("Version 7, from elsewhere");
    for (qint32 v : {0, 0, 1, 0, 5, 0x00010203, 0x00040506, 0x00070809, 0x000A0B0C})
        w.writeInt32(v);
    const auto values = CThemeFile::decode(w.bytes());
    ASSERT_TRUE(values);
    EXPECT_EQ(values->doBackHighlight, 0);
    EXPECT_EQ(values->monthTitle, 5); // used as it stands
    EXPECT_EQ(values->weekendColor, 0x000A0B0Cu);

    // Cuts of 0, 21, 22 and 57 bytes each end before the last value is complete, so decode returns
    // nothing. Bytes after the 58th are ignored.
    for (qsizetype cut : {0, 21, 22, 57})
        EXPECT_FALSE(CThemeFile::decode(kDefaultTheme.left(cut))) << cut;
    EXPECT_TRUE(CThemeFile::decode(kDefaultTheme + "trailing"));
}

// Loading through the dialog writes only the nine theme keys, in this order; BACKWEEKCOLOR, set
// before, keeps its value 1.
TEST(ThemeFile, LoadCommandWritesTheNineValuesOnly)
{
    QTemporaryDir dir;
    CThemeValues theme;
    theme.thinBar = 0;
    theme.titlePrimary = kRgb(1, 2, 3);
    theme.weekendColor = kRgb(9, 8, 7);
    const QString path = dir.filePath("dark.kpt");
    ASSERT_TRUE(CThemeFile::save(path, theme));

    CMemoryProfileStore store;
    store.writeInt(kSettingsSection, "BACKWEEKCOLOR", 1);
    // Clearing here keeps the setup write of BACKWEEKCOLOR out of the writes compared below.
    store.clearLog();
    CScriptedUi ui;
    ui.queueFileName(path);
    EXPECT_EQ(CThemeFile::loadWithDialog(ui, store), theme);
    EXPECT_EQ(store.writes(), QStringList({"DOBACKHIGHLIGHT", "THINBAR", "GRADIENT", "HORZGRADIENT", "MONTHTITLE",
                                           "TITLEPRIMARY", "TITLESECOND", "BACKHIGHLIGHT", "WEEKENDCOLOR"}));
    EXPECT_EQ(CThemeFile::fromSettings(store), theme);
    EXPECT_EQ(store.readInt(kSettingsSection, "BACKWEEKCOLOR", 0), 1);
    ASSERT_EQ(ui.shown().size(), 1);
    // The dialog gets a filter string in pipe-separated pairs ending in a double bar, and kpt as
    // its default extension.
    EXPECT_EQ(ui.shown().at(0).text, "Theme Files (*.kpt)|*.kpt|All Files (*.*)|*.*||");
    EXPECT_EQ(ui.shown().at(0).extension, "kpt");

    // Cancelled, missing and short files change nothing.
    store.clearLog();
    // With no file name queued, the scripted dialog counts as cancelled; the missing file and the
    // 40-byte file fail as well, and none of the three writes a key.
    EXPECT_FALSE(CThemeFile::loadWithDialog(ui, store));
    ui.queueFileName(dir.filePath("missing.kpt"));
    EXPECT_FALSE(CThemeFile::loadWithDialog(ui, store));
    ASSERT_TRUE(CArchiveFile::write(dir.filePath("short.kpt"), kDefaultTheme.left(40)));
    ui.queueFileName(dir.filePath("short.kpt"));
    EXPECT_FALSE(CThemeFile::loadWithDialog(ui, store));
    EXPECT_TRUE(store.writes().isEmpty());
}

TEST(ThemeFile, SaveCommandProposesNewThemeAndViewRoundTrips)
{
    QTemporaryDir dir;
    CViewSettings view;
    view.gradient = false;
    view.backHighlight = kRgb(10, 20, 30);
    // fromView takes the theme fields from the view plus the weekend colour given separately,
    // because that colour is not one of the view's fields.
    const CThemeValues theme = CThemeFile::fromView(view, kRgb(4, 5, 6));

    CScriptedUi ui;
    // A cancelled save still shows a dialog, so the successful save is the second entry in
    // shown().
    EXPECT_FALSE(CThemeFile::saveWithDialog(ui, theme)); // cancelled
    ui.queueFileName(dir.filePath("mine.kpt"));
    EXPECT_TRUE(CThemeFile::saveWithDialog(ui, theme));
    EXPECT_EQ(ui.shown().at(1).proposed, "New Theme");

    CViewSettings loaded;
    KColor weekend = 0;
    // applyToView puts the theme back into the view and returns the weekend colour through its
    // last argument.
    CThemeFile::applyToView(*CThemeFile::load(dir.filePath("mine.kpt")), loaded, weekend);
    EXPECT_FALSE(loaded.gradient);
    EXPECT_EQ(loaded.backHighlight, kRgb(10, 20, 30));
    EXPECT_EQ(weekend, kRgb(4, 5, 6));
}
