// Appointment commands: delete with its question, infrared, beam, and the store's editor.
#include "fakestore.h"

#include "pimdata/apptcommands.h"
#include "pimdata/pimnotifications.h"
#include "platform/clock.h"
#include "sidefiles/categorytable.h"

#include <gtest/gtest.h>

namespace {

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
        commands.journalRemoved = [this](ObjectId id, int kind) { log << QStringLiteral("journal removed %1/%2").arg(id).arg(kind); };
        commands.journalEdited = [this](ObjectId id, int kind) { log << QStringLiteral("journal edited %1/%2").arg(id).arg(kind); };
        commands.reloadCategories = [this] { log << "categories"; };
        commands.refresh = [this](int scope) { log << QStringLiteral("refresh %1").arg(scope); };
        commands.reloadTasks = [this] { log << "tasks"; };
        commands.reloadContacts = [this] { log << "contacts"; };
        commands.beamTask = [this](ObjectId id) { log << QStringLiteral("beam task %1").arg(id); return true; };
        commands.beamContact = [this](ObjectId id) { log << QStringLiteral("beam contact %1").arg(id); return true; };
    }

    FakeStore fs;
    CScriptedUi ui;
    CPimStoreAccess access{fs, fs, ui};
    CCategoryTable categories;
    CFixedClock clock{QDateTime(QDate(2026, 3, 12), QTime(8, 0))};
    CApptStore store{access, categories, clock};
    CApptCommands commands{access, store};
    QStringList log;
};

TEST_F(ApptCommandsTest, DeleteAsksWithTheSubject)
{
    access.setSelection(7, SelKind::Appointment);
    EXPECT_FALSE(commands.deleteSelected()); // answered No
    EXPECT_EQ(ui.questions(), QStringList({"Are you sure you would like to delete 'Dentist'?"}));
    EXPECT_EQ(fs.appts.size(), 1);

    ui.queueAnswer(true);
    EXPECT_TRUE(commands.deleteSelected());
    EXPECT_TRUE(fs.appts.isEmpty());
    EXPECT_TRUE(store.current().isEmpty());
    EXPECT_TRUE(access.suppressSet()); // the store's echo will be ignored
    EXPECT_EQ(log, QStringList({"journal removed 7/0", "refresh 0"}));
}

TEST_F(ApptCommandsTest, DeleteNeedsAnAppointmentAndLeavesNoStaleSuppress)
{
    access.setSelection(7, SelKind::Task);
    EXPECT_FALSE(commands.deleteSelected());
    access.setSelection(-1, SelKind::Appointment);
    EXPECT_FALSE(commands.deleteSelected());
    EXPECT_TRUE(ui.questions().isEmpty());

    // Gone in the meantime: nothing deleted, and no flag left to swallow a real notification.
    access.setSelection(8, SelKind::Appointment);
    ui.queueAnswer(true);
    EXPECT_FALSE(commands.deleteSelected());
    EXPECT_FALSE(access.suppressSet());
}

TEST_F(ApptCommandsTest, InfraredInReloadsTheCurrentArea)
{
    struct Case { int area; QStringList expected; };
    const Case cases[] = {{0, {"refresh 0"}}, {1, {"tasks", "refresh 1"}}, {2, {"contacts", "refresh 2"}}};
    for (const Case &c : cases) {
        log.clear();
        commands.infraredIn(c.area);
        EXPECT_EQ(log, c.expected) << c.area;
    }
    EXPECT_EQ(fs.receives, 3);
}

TEST_F(ApptCommandsTest, BeamBySelectionAndArea)
{
    access.setSelection(7, SelKind::Appointment);
    EXPECT_TRUE(commands.beamSelected(0));
    EXPECT_EQ(fs.beamed, QList<ObjectId>({7}));
    EXPECT_EQ(fs.sends, 1);

    access.setSelection(3, SelKind::Task);
    EXPECT_TRUE(commands.beamSelected(0));
    EXPECT_TRUE(commands.beamSelected(2)); // the contacts area beams its contact
    EXPECT_EQ(log, QStringList({"beam task 3", "beam contact 3"}));

    access.setSelection(-1, SelKind::None);
    EXPECT_FALSE(commands.beamSelected(0));
    EXPECT_EQ(fs.sends, 1);
}

TEST_F(ApptCommandsTest, AddKeepsOnlyItemsWithASubject)
{
    struct Case { const char *typed; bool kept; };
    const Case cases[] = {{"Lunch", true}, {"", false}, {"no SUBJECT", false}, {"No subject yet", true}};
    for (const Case &c : cases) {
        fs.appts.clear();
        fs.displayedOnEditPage.clear();
        fs.subjectAfterAdd = QString::fromLatin1(c.typed);
        const ObjectId id = commands.addAppointment([](IPimItem &item) { item.setProperty(PimProp::Subject, QString()); });
        EXPECT_EQ(id >= 0, c.kept) << c.typed;
        EXPECT_EQ(fs.appts.size(), c.kept ? 1 : 0) << c.typed;
        EXPECT_EQ(fs.displayedOnEditPage, QList<bool>({true}));
    }
    EXPECT_TRUE(log.isEmpty());

    // A new item the program saved itself follows the same rule in the editor.
    FakeAppt quick;
    quick.oid = 50;
    quick.subject = QStringLiteral("No Subject");
    fs.appts = {quick};
    EXPECT_FALSE(commands.editNewAppointment(50));
    EXPECT_TRUE(fs.appts.isEmpty());
}

TEST_F(ApptCommandsTest, EditAndViewOpenTheEditor)
{
    EXPECT_TRUE(commands.editAppointment(7));
    EXPECT_FALSE(commands.viewSelected()); // no appointment selected
    access.setSelection(7, SelKind::Appointment);
    EXPECT_TRUE(commands.viewSelected());
    EXPECT_EQ(fs.displayed, QList<ObjectId>({7, 7}));
    EXPECT_EQ(fs.displayedOnEditPage, QList<bool>({true, false}));
    EXPECT_EQ(log, QStringList({"journal edited 7/0", "categories", "journal edited 7/0", "categories"}));
    EXPECT_FALSE(commands.editAppointment(99));
}

} // namespace
