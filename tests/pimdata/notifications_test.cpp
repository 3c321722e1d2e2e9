// Store change notifications: suppress flag, per-database reloads and merging of storms.
#include "fakestore.h"
#include "scopenames.h"

#include "pimdata/pimnotifications.h"
#include "settings/area.h"
#include "pimdata/pimstoreaccess.h"
#include "platform/store/pimprops.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// The lambda reads the area member, so each case can change the current area before notifying.
class NotificationsTest : public ::testing::Test
{
protected:
    NotificationsTest()
    {
        // The receiver is set before opening the four databases whose notifications the cases
        // send.
        access.setNotificationReceiver(&n);
        for (const QString &db : {StoreDb::Appointments, StoreDb::Tasks, StoreDb::Contacts, StoreDb::Categories})
            access.database(db);
        QObject::connect(&n, &CPimNotifications::reloadAppointments, [this] { log << "appointments"; });
        QObject::connect(&n, &CPimNotifications::reloadTasks, [this] { log << "tasks"; });
        QObject::connect(&n, &CPimNotifications::reloadContacts, [this] { log << "contacts"; });
        QObject::connect(&n, &CPimNotifications::reloadCategories, [this] { log << "categories"; });
        QObject::connect(&n, &CPimNotifications::refresh, [this](int scope) { log << "refresh " + scopeName(scope); });
    }
    void settle() { QCoreApplication::processEvents(); }

    FakeStore fs;
    CScriptedUi ui;
    CPimStoreAccess access{fs, fs, ui};
    int area = Area::Schedule;
    CPimNotifications n{access, [this] { return area; }};
    QStringList log;
};

TEST_F(NotificationsTest, EachDatabaseReloadsItsData)
{
    // waitCursor marks cases that must show and then hide the wait cursor, seen as two changes.
    struct Case { int message; std::uint32_t db; int area; QStringList expected; bool waitCursor; };
    const Case cases[] = {
        {StoreNotify::RecordCreated, StoreDbId::Appointments, Area::Schedule, {"appointments", "refresh schedule"}, true},
        {StoreNotify::RecordDeleted, StoreDbId::Tasks, Area::Schedule, {"tasks", "refresh tasks"}, false},
        {StoreNotify::RecordChanged, StoreDbId::Contacts, Area::Schedule, {"contacts", "refresh contacts"}, false},
        {StoreNotify::RecordCreated, StoreDbId::Categories, Area::Schedule, {"categories", "refresh all"}, true},
        {StoreNotify::RecordChanged, StoreDbId::Categories, Area::Schedule, {"contacts", "tasks", "appointments", "categories", "refresh all"}, false},
        {StoreNotify::RecordChanged, StoreDbId::Categories, Area::Tasks, {"tasks", "categories", "refresh all"}, false},
        {StoreNotify::RecordChanged, StoreDbId::Categories, Area::Contacts, {"contacts", "categories", "refresh all"}, false},
        {StoreNotify::RecordChanged, 0x12345, Area::Schedule, {}, false},
    };
    for (const Case &c : cases) {
        log.clear();
        ui.clear();
        const int changesBefore = ui.waitCursorChanges();
        area = c.area;
        fs.notify(c.message, c.db);
        settle();
        EXPECT_EQ(log, c.expected) << std::hex << c.message << " " << c.db << " area " << c.area;
        EXPECT_EQ(ui.waitCursorChanges() - changesBefore, c.waitCursor ? 2 : 0) << std::hex << c.message;
        // Every case must end with the wait cursor hidden.
        EXPECT_FALSE(ui.waitCursor());
    }
}

TEST_F(NotificationsTest, SuppressFlagSwallowsOneNotification)
{
    // The flag swallows exactly one notification and then clears itself.
    access.suppressNextNotification();
    fs.notify(StoreNotify::RecordDeleted, StoreDbId::Appointments);
    settle();
    EXPECT_TRUE(log.isEmpty());
    EXPECT_FALSE(access.suppressSet());
    fs.notify(StoreNotify::RecordDeleted, StoreDbId::Appointments);
    settle();
    EXPECT_EQ(log, QStringList({"appointments", "refresh schedule"}));
}

TEST_F(NotificationsTest, StormBecomesOneReload)
{
    // 500 alternating deletes and changes to distinct appointment records, then a task creation.
    // Nothing is handled until events are processed, and then each database reloads once, with
    // reloads before refreshes.
    for (int i = 0; i < 500; ++i)
        fs.notify(i % 2 ? StoreNotify::RecordChanged : StoreNotify::RecordDeleted, StoreDbId::Appointments, i);
    fs.notify(StoreNotify::RecordCreated, StoreDbId::Tasks);
    EXPECT_TRUE(log.isEmpty()); // nothing happens inside the storm
    settle();
    EXPECT_EQ(log, QStringList({"appointments", "tasks", "refresh schedule", "refresh tasks"}));
}

TEST_F(NotificationsTest, HeldNotificationsWaitForRelease)
{
    // While held, the notification is only counted as pending; releasing it delivers the reload
    // and refresh.
    n.setHeld(true);
    fs.notify(StoreNotify::RecordCreated, StoreDbId::Contacts);
    settle();
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(n.pendingCount(), 1);
    n.setHeld(false);
    settle();
    EXPECT_EQ(log, QStringList({"contacts", "refresh contacts"}));
}

} // namespace
