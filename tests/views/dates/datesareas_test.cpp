// The Dates and Day views hosted by the view core: registration, state kept in the core, and
// the settings read from the store.
#include "datesfixture.h"
#include "platform/memoryprofilestore.h"
#include "platform/scriptedui.h"
#include "views/dates/datesareas.h"
#include "settings/viewcommands.h"
#include "views/viewcore.h"
#include "views/viewhost.h"

#include <gtest/gtest.h>

namespace {
class CQuietViewHost : public IViewHost
{
public:
    void repaintNow() override {}
    void setScrollRange(int, int) override {}
    QSize screenSize() const override { return QSize(240, 320); }
    void areaMenusChanged() override {}
    void viewMenuChanged() override {}
    void filterMenuChanged() override {}
    std::optional<QDate> chooseMonth(QDate) override { return std::nullopt; }
    void openOptions() override {}
    void openViewOptions() override {}
    void dayBarChanged(bool, bool) override {}
    void weekStartChanged() override {}
    void quickTaskBarChanged(bool) override {}
    void letterBarChanged(bool) override {}
    void typeSearchBarChanged(bool) override {}
    void manageFilters() override {}
    void openViewMenu() override {}
    void exitRequested() override {}
    void tabBarPlacementChanged(bool) override {}
    void tabBarVisibilityChanged(bool) override {}
};
} // namespace

TEST(DatesAreas, RegisteredForDatesAndDayWithStateInTheCore)
{
    CFixedClock clock(QDateTime(QDate(2004, 1, 7), QTime(9, 0)));
    CMemoryProfileStore store;
    store.writeInt(QStringLiteral("Settings"), QStringLiteral("SKIPEMPTY"), 0);
    store.writeInt(QStringLiteral("Settings"), QStringLiteral("SCHEDVIEW"), SchedView::Dates);
    CScriptedUi ui;
    CQuietViewHost viewHost;
    CViewCore core(clock, store, ui, viewHost);
    core.firstUpdate();
    CFakeDatesSource source;
    CFakeDatesHost host;
    CDatesAreas areas(core, clock, source, host);
    areas.registerWith(core);
    EXPECT_FALSE(core.settings().skipEmpty);

    core.switchArea(Area::Schedule);
    core.setScheduleView(SchedView::Dates);
    EXPECT_EQ(core.currentPainter(), &areas.datesView());
    core.setScheduleView(SchedView::DayFromOther);
    EXPECT_EQ(core.currentPainter(), &areas.dayView());

    // The Sunday button moves the core's day date; Go to Day View keeps the view to return to.
    core.setScheduleView(SchedView::Dates);
    EXPECT_TRUE(areas.datesView().command(ViewCommand::DayBarSunday));
    EXPECT_EQ(core.dayDate(), QDate(2004, 1, 4));
    EXPECT_TRUE(areas.datesView().command(ViewCommand::GoToDayView));
    EXPECT_EQ(core.scheduleView(), SchedView::DayFromOther);
    EXPECT_EQ(core.previousScheduleView(), SchedView::Dates);

    // A tap selects into the core's selection, the identifier standing for the item.
    source.add(12, QDateTime(QDate(2004, 1, 4), QTime(10, 0)), 60, QStringLiteral("Brunch"));
    areas.dayView().pictureHeight(240);
    areas.dayView().tap(QPoint(120, 32));
    EXPECT_EQ(core.selection().item, 12);
    EXPECT_EQ(core.selection().kind, 0);

    // A full refresh reads the store-only settings again into the one settings object, and the
    // Dates view lays out anew by them: an empty day then draws no bar.
    core.setScheduleView(SchedView::Dates);
    const int before = areas.datesView().pictureHeight(240);
    store.writeInt(QStringLiteral("Settings"), QStringLiteral("SKIPEMPTY"), 1);
    core.refresh(RefreshScope::All);
    EXPECT_TRUE(core.settings().skipEmpty);
    EXPECT_LT(areas.datesView().pictureHeight(240), before);
}
