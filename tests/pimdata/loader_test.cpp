// The start-up loader: step order by first area, hand-over on the user-interface thread,
// and the appointment and category steps against the fake store.
#include "fakestore.h"

#include "pimdata/loaddbsthread.h"
#include "pimdata/loadsteps.h"
#include "pimdata/pimnotifications.h"
#include "platform/clock.h"
#include "settings/area.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <mutex>
#include <gtest/gtest.h>

namespace {

using LS = LoadStep;

TEST(Loader, StepOrderByFirstArea)
{
    // Every area loads these side files first, in this order.
    const QList<LS> sideFiles{LS::Categories, LS::Links, LS::CustomIcons, LS::Filters, LS::ContactPhotos};
    struct Case { int area; QList<LS> first; QList<LS> rest; };
    // The first part is the side files plus the steps for the area shown first. When tasks come
    // first, master tasks join them; the rest load afterwards in a fixed order.
    const Case cases[] = {
        {Area::Schedule, sideFiles + QList<LS>{LS::Appointments, LS::Tasks, LS::Contacts}, {LS::MasterTasks, LS::Journal}},
        {Area::Tasks, sideFiles + QList<LS>{LS::Tasks, LS::MasterTasks}, {LS::Appointments, LS::Contacts, LS::Journal}},
        {Area::Contacts, sideFiles + QList<LS>{LS::Contacts}, {LS::Appointments, LS::Tasks, LS::MasterTasks, LS::Journal}},
        {Area::Notes, sideFiles + QList<LS>{LS::Notes}, {LS::Appointments, LS::Tasks, LS::MasterTasks, LS::Contacts, LS::Journal}},
        {Area::Journal, sideFiles + QList<LS>{LS::Journal}, {LS::Appointments, LS::Tasks, LS::MasterTasks, LS::Contacts}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CLoadDBsThread::firstPart(c.area), c.first) << c.area;
        EXPECT_EQ(CLoadDBsThread::secondPart(c.area), c.rest) << c.area;
    }
}

// Runs the loader of a first area with recording steps; returns what happened, in order.
TEST(Loader, HandsOverOnTheUiThreadInOrder)
{
    // Hand-overs and signals run only on this thread, so events needs no lock.
    QStringList events; // written only on the user-interface thread
    std::mutex ranMutex;
    QList<LS> ran;
    CLoadDBsThread loader(Area::Tasks);
    for (LS kind : {LS::Categories, LS::Tasks, LS::MasterTasks, LS::Appointments, LS::Journal}) {
        // Each step runs on the loader thread and records its kind under the mutex. It returns a
        // hand-over that remembers the loader thread's id, so a hand-over run there would add " on
        // loader".
        loader.setStep(kind, [&, kind](CLoadContext &) -> CLoadDBsThread::HandOver {
            std::lock_guard lock(ranMutex);
            ran.append(kind);
            return [&events, kind, loaderThread = std::this_thread::get_id()] {
                events << QStringLiteral("take %1%2").arg(int(kind)).arg(std::this_thread::get_id() == loaderThread ? " on loader" : "");
            };
        });
    }
    QObject::connect(&loader, &CLoadDBsThread::areaDataLoaded, [&] { events << "data loaded"; });
    QObject::connect(&loader, &CLoadDBsThread::allDataLoaded, [&] { events << "loader finished"; });
    loader.begin();
    QElapsedTimer t;
    t.start();
    // Pumps the event loop for up to five seconds so queued hand-overs and signals are delivered.
    while (!loader.dataReady() && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(loader.dataReady());
    EXPECT_EQ(ran, QList<LS>({LS::Categories, LS::Tasks, LS::MasterTasks, LS::Appointments, LS::Journal}));
    // The numbers are the steps' int values. First-part hand-overs come before areaDataLoaded and
    // the rest before allDataLoaded, and none runs on the loader thread.
    EXPECT_EQ(events, QStringList({"take 0", "take 6", "take 7", "data loaded", "take 5", "take 10", "loader finished"}));
}

TEST(Loader, WaitForDataReadyHandsOverWithoutTheEventLoop)
{
    CLoadDBsThread loader(Area::Contacts);
    int taken = 0;
    loader.setStep(LS::Contacts, [&](CLoadContext &) -> CLoadDBsThread::HandOver { return [&] { ++taken; }; });
    int signals4D7 = 0;
    QObject::connect(&loader, &CLoadDBsThread::allDataLoaded, [&] { ++signals4D7; });
    // Before begin there is nothing to wait for, so it returns false.
    EXPECT_FALSE(loader.waitForDataReady(10)); // not started
    loader.begin();
    bool ready = false;
    // Up to eleven waits of 200 ms each, with no event loop running.
    for (int i = 0; i < 11 && !ready; ++i)
        ready = loader.waitForDataReady(200);
    EXPECT_TRUE(ready);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(signals4D7, 1);
    // waitForDataReady already ran the hand-over and emitted allDataLoaded, so the queued copies
    // must not repeat them.
    QCoreApplication::processEvents(); // the queued deliveries find nothing left to do
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(signals4D7, 1);
}

TEST(Loader, LoadsCategoriesAndAppointmentsIntoTheView)
{
    FakeStore fs;
    CScriptedUi ui;
    CPimStoreAccess access{fs, fs, ui};
    CPimNotifications notifications(access, [] { return 0; });
    access.setNotificationReceiver(&notifications);
    CCategoryTable viewCategories;
    CFixedClock clock{QDateTime(QDate(2026, 3, 12), QTime(8, 0))};
    CApptStore view(access, viewCategories, clock);
    view.setDateFormatter([](QDate d) { return CDateText{d.toString(Qt::ISODate), 0}; });

    fs.categories = {{5, QStringLiteral("Work"), 0}};
    // Three hundred appointments over 1 to 28 March. Their category is lowercase "work", yet each
    // must resolve to store category 5, "Work".
    for (int i = 0; i < 300; ++i) {
        FakeAppt a;
        a.oid = i + 1;
        a.subject = QStringLiteral("Appt %1").arg(i);
        a.start = QDateTime(QDate(2026, 3, 1 + i % 28), QTime(9, 0));
        a.categories = QStringLiteral("work");
        fs.appts.append(a);
    }

    CLoadDBsThread loader(Area::Schedule);
    loader.setStep(LS::Categories, CLoadSteps::categories(access, CSideFileFolder(), viewCategories));
    loader.setStep(LS::Appointments, CLoadSteps::appointments(access, clock, view));
    // While loading, store notifications are queued instead of handled.
    loader.holdNotifications(&notifications);
    bool shownBeforeAll = false;
    int heldAt4D6 = 0;
    QObject::connect(&loader, &CLoadDBsThread::areaDataLoaded, [&] {
        // The view must already hold all 300 appointments when the first part is announced.
        shownBeforeAll = view.current().size() == 300;
        // A change from another program while the loader runs waits for its end.
        fs.notify(StoreNotify::RecordCreated, StoreDbId::Appointments);
        // The created-record notice is held, so one is pending.
        heldAt4D6 = notifications.pendingCount();
    });
    int reloads = 0;
    int reloadsAt4D7 = -1;
    QObject::connect(&notifications, &CPimNotifications::reloadAppointments, [&] { ++reloads; });
    // No reload has happened by allDataLoaded; the held notice yields exactly one reload only
    // after the events are processed.
    QObject::connect(&loader, &CLoadDBsThread::allDataLoaded, [&] { reloadsAt4D7 = reloads; });

    access.openStoreDatabases();
    loader.begin();
    QElapsedTimer t;
    t.start();
    while (!loader.dataReady() && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_TRUE(loader.dataReady());
    EXPECT_TRUE(shownBeforeAll);
    EXPECT_EQ(viewCategories.count(), 1);
    ASSERT_EQ(view.current().size(), 300);
    EXPECT_EQ(view.current()[0].m_categoryRecordId, 5);
    // Counts store reads made away from the test's thread.
    EXPECT_GT(fs.readsOffThread.load(), 0); // the span scan ran on the loader thread
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(heldAt4D6, 1);
    EXPECT_EQ(reloadsAt4D7, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(reloads, 1);
}

} // namespace
