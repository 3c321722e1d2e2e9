// The day bar's order and moves, and the schedule date commands.
#include "datesfixture.h"
#include "views/dates/datescommands.h"
#include "views/dates/daybar.h"
#include "settings/viewcommands.h"

#include <gtest/gtest.h>

// From Wednesday 7 January the weekday buttons stay within 4 to 10 January, Sunday to Saturday.
// From Sunday the 4th, Monday is the 5th. Today takes the given date, and the week buttons move 7
// days: to 31 December and 14 January.
TEST(DayBar, WeekdayButtonsStayInTheSundayToSaturdayWeek)
{
    const QDate wednesday(2004, 1, 7);
    const QDate today(2004, 1, 20);
    EXPECT_EQ(CDayBar::target(CDayBar::kSunday, wednesday, today), QDate(2004, 1, 4));
    EXPECT_EQ(CDayBar::target(CDayBar::kSaturday, wednesday, today), QDate(2004, 1, 10));
    EXPECT_EQ(CDayBar::target(CDayBar::kWednesday, wednesday, today), wednesday);
    EXPECT_EQ(CDayBar::target(CDayBar::kMonday, QDate(2004, 1, 4), today), QDate(2004, 1, 5));
    EXPECT_EQ(CDayBar::target(CDayBar::kToday, wednesday, today), today);
    EXPECT_EQ(CDayBar::target(CDayBar::kWeekBack, wednesday, today), QDate(2003, 12, 31));
    EXPECT_EQ(CDayBar::target(CDayBar::kWeekForward, wednesday, today), QDate(2004, 1, 14));
}

TEST(DayBar, SundayMovesToTheEndWithMondayStartButStillGoesBack)
{
    // In both orders index 0 holds the same button, and the week's first day sits at index 1. With
    // a Monday start, Sunday comes right after Saturday.
    const QList<int> sundayFirst = CDayBar::buttons(false);
    const QList<int> mondayFirst = CDayBar::buttons(true);
    EXPECT_EQ(sundayFirst.indexOf(CDayBar::kSunday), 1);
    EXPECT_EQ(mondayFirst.indexOf(CDayBar::kMonday), 1);
    EXPECT_EQ(mondayFirst.indexOf(CDayBar::kSunday), mondayFirst.indexOf(CDayBar::kSaturday) + 1);
    EXPECT_EQ(sundayFirst.size(), mondayFirst.size());

    CDatesFixture f;
    f.options.mondayStart = true;
    f.state.day = QDate(2004, 1, 7);
    CDatesCommands commands(f.env);
    // Even with a Monday start, the Sunday button from Wednesday the 7th goes back to the 4th
    // rather than ahead to the 11th. It then reloads and refreshes the schedule.
    EXPECT_TRUE(commands.run(CDayBar::kSunday));
    EXPECT_EQ(f.state.day, QDate(2004, 1, 4));
    EXPECT_EQ(f.host.calls, QStringList({"reload", "refresh schedule"}));
}

TEST(DatesCommands, DayViewAndBack)
{
    CDatesFixture f;
    CDatesCommands commands(f.env);
    f.state.view = SchedView::Dates;
    commands.run(ViewCommand::GoToDayView);
    EXPECT_EQ(f.state.view, SchedView::DayFromOther);
    EXPECT_EQ(f.state.previousView, SchedView::Dates);
    commands.run(ViewCommand::PreviousView);
    EXPECT_EQ(f.state.view, SchedView::Dates);
    EXPECT_EQ(f.state.previousView, SchedView::None);
    // A second Previous View has nothing to return to and leaves the view as it is.
    commands.run(ViewCommand::PreviousView);
    EXPECT_EQ(f.state.view, SchedView::Dates);
    // The host calls of all three commands are compared as one sequence, so adding or dropping a
    // call in any of them fails here.
    EXPECT_EQ(f.host.calls, QStringList({"bars", "refresh all", "bars", "reload", "refresh schedule"}));
}

TEST(DatesCommands, ItemCommandsActOnTheSelectedAppointmentOnly)
{
    CDatesFixture f;
    CDatesCommands commands(f.env);
    const struct { int command; const char *call; } table[] = {
        {ViewCommand::View, "view appointment 7"}, {ViewCommand::Edit, "edit appointment 7"},
        {ViewCommand::Remove, "remove 7"}, {ViewCommand::Beam, "beam 7"}};
    // Each item command runs twice. With appointment 7 selected it makes exactly one host call
    // naming 7; with a task selected it makes none.
    for (const auto &c : table) {
        f.host.calls.clear();
        f.state.selected = {7, SelectedKind::Appointment, 10};
        commands.run(c.command);
        EXPECT_EQ(f.host.calls, QStringList{c.call}) << c.command;
        f.host.calls.clear();
        f.state.selected = {7, SelectedKind::Task, 10}; // a task's commands belong to the tasks
        commands.run(c.command);
        EXPECT_TRUE(f.host.calls.isEmpty()) << c.command;
    }
}

TEST(DatesCommands, TopDates)
{
    CDatesFixture f;
    CDatesCommands commands(f.env);
    f.state.day = QDate(2004, 2, 1);
    // MoveToTop copies the current day to the top date, and TopDateToday sets it to the clock's
    // date.
    commands.run(ViewCommand::MoveToTop);
    EXPECT_EQ(f.state.week, QDate(2004, 2, 1));
    commands.run(ViewCommand::TopDateToday);
    EXPECT_EQ(f.state.week, f.today());
    f.host.calls.clear();
    // The chooser is offered the current top date, today. The cancelled first ask logs only that
    // call; the second, answered with 3 March, sets the top date, then reloads and refreshes.
    commands.run(ViewCommand::SetTopDate); // cancelled
    EXPECT_EQ(f.state.week, f.today());
    f.host.chosen = QDate(2004, 3, 3);
    commands.run(ViewCommand::SetTopDate);
    EXPECT_EQ(f.state.week, QDate(2004, 3, 3));
    EXPECT_EQ(f.host.calls, QStringList({"choose 2004-01-05", "choose 2004-01-05", "reload", "refresh schedule"}));
}

TEST(DatesCommands, AddAppointment)
{
    CDatesFixture f;
    CDatesCommands commands(f.env);
    f.state.day = QDate(2004, 1, 9);
    f.options.quickApptEntry = true;
    // Quick entry proposes 07:00 on the current day, 9 January. Cancel saves nothing, while
    // SaveAndEdit saves and then edits the new identifier 77.
    commands.run(ViewCommand::Add);
    EXPECT_EQ(f.host.quickStart, QDateTime(QDate(2004, 1, 9), QTime(7, 0)));
    EXPECT_TRUE(f.host.calls.isEmpty()); // cancelled
    f.host.quickAnswer = IDatesHost::QuickEntry::SaveAndEdit;
    commands.run(ViewCommand::Add);
    EXPECT_EQ(f.host.calls, QStringList({"save Quick", "edit 77"}));

    f.host.calls.clear();
    f.options.quickApptEntry = false;
    f.state.view = SchedView::Dates;
    // Without quick entry, the editor gets no date from the Dates view, logged as "-", and the
    // current day from the Day view.
    commands.run(ViewCommand::Add);
    f.state.view = SchedView::Day;
    commands.run(ViewCommand::Add);
    EXPECT_EQ(f.host.calls, QStringList({"editor -", "editor 2004-01-09"}));
}
