// The frame's area choice (start area, VIEWTYPE) and its bar rules.
#include "app/framemodel.h"
#include "platform/memoryprofilestore.h"

#include <gtest/gtest.h>

namespace {
const QString S = QStringLiteral("Settings");
}

TEST(FrameModel, StartAreaAndViewType)
{
    struct Row { int startArea; QVariant stored; int area; QVariant written; } rows[] = {
        {-1, {}, 0, {}},      // empty store: Schedule, nothing written
        {-1, 2, 2, 2},        // the stored area
        {-1, 6, 0, 0},        // search results are never restored: 0 written back
        {1, 3, 1, 1},         // a start area wins and is written at once
        {4, {}, 4, 4},
    };
    for (const auto &r : rows) {
        CMemoryProfileStore store;
        if (r.stored.isValid())
            store.writeInt(S, "VIEWTYPE", r.stored.toInt());
        store.clearLog();
        CFrameModel model(store);
        model.create(r.startArea);
        EXPECT_EQ(model.currentArea(), r.area);
        EXPECT_EQ(store.value(S, "VIEWTYPE"), r.written) << r.startArea;
        EXPECT_EQ(store.writes().contains("VIEWTYPE"), r.written.isValid() && r.stored != r.written)
            << r.startArea;
    }
}

TEST(FrameModel, BarsShowOnlyInTheirArea)
{
    CMemoryProfileStore store;
    for (const char *name : {"QUICKTASKBAR", "ABCBAR", "CTSTYPEBAR"})
        store.writeInt(S, name, 1);
    CFrameModel model(store);
    model.create(-1);
    EXPECT_TRUE(model.dayBar()); // on by default
    using Bars = CFrameModel::Bars;
    EXPECT_EQ(model.barsFor(0, 0), (Bars{false, false, false, false}));
    EXPECT_EQ(model.barsFor(0, 5), (Bars{false, false, false, true}));
    EXPECT_EQ(model.barsFor(0, 4), (Bars{false, false, false, true}));
    EXPECT_EQ(model.barsFor(1, 5), (Bars{true, false, false, false}));
    EXPECT_EQ(model.barsFor(2, 5), (Bars{false, true, true, false}));
    EXPECT_EQ(model.barsFor(3, 5), Bars{});
    EXPECT_EQ(model.barsFor(6, 5), Bars{});

    model.setDayBar(false);
    model.setLetterBar(false);
    EXPECT_EQ(model.barsFor(0, 5), Bars{});
    EXPECT_EQ(model.barsFor(2, 0), (Bars{false, false, true, false}));
    EXPECT_EQ(store.value(S, "DAYBAR"), 0);
    EXPECT_EQ(store.value(S, "ABCBAR"), 0);
}

TEST(FrameModel, TabSettingsAndWeekStart)
{
    CMemoryProfileStore store;
    store.writeInt(S, "BOTTOMTABS", 1);
    store.writeInt(S, "HideTabs", 1);
    CFrameModel model(store);
    model.create(-1);
    EXPECT_TRUE(model.bottomTabs());
    EXPECT_TRUE(model.hideTabs());
    EXPECT_FALSE(model.mondayStart());
    model.toggleTabPosition();
    EXPECT_FALSE(model.bottomTabs());
    EXPECT_EQ(store.value(S, "BOTTOMTABS"), 1); // the options sheet writes it, not the frame
    store.writeInt(S, "MONDAYSTART", 1);
    model.reloadWeekStart();
    EXPECT_TRUE(model.mondayStart());
}
