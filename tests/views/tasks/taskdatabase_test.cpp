// CTaskDatabase: property mapping, the open-order rules and the due-date order.
#include "fakestore.h"
#include "pimdata/taskdatabase.h"
#include "platform/clock.h"
#include "platform/scriptedui.h"
#include "taskfixture.h"

#include <gtest/gtest.h>

namespace {
struct Reader
{
    FakeStore store;
    CScriptedUi ui;
    CFixedClock clock{QDateTime(QDate(2026, 3, 15), QTime(9, 0))};
    CCategoryTable categories = threeCategories();
    CTaskDatabase db{store, ui, clock};
    QList<CTaskItem> tasks;

    // Forwards the sort number and showNote to db.reload with the shared category table, filling
    // tasks; the result is whether db.reload succeeded.
    bool reload(int sort, bool showNote = true) { return db.reload(sort, showNote, categories, &tasks); }
    // Subjects of the loaded tasks in list order, which lets an order check be a single
    // comparison.
    QStringList subjects() const
    {
        QStringList out;
        for (const CTaskItem &t : tasks)
            out << t.subject;
        return out;
    }
};

// Builds a fake record due at noon unless a time is given; the time part matters only for the
// same-day tie cases below.
FakeTask due(const char *subject, QDate day, QTime time = QTime(12, 0))
{
    FakeTask t;
    t.subject = subject;
    t.due = QDateTime(day, time);
    return t;
}

// Leaves due untouched, so the record carries the store's no-date value and reads back with
// hasDueDate 0.
FakeTask undated(const char *subject)
{
    FakeTask t;
    t.subject = subject;
    return t;
}
} // namespace

TEST(TaskDatabase, MapsStoredPriorities)
{
    // Stored 1 maps to High and 3 to Low. Stored 0, 2 and an out-of-range 7 all map to Normal.
    const struct { int stored; int mapped; } cases[] = {
        {0, CTaskItem::Normal}, {1, CTaskItem::High}, {2, CTaskItem::Normal}, {3, CTaskItem::Low},
        {7, CTaskItem::Normal}};
    for (const auto &c : cases)
        EXPECT_EQ(CTaskDatabase::mapStoredPriority(c.stored), c.mapped) << c.stored;
}

TEST(TaskDatabase, ReadsRecordsByPosition)
{
    Reader r;
    FakeTask t = due("Report", QDate(2026, 3, 20), QTime(17, 30));
    t.complete = 1;
    t.priority = 1;
    t.reminder = 1;
    t.sensitivity = 2;
    t.categoryBits = QByteArray(1, char(0x05)); // numbers 0 and 2: Work, Errands
    t.recurring = true;
    t.note = true;
    const ObjectId id = r.store.add(t);
    r.store.add(undated("Someday"));

    // Order 1 keeps the records in the order they were added, so "Report" is row 0 and "Someday"
    // is row 1.
    ASSERT_TRUE(r.reload(1));
    ASSERT_EQ(r.tasks.size(), 2);
    const CTaskItem &a = r.tasks[0];
    EXPECT_EQ(a.oid, id);
    EXPECT_EQ(a.subject, "Report");
    EXPECT_EQ(a.completed, 1);
    EXPECT_EQ(a.hasDueDate, 1);
    EXPECT_EQ(a.dueDate, QDateTime(QDate(2026, 3, 20), QTime(17, 30), Qt::UTC)); // as stored
    EXPECT_EQ(a.priority, CTaskItem::High);
    EXPECT_EQ(a.reminderSet, 1);
    // A stored sensitivity of 2 reads as private.
    EXPECT_EQ(a.isPrivate, 1);
    // The category names come back as Errands then Work, not in bit order.
    EXPECT_EQ(a.categories, QStringList({"Errands", "Work"}));
    EXPECT_EQ(a.recurring, 1);
    EXPECT_EQ(a.hasNote, 1);
    // Dates the record lacks start from now.
    EXPECT_EQ(a.startDate, QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));

    const CTaskItem &b = r.tasks[1];
    EXPECT_EQ(b.hasDueDate, 0) << "4501-01-01 is the store's no-date value";
    EXPECT_EQ(b.dueDate, CTaskItem::zeroDate());
    // An undated task passes the due-before check for any day but is never overdue.
    EXPECT_TRUE(b.isDueBeforeOrUndated(QDate(2100, 1, 1)));
    EXPECT_FALSE(b.isOverdue(QDate(2100, 1, 1)));
}

// propertyList(false) has ten properties, and propertyList(true) puts Note last. A reload with
// showNote false therefore leaves hasNote 0 even though the record has a note.
TEST(TaskDatabase, NoteOnlyReadWithShowNote)
{
    Reader r;
    FakeTask t = undated("With note");
    t.note = true;
    r.store.add(t);
    EXPECT_EQ(CTaskDatabase::propertyList(false).size(), 10);
    EXPECT_EQ(CTaskDatabase::propertyList(true).last(), TaskTag::Note);
    ASSERT_TRUE(r.reload(0, false));
    EXPECT_EQ(r.tasks[0].hasNote, 0);
}

TEST(TaskDatabase, DueDateOrderSortsInStoreOrInMemoryAlike)
{
    // The same six records run twice. The first time the store sorts them by due date. The second
    // time it refuses a sorted open, so the database sorts them in memory.
    for (bool refuse : {false, true}) {
        Reader r;
        r.store.refuseSorted = refuse;
        r.store.add(undated("u1"));
        r.store.add(due("late", QDate(2026, 5, 1)));
        r.store.add(due("tieB", QDate(2026, 4, 1), QTime(18, 0)));
        r.store.add(undated("u2"));
        r.store.add(due("tieA", QDate(2026, 4, 1), QTime(8, 0)));
        r.store.add(due("early", QDate(2026, 3, 1)));
        ASSERT_TRUE(r.reload(6));
        if (refuse) {
            // Same day at different times keeps store order in memory; undated after, in order.
            EXPECT_EQ(r.subjects(), QStringList({"early", "tieB", "tieA", "late", "u1", "u2"}));
            EXPECT_TRUE(r.db.sortsInMemory());
            // The in-memory fallback is expected to change the wait cursor exactly twice.
            EXPECT_EQ(r.ui.waitCursorChanges(), 2);
        } else {
            // When the store accepted order 6, only the tail is checked: the second undated record
            // is last, after every dated one.
            EXPECT_EQ(r.db.openOrder(), 6);
            EXPECT_FALSE(r.db.sortsInMemory());
            EXPECT_EQ(r.subjects().last(), "u2");
        }
    }
}

TEST(TaskDatabase, OpenOrderRules)
{
    // The order of calls matters here because store.opens and store.sortedOpens count across all
    // the reloads.
    Reader r;
    r.store.add(undated("a"));
    r.reload(1);
    r.reload(1);
    EXPECT_EQ(r.store.opens, 2) << "TASKSORT 1 to 4 reopens on every reload";
    // Order 0 opens nothing new: after the two order-1 reloads, opens is still 2.
    r.reload(0);
    r.reload(0);
    EXPECT_EQ(r.store.opens, 2) << "the unsorted handle serves TASKSORT 0 as it is";
    // Going from 0 to 6 needs a reload. From 1 to 6 it does not, and neither does 1 to 2. Leaving
    // 6 for 2 does need one.
    EXPECT_TRUE(r.db.sortChangeNeedsReload(0, 6));
    r.reload(6);
    EXPECT_EQ(r.store.sortedOpens, 1);
    EXPECT_FALSE(r.db.sortChangeNeedsReload(1, 6));
    EXPECT_TRUE(r.db.sortChangeNeedsReload(6, 2));
    EXPECT_FALSE(r.db.sortChangeNeedsReload(1, 2));
}

TEST(TaskDatabase, FailuresAreReported)
{
    // If the Tasks database will not open, reload returns false, leaves tasks empty and shows
    // exactly one message.
    Reader r;
    r.store.failOpen = {StoreDb::Tasks};
    EXPECT_FALSE(r.reload(0));
    EXPECT_TRUE(r.tasks.isEmpty());
    EXPECT_EQ(r.ui.messages(), QStringList({"Unable To open Tasks db"}));

    Reader s;
    s.store.add(undated("a"));
    s.reload(0);
    // The next seek reports -1. The reload still succeeds: it shows its message and reads the one
    // record.
    s.store.seekResult = -1;
    EXPECT_TRUE(s.reload(0));
    EXPECT_EQ(s.ui.messages(), QStringList({"Task db : UGHH!!"}));
    EXPECT_EQ(s.tasks.size(), 1) << "reading goes on after a misplaced seek";
}
