// Appointment commands: delete with its question, infrared, beam, and the store's editor.
#include "fakestore.h"
#include "scopenames.h"

#include "pimdata/apptcommands.h"
#include "pimdata/pimnotifications.h"
#include "platform/clock.h"
#include "settings/area.h"
#include "sidefiles/categorytable.h"

#include <gtest/gtest.h>

namespace {

// Records each host callback as a string, so tests can compare calls and their order. Journal
// calls go to a separate list, so the log comparisons ignore them.
class CLogHost : public IApptCommandHost
{
public:
    void refresh(int scope) override { log << "refresh " + scopeName(scope); }
    void reloadTasks() override { log << "tasks"; }
    void reloadCategories() override { log << "categories"; }
    void journalApptCreated(ObjectId id, const QString &s) override { journal << QStringLiteral("added %1 %2").arg(id).arg(s); }
    void journalApptViewed(ObjectId id, const QString &s) override { journal << QStringLiteral("viewed %1 %2").arg(id).arg(s); }
    void journalApptRemoved(ObjectId id, const QString &s) override { journal << QStringLiteral("removed %1 %2").arg(id).arg(s); }
    QStringList log;
    QStringList journal; // the automatic journal's calls
};

// Before each test, the store holds one appointment, oid 7 "Dentist" on 4 March. The ISO date
// formatter returns error code 0. Members are declared after what they depend on: access uses fs
// and ui, store uses access, and commands uses store and host.
class ApptCommandsTest : public ::testing::Test
{
protected:
    ApptCommandsTest()
    {
        store.setDateFormatter([](QDate d) { return CDateText{d.toString(Qt::ISODate), 0}; });
        store.options().monthDate = QDate(2026, 3, 1);
        FakeAppt a;
        a.oid = 7;
        a.subject = QStringLiteral("Dentist");
        a.start = QDateTime(QDate(2026, 3, 4), QTime(10, 0));
        fs.appts = {a};
        store.reloadAppointments(true);
    }

    FakeStore fs;
    CScriptedUi ui;
    CPimStoreAccess access{fs, fs, ui};
    CCategoryTable categories;
    CFixedClock clock{QDateTime(QDate(2026, 3, 12), QTime(8, 0))};
    CApptStore store{access, categories, clock};
    CLogHost host;
    QStringList &log = host.log;
    CApptCommands commands{access, store, host};
};

TEST_F(ApptCommandsTest, DeleteAsksWithTheSubject)
{
    // The question comes before any removal, and the store still holds the item afterwards.
    EXPECT_FALSE(commands.deleteAppointment(7)); // answered No
    EXPECT_EQ(ui.questions(), QStringList({"Are you sure you would like to delete 'Dentist'?"}));
    EXPECT_EQ(fs.appts.size(), 1);

    ui.queueAnswer(true);
    EXPECT_TRUE(commands.deleteAppointment(7));
    EXPECT_TRUE(fs.appts.isEmpty());
    EXPECT_TRUE(store.current().isEmpty());
    EXPECT_TRUE(access.suppressSet()); // the store's echo will be ignored
    // A successful delete refreshes the schedule exactly once.
    EXPECT_EQ(log, QStringList({"refresh schedule"}));
}

TEST_F(ApptCommandsTest, DeleteNeedsAnAppointmentAndLeavesNoStaleSuppress)
{
    // kNoObject is rejected without a question being asked.
    EXPECT_FALSE(commands.deleteAppointment(kNoObject));
    EXPECT_TRUE(ui.questions().isEmpty());

    // Gone in the meantime: nothing deleted, and no flag left to swallow a real notification.
    ui.queueAnswer(true);
    // Oid 8 was never in the fake store, so the confirmed delete finds nothing.
    EXPECT_FALSE(commands.deleteAppointment(8));
    EXPECT_FALSE(access.suppressSet());
    EXPECT_EQ(ui.messages(), QStringList{kAppointmentNotDeleted}) << "the failure is reported";
}

TEST_F(ApptCommandsTest, JournalHearsOfViewsAndOfDeletesThatHappened)
{
    EXPECT_FALSE(commands.deleteAppointment(7)); // answered No
    ui.queueAnswer(true);
    EXPECT_FALSE(commands.deleteAppointment(8)); // not there
    EXPECT_TRUE(host.journal.isEmpty());
    // Viewing with a null date still succeeds and is journalled.
    EXPECT_TRUE(commands.viewAppointment(7, QDate()));
    ui.queueAnswer(true);
    EXPECT_TRUE(commands.deleteAppointment(7));
    EXPECT_EQ(host.journal, QStringList({"viewed 7 Dentist", "removed 7 Dentist"}));
}

TEST_F(ApptCommandsTest, InfraredInReloadsTheCurrentArea)
{
    struct Case { int area; QStringList expected; };
    const Case cases[] = {{Area::Schedule, {"refresh schedule"}},
                          {Area::Tasks, {"tasks", "refresh tasks"}},
                          {Area::Contacts, {"refresh contacts"}}};
    // Every area is refreshed, and the Tasks area reloads its tasks before that refresh. Each call
    // counts as one receive.
    for (const Case &c : cases) {
        log.clear();
        commands.infraredIn(c.area);
        EXPECT_EQ(log, c.expected) << c.area;
    }
    EXPECT_EQ(fs.receives, 3);

    // Each receive says how many items arrived, and the first problem.
    struct Told { CInfraredReceipt receipt; const char *text; };
    // A count of 0 and a count of 1 get their own wording. When the receipt's first field is
    // false, its problem text follows the count on a new line.
    const Told told[] = {{{true, 0, {}}, "No items were received."},
                         {{true, 1, {}}, "1 item was received."},
                         {{false, 2, "three.ics:2: BEGIN:VEVENT is never closed"},
                          "2 items were received.\nthree.ics:2: BEGIN:VEVENT is never closed"}};
    for (const Told &t : told) {
        ui.clear();
        fs.receipt = t.receipt;
        commands.infraredIn(Area::Schedule);
        EXPECT_EQ(ui.messages(), QStringList{t.text});
    }
}

TEST_F(ApptCommandsTest, BeamsAnAppointmentOfTheScheduleOnly)
{
    // Only an existing appointment, beamed from the Schedule area, reaches a send; the refused
    // calls leave the send count at 1.
    EXPECT_TRUE(commands.beamAppointment(7, Area::Schedule));
    EXPECT_EQ(fs.beamed, QList<ObjectId>({7}));
    EXPECT_EQ(fs.sends, 1);

    EXPECT_FALSE(commands.beamAppointment(7, Area::Contacts)); // other areas beam their own items
    EXPECT_FALSE(commands.beamAppointment(kNoObject, Area::Schedule));
    EXPECT_EQ(fs.sends, 1);
}

TEST_F(ApptCommandsTest, AddKeepsOnlyItemsWithASubject)
{
    struct Case { const char *typed; bool kept; };
    // "no SUBJECT" is dropped but "No subject yet" is kept, so the placeholder test is a
    // whole-text match that ignores case, not a prefix check.
    const Case cases[] = {{"Lunch", true}, {"", false}, {"no SUBJECT", false}, {"No subject yet", true}};
    for (const Case &c : cases) {
        fs.appts.clear();
        fs.displayedOnEditPage.clear();
        fs.subjectAfterAdd = QString::fromLatin1(c.typed);
        // The initializer leaves the subject empty, so whether the item is kept depends on
        // fs.subjectAfterAdd alone.
        const ObjectId id = commands.addAppointment([](IPimItem &item) { item.setProperty(PimProp::Subject, QString()); });
        EXPECT_EQ(id >= 0, c.kept) << c.typed;
        EXPECT_EQ(fs.appts.size(), c.kept ? 1 : 0) << c.typed;
        // The editor opens on its edit page every time, even when the item is later dropped.
        EXPECT_EQ(fs.displayedOnEditPage, QList<bool>({true}));
    }
    // Adding calls back into the host for nothing.
    EXPECT_TRUE(log.isEmpty());

    // A new item the program saved itself follows the same rule in the editor.
    FakeAppt quick;
    quick.oid = 50;
    quick.subject = QStringLiteral("No Subject");
    fs.appts = {quick};
    // A saved item whose subject is the placeholder is deleted when its editor returns.
    EXPECT_FALSE(commands.editNewAppointment(50));
    EXPECT_TRUE(fs.appts.isEmpty());
}

TEST_F(ApptCommandsTest, EditAndViewOpenTheEditor)
{
    // Edit opens on the edit page and view does not. Each successful open reloads the categories
    // once, and an unknown id (99) opens nothing.
    EXPECT_TRUE(commands.editAppointment(7));
    EXPECT_FALSE(commands.viewAppointment(kNoObject));
    EXPECT_TRUE(commands.viewAppointment(7));
    EXPECT_EQ(fs.displayed, QList<ObjectId>({7, 7}));
    EXPECT_EQ(fs.displayedOnEditPage, QList<bool>({true, false}));
    EXPECT_EQ(log, QStringList({"categories", "categories"}));
    EXPECT_FALSE(commands.editAppointment(99));
}

} // namespace
