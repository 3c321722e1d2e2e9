// The settings table, the view settings load order and the VIEWTYPE / SCHEDVIEW rules.
#include "settings/scheduleview.h"
#include "settings/area.h"
#include "platform/memoryprofilestore.h"
#include "settings/areasettings.h"
#include "settings/settingsaccess.h"
#include "settings/settingstable.h"
#include "settings/viewsettings.h"

#include <gtest/gtest.h>

#include <set>

TEST(SettingsTable, NamesUniqueWithDeclaredDefaults)
{
    std::set<QString> names;
    // insert returns false in second on a repeat, so any duplicate name fails and is reported by
    // name.
    for (const SettingDef &d : CSettingsTable::all())
        EXPECT_TRUE(names.insert(QString::fromLatin1(d.name)).second) << d.name;
    // The table's first and last entries are fixed too, so a reordering that moves BOTTOMTABS or
    // CURFILTER is caught.
    EXPECT_EQ(names.size(), 81u); // 76 single values and SEARCHTEXT1..5
    EXPECT_EQ(QString::fromLatin1(CSettingsTable::all().front().name), "BOTTOMTABS");
    EXPECT_EQ(QString::fromLatin1(CSettingsTable::all().back().name), "CURFILTER");

    // Each case pairs a name with its kind and its table default; colour defaults are compared as
    // packed integers, and the String entry is expected to have a default of 0.
    struct Case { const char *name; SettingKind kind; int def; };
    const Case cases[] = {
        {"TITLEPRIMARY", SettingKind::Colour, 0x0082004B}, {"TITLESECOND", SettingKind::Colour, 0x0000FF00},
        {"BACKHIGHLIGHT", SettingKind::Colour, 0x00AFE6D7}, {"WEEKENDCOLOR", SettingKind::Colour, 0x0082D29B},
        {"HideTabs", SettingKind::Integer, 0}, {"24HOURFMT", SettingKind::Integer, 0},
        {"FONTHEIGHT", SettingKind::Integer, 11}, {"BARENDTIME", SettingKind::Integer, 17},
        {"REMOVEBACK", SettingKind::Integer, 90}, {"CURFILTER", SettingKind::Integer, -1},
        {"SEARCHTEXT3", SettingKind::String, 0}, {"DAYBAR", SettingKind::Integer, 1},
    };
    for (const Case &c : cases) {
        const SettingDef *d = CSettingsTable::find(QString::fromLatin1(c.name));
        ASSERT_NE(d, nullptr) << c.name;
        EXPECT_EQ(d->kind, c.kind) << c.name;
        EXPECT_EQ(d->defaultValue, c.def) << c.name;
    }
    // find compares names case-sensitively, so the table's mixed-case HideTabs is not found when
    // spelled all upper-case.
    EXPECT_EQ(CSettingsTable::find("HIDETABS"), nullptr); // names are case-sensitive
}

TEST(ViewSettings, EmptyStoreGivesDefaultsReadInOrder)
{
    CMemoryProfileStore store;
    const CViewSettings s = CViewSettings::load(store);
    // With no stored value, VIEWTYPE resolves to Area::Schedule, the value the area rules also
    // give for any out-of-range entry.
    EXPECT_EQ(s.viewType, Area::Schedule);
    EXPECT_TRUE(s.thinBar && s.gradient && s.horzGradient);
    EXPECT_EQ(s.titlePrimary, kRgb(75, 0, 130));
    EXPECT_EQ(s.titleSecond, kRgb(0, 255, 0));
    EXPECT_EQ(s.backHighlight, kRgb(215, 230, 175));
    EXPECT_EQ(s.curFilter, -1);
    EXPECT_EQ(s.fontHeight, 11);
    EXPECT_FALSE(s.hideTabs);

    // The memory store logs every key it is asked to read. This list has 37 keys before the
    // comment and 19 after it, 56 in all.
    const QStringList expected = {
        "VIEWTYPE", "MYDOCS", "DATEITEMS", "CONTACTTREE", "TASKTREE", "FIVEDAYWEEK", "24HOURFMT",
        "DOBACKHIGHLIGHT", "BARSTARTTIME", "BARENDTIME", "DAYBARWEEK", "VIEWAHEAD", "REMOVEBACK",
        "EXPANDTREES", "TITLEPRIMARY", "TITLESECOND", "THINBAR", "GRADIENT", "HORZGRADIENT",
        "MONTHTITLE", "HIDEPRIVATE", "HIDECOMPLETED", "HIDEEMPTYCAT", "SHOWCAT", "SHOWNOTE",
        "COLORCTGY", "APPTSTARTEND", "STATUSCOLORS", "BACKHIGHLIGHT", "VIEWMENUTEXT", "CLEARTYPE",
        "FONTHEIGHT", "SEARCHAPPTS", "SEARCHTASKS", "SEARCHCTS", "HideTabs", "CURFILTER",
        // then the values only the store keeps
        "SKIPEMPTY", "APPTONELINE", "NOTETEXT", "SHOWRECURRING", "GRAYOUTPREVIOUS", "DATEFRMT",
        "ISOWEEK", "TASKSCHED", "DTASKSCHED", "QUICKAPPTENTRY", "MONDAYSTART", "REDDUETASK",
        "CROSSOUTTASK", "CALBARS", "CALMDAYARROW", "BOLDMONTH", "VGACALTEXT", "BACKWEEKCOLOR",
        "WEEKENDCOLOR"};
    // Comparing the whole log fixes both the set of keys load reads and their order, so adding,
    // dropping or moving a read fails here. An empty store also causes no writes, not even a
    // VIEWTYPE rewrite.
    EXPECT_EQ(store.reads(), expected);
    EXPECT_TRUE(store.writes().isEmpty());
}

TEST(ViewSettings, StoredValuesUsedAsTheyStand)
{
    CMemoryProfileStore store;
    store.writeInt(kSettingsSection, "CURFILTER", 2);
    // Neither FONTHEIGHT 40 nor THINBAR 7 is clamped; the flags are read as true or false and the
    // integers as they are.
    store.writeInt(kSettingsSection, "FONTHEIGHT", 40);   // not range-checked
    store.writeInt(kSettingsSection, "THINBAR", 7);       // any non-zero is on
    store.writeInt(kSettingsSection, "HideTabs", 1);
    store.writeInt(kSettingsSection, "TITLEPRIMARY", 0x00123456);
    // SearchResults is not an accepted stored VIEWTYPE (see the area cases below), so load gives
    // Schedule even though every other stored value here is used unchanged.
    store.writeInt(kSettingsSection, "VIEWTYPE", Area::SearchResults);
    const CViewSettings s = CViewSettings::load(store);
    EXPECT_EQ(s.curFilter, 2);
    EXPECT_EQ(s.fontHeight, 40);
    EXPECT_TRUE(s.thinBar);
    EXPECT_TRUE(s.hideTabs);
    EXPECT_EQ(s.titlePrimary, 0x00123456u);
    EXPECT_EQ(s.viewType, Area::Schedule);
}

TEST(AreaSettings, OutOfRangeValuesReadAsZeroAndRewritten)
{
    // Each case gives a stored value, the value a read must return, and whether that read must
    // write the key back.
    struct Case { int stored; int expected; bool rewritten; };
    const Case viewTypes[] = {{Area::Tasks, Area::Tasks, false}, {Area::Journal, Area::Journal, false},
                              {Area::SearchResults, Area::Schedule, true}, {5, Area::Schedule, true}, {-1, Area::Schedule, true}};
    for (const Case &c : viewTypes) {
        CMemoryProfileStore store;
        store.writeInt(kSettingsSection, "VIEWTYPE", c.stored);
        // Clearing the log after the setup write leaves only writes made by the read itself, so an
        // accepted value must show no write at all.
        store.clearLog();
        EXPECT_EQ(CAreaSettings::readViewType(store), c.expected) << c.stored;
        EXPECT_EQ(store.writes().contains("VIEWTYPE"), c.rewritten) << c.stored;
        // A default of 99 cannot be mistaken for a stored value, so this shows the key now holds
        // the returned value and is not missing.
        EXPECT_EQ(store.readInt(kSettingsSection, "VIEWTYPE", 99), c.expected) << c.stored;
    }
    // DayFromOther is accepted when read, but writeSchedView never stores it (next test); 9 and -3
    // fall outside the range and read as Month.
    const Case schedViews[] = {{SchedView::Month, SchedView::Month, false},
                               {SchedView::DayFromOther, SchedView::DayFromOther, false},
                               {SchedView::Day, SchedView::Day, false}, {9, SchedView::Month, true}, {-3, SchedView::Month, true}};
    for (const Case &c : schedViews) {
        CMemoryProfileStore store;
        store.writeInt(kSettingsSection, "SCHEDVIEW", c.stored);
        store.clearLog();
        EXPECT_EQ(CAreaSettings::readSchedView(store), c.expected) << c.stored;
        EXPECT_EQ(store.writes().contains("SCHEDVIEW"), c.rewritten) << c.stored;
        EXPECT_EQ(store.readInt(kSettingsSection, "SCHEDVIEW", 99), c.expected) << c.stored;
    }
}

TEST(AreaSettings, DayReachedFromAnotherViewStoredAsDay)
{
    CMemoryProfileStore store;
    // Writing DayFromOther stores plain Day, while BarWeek is stored as itself.
    EXPECT_TRUE(CAreaSettings::writeSchedView(store, SchedView::DayFromOther));
    EXPECT_EQ(store.readInt(kSettingsSection, "SCHEDVIEW", -1), SchedView::Day);
    EXPECT_TRUE(CAreaSettings::writeSchedView(store, SchedView::BarWeek));
    EXPECT_EQ(store.readInt(kSettingsSection, "SCHEDVIEW", -1), SchedView::BarWeek);
}

TEST(SettingsAccess, WriteFailureReportedAndUnreadableValueGivesDefault)
{
    CMemoryProfileStore store;
    // setRaw stores text that is not a number, so readInt falls back to the table default of 11
    // for FONTHEIGHT.
    store.setRaw(kSettingsSection, "FONTHEIGHT", QStringLiteral("large"));
    EXPECT_EQ(CSettingsAccess::readInt(store, SettingId::FontHeight), 11);
    store.setFailWrites(true);
    // With writes set to fail, writeInt returns false, and the next read still gives 11, so no
    // part of the failed write shows through.
    EXPECT_FALSE(CSettingsAccess::writeInt(store, SettingId::FontHeight, 12));
    EXPECT_EQ(CSettingsAccess::readInt(store, SettingId::FontHeight), 11);
}
