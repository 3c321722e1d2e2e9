// The view started on a store file: the loader's data reach the Dates view's picture, the Task
// List is filled, and an appointment another connection adds shows up after the store's
// notification, without a restart.
#include "app/pimstorefile.h"
#include "pimdata/apptstore.h"
#include "platform/clock.h"
#include "platform/memoryprofilestore.h"
#include "platform/recordingcanvas.h"
#include "platform/scriptedui.h"
#include "platform/sqlite/sqlitestore.h"
#include "platform/store/pimprops.h"
#include "settings/settingsaccess.h"
#include "views/tasks/taskarea.h"
#include "views/tasks/ui/pimlistctrl.h"
#include "views/tasks/ui/taskviews.h"
#include "views/ui/korvpimview.h"
#include "settings/viewcommands.h"
#include "views/viewcore.h"
#include "views/viewdata.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The fixed day behind every date in these tests: the clock reads 08:00 on it, and the seeded
// appointments are placed relative to it, so the results never depend on the real date.
const QDate kToday(2026, 3, 16);

// Opens a connection of its own, separate from the view's, logs on, saves one item and logs off.
// It returns false if the open, the logon or the save fails. Only appointments get the start and a
// 60-minute duration, so callers pass an empty start for tasks.
bool addItem(const QString &path, ItemKind kind, const QString &subject, const QDateTime &start)
{
    std::unique_ptr<CSqliteStore> store = CSqliteStore::open(path);
    if (!store)
        return false;
    std::unique_ptr<IPimApplication> app = store->create();
    if (!app || !app->logOn())
        return false;
    std::unique_ptr<IPimItem> item = app->createItem(kind);
    item->setProperty(PimProp::Subject, subject);
    if (kind == ItemKind::Appointment) {
        item->setProperty(PimProp::Start, start);
        item->setProperty(PimProp::Duration, 60);
    }
    const bool saved = item->save();
    app->logOff();
    return saved;
}

// Reads through a fresh connection, so the check sees what reached the store file rather than the
// view's memory. It returns false when the open or logon fails, or when the id finds no item.
bool isComplete(const QString &path, ObjectId id)
{
    std::unique_ptr<CSqliteStore> store = CSqliteStore::open(path);
    std::unique_ptr<IPimApplication> app = store ? store->create() : nullptr;
    if (!app || !app->logOn())
        return false;
    std::unique_ptr<IPimItem> item = app->itemFromOid(id);
    const bool complete = item && item->property(PimProp::Complete).toBool();
    app->logOff();
    return complete;
}

// Checks done before looking at the timer, so a condition that is already true returns at once.
// Each round pumps the Qt event loop for up to 20 ms so that store notifications and loader
// signals get delivered. It gives up once more than ms milliseconds have passed.
bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Returns an empty list when no area paints. The canvas is 240 wide and 320 high, or taller if the
// picture needs more height at that width, so text below the window is recorded too.
QStringList datesTexts(CKorvPIMView &view)
{
    IViewArea *dates = view.core().currentPainter();
    if (!dates)
        return {};
    CRecordingCanvas canvas(QSize(240, std::max(320, dates->pictureHeight(240))));
    dates->paint(canvas, 240);
    return canvas.drawnTexts();
}

// A substring match, so a subject still counts when it is drawn as part of a longer string.
bool containsPart(const QStringList &texts, const QString &part)
{
    for (const QString &t : texts) {
        if (t.contains(part))
            return true;
    }
    return false;
}

// Members initialize in declaration order, so dir must stay above path, which is built from it.
// Each fixture holds a fresh store file with two appointments (today at 10:00 and two days later
// at 14:00) and one task.
struct ViewOnStore
{
    QTemporaryDir dir;
    QString path = dir.filePath("pim.db");
    CFixedClock clock{QDateTime(kToday, QTime(8, 0))};
    CMemoryProfileStore profile;
    CScriptedUi ui;

    // gtest's ASSERT macros cannot be used in a constructor, so the seeding uses EXPECT. The
    // setting is written before any view reads the profile.
    ViewOnStore(int schedView)
    {
        CSettingsAccess::writeInt(profile, SettingId::SchedView, schedView);
        EXPECT_TRUE(addItem(path, ItemKind::Appointment, "Dentist check-up", QDateTime(kToday, QTime(10, 0))));
        EXPECT_TRUE(addItem(path, ItemKind::Appointment, "Budget meeting", QDateTime(kToday.addDays(2), QTime(14, 0))));
        EXPECT_TRUE(addItem(path, ItemKind::Task, "Water the plants", {}));
    }
};
} // namespace

TEST(ViewOnStore, StartInScheduleLoadsDatesAndTasksAndFollowsOtherWriters)
{
    ViewOnStore s(SchedView::Dates);
    CPimStoreFile pim(s.path, s.clock);
    CKorvPIMView view(s.profile, s.clock, s.ui, pim.stores());
    view.resize(240, 320);
    view.switchArea(Area::Schedule);
    view.show();
    // Asserted because everything after it dereferences the loaded data.
    ASSERT_TRUE(view.waitForDataReady());
    ASSERT_NE(view.data(), nullptr);
    EXPECT_TRUE(pim.openError().isEmpty());
    EXPECT_TRUE(s.ui.shown().isEmpty()) << "no failure messages";

    const QStringList before = datesTexts(view);
    EXPECT_TRUE(containsPart(before, "Dentist check-up")) << before.join('|').toStdString();
    EXPECT_TRUE(containsPart(before, "Budget meeting"));
    // Absent before it is added, so its later appearance proves the view reloaded.
    EXPECT_FALSE(containsPart(before, "Plumber"));
    // Only the fixture's single task exists.
    ASSERT_EQ(view.data()->tasks().taskArray().size(), 1) << "tasks loaded for the schedule";

    // Another program writes to the store while the view runs.
    ASSERT_TRUE(addItem(s.path, ItemKind::Appointment, "Plumber visit", QDateTime(kToday.addDays(1), QTime(9, 0))));
    // Repaints on every poll for up to five seconds. On failure, the message prints the texts
    // drawn last.
    ASSERT_TRUE(waitFor([&] { return containsPart(datesTexts(view), "Plumber visit"); }, 5000))
        << datesTexts(view).join('|').toStdString();
    // The reload keeps the earlier appointments instead of showing only the new one.
    EXPECT_TRUE(containsPart(datesTexts(view), "Dentist check-up"));
}

TEST(ViewOnStore, TasksAreaShowsTheListOverTheView)
{
    // The Day view is chosen so that switching back to Schedule at the end shows today's
    // appointments.
    ViewOnStore s(SchedView::Day);
    CPimStoreFile pim(s.path, s.clock);
    CKorvPIMView view(s.profile, s.clock, s.ui, pim.stores());
    view.resize(240, 320);
    view.switchArea(Area::Tasks);
    view.show();
    ASSERT_TRUE(view.waitForDataReady());
    ASSERT_NE(view.taskViews(), nullptr);
    EXPECT_TRUE(view.taskViews()->isVisible());
    EXPECT_TRUE(view.core().picture().suppressed()) << "the list covers the view";
    EXPECT_GT(view.data()->tasks().list().rowCount(), 1) << "headers and the task";

    // A tap on the task's check box completes it in the store, seen by another connection.
    CTaskArea &tasks = view.data()->tasks();
    // Skips header rows. The first item row's value is the task's ObjectId.
    int row = 0;
    while (row < tasks.list().rowCount() && !tasks.list().rows()[row].isItem())
        ++row;
    ASSERT_LT(row, tasks.list().rowCount());
    const ObjectId id = tasks.list().rows()[row].value;
    tasks.listTap(row, 5);
    // Checked through a separate connection, so the tap must have saved to the file.
    EXPECT_TRUE(isComplete(s.path, id));

    // Sort By reaches the tasks area through the view's command table.
    const int rowsByPriority = tasks.list().rowCount();
    view.onCommand(ViewCommand::SortName);
    EXPECT_EQ(tasks.settings().taskSort, TaskSort::Name);
    EXPECT_LT(tasks.list().rowCount(), rowsByPriority) << "no priority headers by name";

    // Leaving the tasks area hides the list and lifts the suppression of the picture.
    view.switchArea(Area::Schedule);
    EXPECT_FALSE(view.taskViews()->isVisible());
    EXPECT_FALSE(view.core().picture().suppressed());
    EXPECT_TRUE(containsPart(datesTexts(view), "Dentist check-up")) << "Day view of today";
}

TEST(ViewOnStore, UnopenableStoreReportsAndShowsNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("not-a-store.db");
    {
        // 4096 bytes of 'x' make a file that exists but cannot be opened as a store.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    CFixedClock clock{QDateTime(kToday, QTime(8, 0))};
    CMemoryProfileStore profile;
    CSettingsAccess::writeInt(profile, SettingId::SchedView, SchedView::Dates);
    CScriptedUi ui;
    CPimStoreFile pim(path, clock);
    CKorvPIMView view(profile, clock, ui, pim.stores());
    view.resize(240, 320);
    view.show();
    // Data readiness is still reached when the open fails.
    ASSERT_TRUE(view.waitForDataReady());
    EXPECT_FALSE(pim.openError().isEmpty());
    QCoreApplication::processEvents(); // messages of the loader thread
    QStringList texts;
    for (const auto &shown : ui.shown())
        texts << shown.text;
    // One message for each database the view needs: Schedule and Tasks.
    EXPECT_TRUE(texts.contains("Unable To open Schedule db")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("Unable To open Tasks db"));
    EXPECT_TRUE(view.data()->appointments().current().isEmpty());
    EXPECT_FALSE(datesTexts(view).isEmpty()) << "the Dates view still draws its empty days";
}
