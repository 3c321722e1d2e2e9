// The appointment commands on a real store file: an occurrence of a recurring appointment is
// removed or changed alone or with its series as the user answers, and a new appointment
// cancelled in the editor is gone again.
#include "pimdata/apptcommands.h"
#include "pimdata/pimstoreaccess.h"
#include "platform/clock.h"
#include "platform/scriptedui.h"
#include "platform/sqlite/sqlitestore.h"
#include "platform/store/pimprops.h"
#include "sidefiles/categorytable.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The item dialog as a user fills it: OK with a subject, or Cancel.
class CScriptedDialogs : public IItemDialogs
{
public:
    bool showItem(IPimItem &item, bool) override
    {
        ++shown;
        if (subject.isEmpty())
            return false;
        item.setProperty(PimProp::Subject, subject);
        return item.save();
    }
    QString subject; // empty: Cancel
    int shown = 0;
};

class CQuietHost : public IApptCommandHost
{
public:
    void refresh(int) override {}
    void reloadTasks() override {}
    void reloadCategories() override {}
};

class OccurrenceCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each case starts on a new store file.
        commands.reset();
        appts.reset();
        access.reset();
        store.reset();
        ui.clear();
        dialogs = CScriptedDialogs();
        ASSERT_TRUE(dir.isValid());
        QString error;
        store = CSqliteStore::open(dir.filePath(QStringLiteral("pim%1.db").arg(++files)), &error);
        ASSERT_TRUE(store) << error.toStdString();
        store->setItemDialogs(&dialogs);
        access = std::make_unique<CPimStoreAccess>(*store, *store, ui);
        appts = std::make_unique<CApptStore>(*access, categories, clock);
        commands = std::make_unique<CApptCommands>(*access, *appts, host);
        series = add(QStringLiteral("Standup"), QDateTime(QDate(2026, 3, 2), QTime(9, 30)), QStringLiteral("FREQ=WEEKLY;COUNT=4"));
        single = add(QStringLiteral("Dentist"), QDateTime(QDate(2026, 3, 10), QTime(14, 0)));
        appts->options().showRecurring = 1;
        appts->options().monthDate = QDate(2026, 3, 1);
        appts->reloadAppointments(true);
    }

    ObjectId add(const QString &subject, const QDateTime &start, const QString &rule = QString(), int minutes = 15)
    {
        CPimSession session(*store);
        auto item = session.newItem(ItemKind::Appointment);
        item->setProperty(PimProp::Subject, subject);
        item->setProperty(PimProp::Start, start);
        item->setProperty(PimProp::Duration, minutes);
        if (!rule.isEmpty())
            item->setProperty(PimProp::Recurrence, rule);
        EXPECT_TRUE(item->save());
        return item->oid();
    }

    // The month as the schedule lists it, read again from the store.
    QStringList listed()
    {
        appts->reloadAppointments(true);
        QStringList out;
        for (const CApptRecord &r : appts->current())
            out << r.m_subject + r.m_start.toString(QStringLiteral(" d"));
        out.sort();
        return out;
    }

    QTemporaryDir dir;
    std::unique_ptr<CSqliteStore> store;
    CScriptedDialogs dialogs;
    CScriptedUi ui;
    CCategoryTable categories;
    CFixedClock clock{QDateTime(QDate(2026, 3, 1), QTime(8, 0))};
    CQuietHost host;
    std::unique_ptr<CPimStoreAccess> access;
    std::unique_ptr<CApptStore> appts;
    std::unique_ptr<CApptCommands> commands;
    ObjectId series = kNoObject;
    ObjectId single = kNoObject;
    int files = 0;
    const QDate monday9{2026, 3, 9};
};

const QStringList kMonth{"Dentist 10", "Standup 16", "Standup 2", "Standup 23", "Standup 9"};

TEST_F(OccurrenceCommandsTest, RemoveAsksForThisOccurrenceOrAll)
{
    struct Case { int choice; bool removed; QStringList after; };
    const Case cases[] = {
        {-1, false, kMonth},
        {0, true, {"Dentist 10", "Standup 16", "Standup 2", "Standup 23"}},
        {1, true, {"Dentist 10"}},
    };
    for (const Case &c : cases) {
        SetUp();
        ui.queueChoice(c.choice);
        EXPECT_EQ(commands->deleteAppointment(series, monday9), c.removed) << c.choice;
        EXPECT_EQ(listed(), c.after) << c.choice;
        EXPECT_EQ(ui.choices().size(), 1);
        EXPECT_TRUE(ui.questions().isEmpty()) << "no second question";
    }
    // A plain appointment keeps its Yes/No question.
    ui.clear();
    ui.queueAnswer(true);
    EXPECT_TRUE(commands->deleteAppointment(single, QDate(2026, 3, 10)));
    EXPECT_EQ(ui.questions(), QStringList({"Are you sure you would like to delete 'Dentist'?"}));
    EXPECT_TRUE(ui.choices().isEmpty());

    // Selected on the day after its start, an overnight occurrence is still the one meant.
    const ObjectId night = add(QStringLiteral("Night"), QDateTime(QDate(2026, 3, 20), QTime(22, 0)),
                               QStringLiteral("FREQ=WEEKLY;COUNT=2"), 600);
    appts->reloadAppointments(true);
    ui.queueChoice(0);
    EXPECT_TRUE(commands->deleteAppointment(night, QDate(2026, 3, 21)));
    EXPECT_TRUE(listed().contains("Night 27"));
    EXPECT_FALSE(listed().contains("Night 20"));

    // Without a known occurrence the whole series goes, and the question says so.
    ui.clear();
    EXPECT_FALSE(commands->deleteAppointment(night, QDate()));
    EXPECT_EQ(ui.questions(), QStringList({"Are you sure you would like to delete all occurrences of 'Night'?"}));
}

TEST_F(OccurrenceCommandsTest, EditAsksForThisOccurrenceOrAll)
{
    struct Case { int choice; const char *typed; QStringList after; int dialogs; };
    const Case cases[] = {
        {-1, "Moved", kMonth, 0},
        {0, "", kMonth, 1}, // this occurrence, then Cancel in the editor: nothing stored
        {0, "Moved", {"Dentist 10", "Moved 9", "Standup 16", "Standup 2", "Standup 23"}, 1},
        {1, "Team", {"Dentist 10", "Team 16", "Team 2", "Team 23", "Team 9"}, 1},
    };
    for (const Case &c : cases) {
        SetUp();
        dialogs.subject = QString::fromLatin1(c.typed);
        ui.queueChoice(c.choice);
        commands->editAppointment(series, monday9);
        EXPECT_EQ(listed(), c.after) << c.choice << c.typed;
        EXPECT_EQ(dialogs.shown, c.dialogs) << c.choice << c.typed;
    }
    // View on an occurrence asks the same; on a plain appointment nothing is asked.
    SetUp();
    dialogs.subject = QStringLiteral("Viewed");
    ui.queueChoice(0);
    commands->viewAppointment(series, QDate(2026, 3, 16));
    commands->viewAppointment(single, QDate(2026, 3, 10));
    EXPECT_EQ(ui.choices().size(), 1);
    EXPECT_EQ(listed(), QStringList({"Standup 2", "Standup 23", "Standup 9", "Viewed 10", "Viewed 16"}));
}

TEST_F(OccurrenceCommandsTest, QuickEntryThenEditorCancelledLeavesNothing)
{
    CApptRecord record;
    record.m_subject = QStringLiteral("Lunch");
    record.m_start = QDateTime(QDate(2026, 3, 12), QTime(12, 0));
    record.m_duration = 60;
    for (const QString &typed : {QString(), QStringLiteral("Lunch with Ann")}) {
        const ObjectId id = commands->saveAppointment(record);
        ASSERT_NE(id, kNoObject);
        dialogs.subject = typed;
        EXPECT_EQ(commands->editNewAppointment(id), !typed.isEmpty());
        CPimSession session(*store);
        EXPECT_EQ(session.item(id) != nullptr, !typed.isEmpty()) << typed.toStdString();
    }
    EXPECT_TRUE(listed().contains("Lunch with Ann 12"));
    EXPECT_FALSE(listed().contains("Lunch 12"));
}

} // namespace

TEST_F(OccurrenceCommandsTest, MoveToAnotherDayKeepsTheTimeAndMovesOnlyThisOccurrence)
{
    struct Case { int choice; bool moved; QStringList after; int messages; };
    const Case cases[] = {
        {-1, false, kMonth, 0},
        {0, true, {"Dentist 10", "Standup 10", "Standup 16", "Standup 2", "Standup 23"}, 0},
        {1, false, kMonth, 1}, // the whole series is not moved by a drop: the user is told
    };
    for (const Case &c : cases) {
        SetUp();
        ui.queueChoice(c.choice);
        EXPECT_EQ(commands->moveAppointment(series, monday9, QDate(2026, 3, 10)), c.moved) << c.choice;
        EXPECT_EQ(listed(), c.after) << c.choice;
        EXPECT_EQ(ui.messages().size(), c.messages) << c.choice;
    }
    // A single appointment moves without a question, keeping its start time and duration.
    SetUp();
    EXPECT_TRUE(commands->moveAppointment(single, QDate(2026, 3, 10), QDate(2026, 3, 11)));
    EXPECT_TRUE(ui.choices().isEmpty());
    EXPECT_TRUE(access->suppressSet());
    appts->reloadAppointments(true);
    bool found = false;
    for (const CApptRecord &r : appts->current()) {
        if (r.m_subject == QLatin1String("Dentist")) {
            found = true;
            EXPECT_EQ(r.m_start, QDateTime(QDate(2026, 3, 11), QTime(14, 0)));
            EXPECT_EQ(r.m_duration, 15);
        }
    }
    EXPECT_TRUE(found);
    // On its own day nothing happens.
    EXPECT_FALSE(commands->moveAppointment(single, QDate(2026, 3, 11), QDate(2026, 3, 11)));
}
