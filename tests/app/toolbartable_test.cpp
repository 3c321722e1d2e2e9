// Tool bars by area and schedule view, the day bar by week start, tool tips.
#include "settings/scheduleview.h"
#include "settings/area.h"
#include "app/appcommands.h"
#include "app/toolbartable.h"
#include "settings/viewcommands.h"

#include <gtest/gtest.h>

using namespace ViewCommand;

// Each row pairs an area and a schedule view with the expected command bar; the view matters only
// in the Schedule area, so Tasks in the Day view still gets 136.
TEST(ToolBarTable, CommandBarByAreaAndScheduleView)
{
    struct Row { int area, schedView, bar; } rows[] = {
        {Area::Schedule, SchedView::Month, 163}, {Area::Schedule, SchedView::Week, 141}, {Area::Schedule, SchedView::BarWeek, 141}, {Area::Schedule, SchedView::Dates, 128}, {Area::Schedule, SchedView::DayFromOther, 160}, {Area::Schedule, SchedView::Day, 166},
        {Area::Schedule, 9, 163}, {Area::Schedule, -1, 163}, // outside the views counts as Month
        {Area::Tasks, SchedView::Day, 136}, {Area::Contacts, SchedView::Month, 128}, {Area::Notes, SchedView::Month, 161}, {Area::Journal, SchedView::Month, 159}, {Area::SearchResults, SchedView::Month, 164}};
    // Area and view are streamed into the failure message so that a failing row can be identified.
    for (const Row &r : rows)
        EXPECT_EQ(CToolBarTable::commandBarFor(r.area, r.schedView), r.bar)
            << "area " << r.area << " view " << r.schedView;
}

TEST(ToolBarTable, ButtonsOfTheCommandBars)
{
    // A 0 in these lists is not a command, and the tool-tip check below skips it.
    EXPECT_EQ(CToolBarTable::buttons(163), (QList<int>{ViewMenu, 0, ThisMonth, SelectMonth, 0, Back, Forward}));
    EXPECT_EQ(CToolBarTable::buttons(141), (QList<int>{ViewMenu, 0, Beam, View, 0, Back, Forward, 0, Edit}));
    EXPECT_EQ(CToolBarTable::buttons(160), (QList<int>{Beam, View, 0, Add, Remove, 0, PreviousView, 0, Edit}));
    EXPECT_EQ(CToolBarTable::buttons(161), (QList<int>{Beam, 0, Edit, 0, Add, Remove}));
    EXPECT_EQ(CToolBarTable::buttons(159), (QList<int>{ViewMenu, 0, View, 0, Add, Remove}));
    EXPECT_EQ(CToolBarTable::buttons(164), (QList<int>{ViewMenu, 0, Beam, View, 0, Remove, 0, PreviousView}));
    // Bars 166 and 136 have different ids but the same buttons as 128.
    EXPECT_EQ(CToolBarTable::buttons(128), CToolBarTable::buttons(166));
    EXPECT_EQ(CToolBarTable::buttons(128), CToolBarTable::buttons(136));
}

TEST(ToolBarTable, DayBarWeekStart)
{
    // dayBar maps the week start to a bar id, and the buttons of that id give the order of the
    // days.
    const QList<int> sunday = CToolBarTable::buttons(CToolBarTable::dayBar(false));
    const QList<int> monday = CToolBarTable::buttons(CToolBarTable::dayBar(true));
    EXPECT_EQ(CToolBarTable::dayBar(false), 158);
    EXPECT_EQ(CToolBarTable::dayBar(true), 168);
    // Starting on Sunday, the list is the lead item, Sunday through Saturday, Today, the two week
    // steps and the tail item.
    EXPECT_EQ(sunday, (QList<int>{AppCommand::DayBarLead, DayBarSunday, DayBarMonday, DayBarTuesday,
                                  DayBarWednesday, DayBarThursday, DayBarFriday, DayBarSaturday, 0,
                                  DayBarToday, 0, DayBarWeekBack, DayBarWeekForward, 0,
                                  AppCommand::DayBarTail}));
    // Sunday moves from second place to right after Saturday; nothing else changes.
    EXPECT_EQ(monday.indexOf(DayBarSunday), monday.indexOf(DayBarSaturday) + 1);
    // Monday takes the place after the lead item that Sunday held.
    EXPECT_EQ(monday.at(1), DayBarMonday);
    EXPECT_EQ(monday.size(), sunday.size());
    // Day bar buttons are 10 by 10, while bar 147's are wider at 18 by 10.
    EXPECT_EQ(CToolBarTable::buttonSize(158), QSize(10, 10));
    EXPECT_EQ(CToolBarTable::buttonSize(147), QSize(18, 10));
}

TEST(ToolBarTable, EveryButtonHasATipAndEveryTabAName)
{
    // Also covers bar ids with no test of their own here, such as 140, 147 and 165.
    for (int bar : {128, 136, 140, 141, 147, 158, 159, 160, 161, 163, 164, 165, 166, 168}) {
        for (int id : CToolBarTable::buttons(bar)) {
            // The two holder ids are skipped along with 0.
            if (id && id != AppCommand::QuickTaskHolder && id != AppCommand::TypeSearchHolder) {
                EXPECT_FALSE(CToolBarTable::toolTip(id).isEmpty()) << bar << " " << id;
            }
        }
    }
    const QStringList names = {"Schedule", "Tasks", "Contacts", "Notes", "Journal"};
    // Picture indices do not follow area order: for example, Schedule (area 0) uses picture 2 and
    // Notes (area 3) uses picture 5.
    const int pictures[] = {2, 0, 1, 5, 4};
    for (int area = 0; area < 5; ++area) {
        EXPECT_EQ(CToolBarTable::tabName(area), names.at(area));
        EXPECT_EQ(CToolBarTable::tabPicture(area), pictures[area]);
    }
}
