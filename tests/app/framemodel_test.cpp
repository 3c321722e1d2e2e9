// The frame's area choice (start area, VIEWTYPE) and its bar rules.
#include "settings/scheduleview.h"
#include "settings/area.h"
#include "app/framemodel.h"
#include "platform/memoryprofilestore.h"

#include <gtest/gtest.h>

namespace {
// Profile section holding VIEWTYPE, the bar switches and the tab and week-start settings.
const QString S = QStringLiteral("Settings");
}

TEST(FrameModel, StartAreaAndViewType)
{
    // Each row gives the start area (-1 for none), the VIEWTYPE stored beforehand (invalid for
    // none), the area create must return, and the VIEWTYPE expected afterwards.
    struct Row { int startArea; QVariant stored; int area; QVariant written; } rows[] = {
        {-1, {}, Area::Schedule, {}}, // empty store: Schedule, nothing written
        {-1, Area::Contacts, Area::Contacts, Area::Contacts}, // the stored area
        // search results are never restored: Schedule written back
        {-1, Area::SearchResults, Area::Schedule, Area::Schedule},
        {Area::Tasks, Area::Notes, Area::Tasks, Area::Tasks}, // a start area wins and is written at once
        {Area::Journal, {}, Area::Journal, Area::Journal},
    };
    for (const auto &r : rows) {
        CMemoryProfileStore store;
        if (r.stored.isValid())
            store.writeInt(S, "VIEWTYPE", r.stored.toInt());
        // The log is cleared after seeding, so writes() shows only what create wrote. A write is
        // expected just when the final value is valid and differs from the stored one.
        store.clearLog();
        CFrameModel model(store);
        EXPECT_EQ(model.create(r.startArea), r.area);
        EXPECT_EQ(store.value(S, "VIEWTYPE"), r.written) << r.startArea;
        EXPECT_EQ(store.writes().contains("VIEWTYPE"), r.written.isValid() && r.stored != r.written)
            << r.startArea;
    }
}

TEST(FrameModel, BarsShowOnlyInTheirArea)
{
    CMemoryProfileStore store;
    // DAYBAR is never written, yet dayBar is true, so that bar defaults to on. barsFor then shows
    // each bar only in its own area, and the day bar only in the Schedule area's Day views.
    for (const char *name : {"QUICKTASKBAR", "ABCBAR", "CTSTYPEBAR"})
        store.writeInt(S, name, 1);
    CFrameModel model(store);
    model.create(-1);
    EXPECT_TRUE(model.dayBar()); // on by default
    using Bars = CFrameModel::Bars;
    EXPECT_EQ(model.barsFor(Area::Schedule, SchedView::Month), (Bars{false, false, false, false}));
    EXPECT_EQ(model.barsFor(Area::Schedule, SchedView::Day), (Bars{false, false, false, true}));
    EXPECT_EQ(model.barsFor(Area::Schedule, SchedView::DayFromOther), (Bars{false, false, false, true}));
    EXPECT_EQ(model.barsFor(Area::Tasks, SchedView::Day), (Bars{true, false, false, false}));
    EXPECT_EQ(model.barsFor(Area::Contacts, SchedView::Day), (Bars{false, true, true, false}));
    EXPECT_EQ(model.barsFor(Area::Notes, SchedView::Day), Bars{});
    EXPECT_EQ(model.barsFor(Area::SearchResults, SchedView::Day), Bars{});

    // Turning the day and letter bars off writes 0 to DAYBAR and ABCBAR. Contacts keeps its other
    // bar, even when asked with a Month schedule view.
    model.setDayBar(false);
    model.setLetterBar(false);
    EXPECT_EQ(model.barsFor(Area::Schedule, SchedView::Day), Bars{});
    EXPECT_EQ(model.barsFor(Area::Contacts, SchedView::Month), (Bars{false, false, true, false}));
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
    // toggleTabPosition flips the model's value without writing BOTTOMTABS. MONDAYSTART is read
    // again only by reloadWeekStart, so a value written after create takes effect only after that
    // call.
    model.toggleTabPosition();
    EXPECT_FALSE(model.bottomTabs());
    EXPECT_EQ(store.value(S, "BOTTOMTABS"), 1); // the options sheet writes it, not the frame
    store.writeInt(S, "MONDAYSTART", 1);
    model.reloadWeekStart();
    EXPECT_TRUE(model.mondayStart());
}
