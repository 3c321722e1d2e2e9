// The schedule's options sheet: the after-OK rules (what is written, which views redraw,
// which follow-ups run), their application to the view, and the sheet's pages.
#include "settings/scheduleview.h"
#include "views/viewoptions/scheduleoptionsmodel.h"
#include "views/viewoptions/ui/scheduleoptionssheet.h"
#include "../viewfixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {
using I = SettingId;
using F = ScheduleFollowUp;

// v is taken by value, so the caller's values stay untouched and a plan can compare the old and
// the new set.
CScheduleOptionsValues changed(CScheduleOptionsValues v, SettingId id, int value)
{
    v.set(id, value);
    return v;
}

struct ScheduleFixture : ViewFixture
{
    // Registers painter for the given view, starts the core and shows that view, then clears the
    // drop list and the write log, so checks see only what apply causes.
    ScheduleFixture(int view)
    {
        core.registerScheduleView(view, &painter);
        start();
        core.setScheduleView(view);
        painter.dropped.clear();
        store.clearLog();
    }
    // Reads the current values from the core and the store, changes a single setting, and applies
    // the result as an OK press with that one change.
    CScheduleOptionsPlan apply(SettingId id, int value)
    {
        return CScheduleOptionsModel::apply(core, changed(CScheduleOptionsModel::fromView(core, store), id, value));
    }
    // A derived member is built before the constructor body runs, so registering its address there
    // is sound.
    CTestArea painter;
};
} // namespace

// Whether a change redraws depends on both the setting and the view shown: FiveDayWeek redraws
// Week and BarWeek but not Day.
TEST(ScheduleOptionsRules, RedrawOnlyForTheViewsTheTableNames)
{
    using namespace SchedView;
    const struct { SettingId id; int view; bool redraw; } cases[] = {
        {I::ViewAhead, Month, false}, {I::ViewAhead, Dates, true},
        {I::FiveDayWeek, Week, true}, {I::FiveDayWeek, BarWeek, true}, {I::FiveDayWeek, Day, false},
        {I::IsoWeek, Week, true}, {I::IsoWeek, Day, true}, {I::IsoWeek, Month, false},
        {I::MonthTitle, BarWeek, true}, {I::MonthTitle, Week, false},
        {I::DayBar, DayFromOther, true}, {I::DayBar, Dates, false},
        {I::ShowRecurring, Month, true}, {I::TaskSched, BarWeek, true},
        {I::QuickApptEntry, Dates, false}, {I::JumpWeek, Week, false},
        {I::WeekendColor, BarWeek, true}, {I::WeekendColor, Dates, false},
        {I::BarEndTime, Month, true}, {I::BarEndTime, Week, false},
        {I::SkipEmpty, Day, false}, {I::StatusColors, BarWeek, false},
    };
    const CScheduleOptionsValues before;
    for (const auto &c : cases) {
        // after differs from the default values only in c.id, set to 1.
        const CScheduleOptionsValues after = changed(before, c.id, 1);
        EXPECT_EQ(CScheduleOptionsRules::plan(before, after, c.view).redraw, c.redraw)
            << CSettingsTable::def(c.id).name << " in view " << c.view;
    }
}

TEST(ScheduleOptionsRules, WrittenWhenChangedJumpWeekAlwaysAndFollowUpsByNewValue)
{
    CScheduleOptionsValues before;
    // With nothing changed, JumpWeek is still the only setting written.
    EXPECT_EQ(CScheduleOptionsRules::plan(before, before, SchedView::Month).written, QList<SettingId>{I::JumpWeek});

    // Follow-ups depend on the new value: NoteText reloads appointments only when turned on while
    // ShowRecurring is off, and DateItems reloads contacts only when turned on.
    const struct { SettingId id; int from, to; bool showRecurring; QList<F> followUps; } cases[] = {
        {I::MondayStart, 0, 1, true, {F::DayBarWeekStart}},
        {I::ApptStartEnd, 1, 0, true, {F::MeasureTimeColumn}},
        {I::DayBar, 0, 1, true, {F::FrameDayBar}},
        {I::ShowRecurring, 0, 1, true, {F::ReloadAppointments}},
        {I::NoteText, 0, 1, false, {F::ReloadAppointments}},
        {I::NoteText, 0, 1, true, {}},  // every instance is read anyway
        {I::NoteText, 1, 0, false, {}},
        {I::DateItems, 0, 1, true, {F::ReloadContacts}},
        {I::DateItems, 1, 0, true, {}},
        {I::BoldMonth, 0, 1, true, {}},
    };
    for (const auto &c : cases) {
        // ShowRecurring is set first and c.id second, so on the ShowRecurring row c.from wins.
        before = changed(changed(CScheduleOptionsValues(), I::ShowRecurring, c.showRecurring), c.id, c.from);
        const CScheduleOptionsPlan plan = CScheduleOptionsRules::plan(before, changed(before, c.id, c.to), SchedView::Day);
        EXPECT_EQ(plan.followUps, c.followUps) << CSettingsTable::def(c.id).name;
        // The expected writes are JumpWeek followed by the changed setting; mid(1) would leave a
        // single JumpWeek if the changed setting were JumpWeek itself.
        EXPECT_EQ(plan.written, (QList<SettingId>{I::JumpWeek, c.id}).mid(c.id == I::JumpWeek ? 1 : 0));
    }
}

TEST(ScheduleOptionsModel, ViewAheadInTheMonthIsWrittenButNotRedrawn)
{
    ScheduleFixture f(SchedView::Month);
    f.apply(I::ViewAhead, 30);
    EXPECT_EQ(f.store.value(QStringLiteral("Settings"), QStringLiteral("VIEWAHEAD")).toInt(), 30);
    EXPECT_EQ(f.core.settings().viewAhead, 30);
    // JUMPWEEK is written before the changed setting.
    EXPECT_EQ(f.store.writes(), (QStringList{"JUMPWEEK", "VIEWAHEAD"}));
    EXPECT_TRUE(f.painter.dropped.isEmpty());
    EXPECT_GE(f.host.areaMenuRebuilds, 1);
}

TEST(ScheduleOptionsModel, ShowRecurringReloadsAtOnceAndRedraws)
{
    ScheduleFixture f(SchedView::Month);
    // Turned off straight in the core's settings, so fromView reads 0 and the change to 1 counts
    // as a change.
    f.core.settings().showRecurring = false;
    f.apply(I::ShowRecurring, 1);
    EXPECT_TRUE(f.data.calls.contains("appointments"));
    EXPECT_EQ(f.painter.dropped, QList<int>{RefreshScope::Schedule});
}

TEST(ScheduleOptionsModel, FrameBarsAndUnchangedOk)
{
    ScheduleFixture f(SchedView::Day);
    f.apply(I::DayBar, 0);
    EXPECT_EQ(f.host.dayBars, (QList<QPair<bool, bool>>{{false, true}}));
    f.apply(I::MondayStart, 1);
    EXPECT_EQ(f.host.weekStarts, 1);
    EXPECT_TRUE(f.core.settings().mondayStart);

    // Logs are cleared so the unchanged OK is checked on its own.
    f.painter.dropped.clear();
    f.store.clearLog();
    CScheduleOptionsModel::apply(f.core, CScheduleOptionsModel::fromView(f.core, f.store));
    EXPECT_EQ(f.store.writes(), QStringList{"JUMPWEEK"});
    EXPECT_TRUE(f.painter.dropped.isEmpty());
}

TEST(ScheduleOptionsSheet, OpensOnThePageOfTheViewOnShow)
{
    using namespace SchedView;
    const struct { int view; QString page; } cases[] = {
        {BarWeek, "Week/All"}, {Week, "Week/All"}, {Month, "Week/Month"}, {Dates, "Day/Dates"}, {Day, "Day/Dates"},
    };
    CScriptedUi ui;
    for (const auto &c : cases) {
        // The second argument picks the clock labels: passing true shows hours as "17:00", passing
        // false shows "5:00p".
        CScheduleOptionsSheet sheet(CScheduleOptionsValues(), false, CScheduleOptionsModel::openingPage(c.view), ui);
        EXPECT_EQ(sheet.tabs()->tabText(sheet.tabs()->currentIndex()), c.page) << c.view;
        EXPECT_EQ(sheet.tabs()->count(), 3);
        EXPECT_EQ(sheet.tabs()->tabText(0), "Day/Dates");
    }
}

TEST(ScheduleOptionsSheet, BarHoursSwapOrStayOpenWhenEqual)
{
    CScriptedUi ui;
    CScheduleOptionsValues v;
    v.set(I::BarStartTime, 8);
    v.set(I::BarEndTime, 17);
    CScheduleOptionsSheet sheet(v, false, CScheduleOptionsModel::WeekMonth, ui);
    QComboBox *start = sheet.list(I::BarStartTime);
    // One entry per hour, so the index equals the hour: 0 is "12:00a" and 17 is "5:00p".
    ASSERT_EQ(start->count(), 24);
    EXPECT_EQ(start->itemText(0), "12:00a");
    EXPECT_EQ(start->itemText(17), "5:00p");
    // The end is set to 9 before the start is set to 17, so the start is later than the end at OK
    // and the sheet swaps them to 9 and 17.
    sheet.list(I::BarEndTime)->setCurrentIndex(9);
    start->setCurrentIndex(17);
    sheet.accept();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(sheet.values().value(I::BarStartTime), 9);
    EXPECT_EQ(sheet.values().value(I::BarEndTime), 17);

    CScheduleOptionsSheet equal(v, true, CScheduleOptionsModel::WeekMonth, ui);
    EXPECT_EQ(equal.list(I::BarStartTime)->itemText(17), "17:00");
    equal.list(I::BarEndTime)->setCurrentIndex(8);
    // With equal bar hours the sheet keeps the Week/Month page and refuses the switch.
    equal.tabs()->setCurrentIndex(CScheduleOptionsModel::WeekAll);
    EXPECT_EQ(equal.tabs()->currentIndex(), CScheduleOptionsModel::WeekMonth);
    equal.accept();
    EXPECT_NE(equal.result(), QDialog::Accepted);
    // Two messages appear: one from the refused page switch and one from the refused OK.
    EXPECT_EQ(ui.messages(), QStringList(2, "Bar Start Time can not equal Bar End Time!"));
}

TEST(ScheduleOptionsSheet, TasksOnScheduleViewsShowsTheInverseOfTaskSched)
{
    CScriptedUi ui;
    CScheduleOptionsSheet sheet(CScheduleOptionsValues(), false, 0, ui);
    QCheckBox *tasks = sheet.checkBox(I::TaskSched);
    EXPECT_EQ(tasks->text(), "Tasks on Schedule Views ");
    // The box shows the opposite of TaskSched: the default value leaves it checked, and unchecking
    // it stores 1.
    EXPECT_TRUE(tasks->isChecked());
    tasks->setChecked(false);
    EXPECT_EQ(sheet.values().value(I::TaskSched), 1);
}

// Every caption of every page is whole on the small screen, upright and turned.
TEST(ScheduleOptionsSheet, CaptionsFitBothScreens)
{
    CScriptedUi ui;
    for (const QSize screen : {QSize(240, 320), QSize(320, 240)}) {
        QWidget window;
        window.resize(screen);
        window.show();
        // The sheet is parented to a window of each screen size, so its own size is limited by
        // that screen.
        CScheduleOptionsSheet sheet(CScheduleOptionsValues(), false, 0, ui, &window);
        sheet.show();
        EXPECT_LE(sheet.width(), screen.width());
        EXPECT_LE(sheet.height(), screen.height());
        for (int page = 0; page < sheet.tabs()->count(); ++page) {
            sheet.tabs()->setCurrentIndex(page);
            // Events are processed so the page's layout settles before its geometry is read.
            QCoreApplication::processEvents();
            auto *scroll = qobject_cast<QScrollArea *>(sheet.tabs()->widget(page));
            for (const QAbstractButton *box : scroll->widget()->findChildren<QAbstractButton *>()) {
                // The right edge uses the button's size hint rather than its current width, so a
                // button squeezed narrower than its caption still fails.
                const int right = box->mapTo(scroll->viewport(), QPoint(box->sizeHint().width(), 0)).x();
                EXPECT_LE(right, scroll->viewport()->width()) << qPrintable(box->text()) << " at " << screen.width();
            }
        }
    }
}
