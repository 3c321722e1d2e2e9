// CTaskItem: day predicates and the archive form.
#include "pimdata/taskitem.h"
#include "sidefiles/archivereader.h"
#include "sidefiles/archivewriter.h"
#include "taskfixture.h"

#include <gtest/gtest.h>

// A default item has oid -1, reserved 6, Normal priority and a due date of 1899-12-30 00:00 UTC.
TEST(TaskItem, InitialValues)
{
    const CTaskItem t;
    EXPECT_EQ(t.oid, -1);
    EXPECT_EQ(t.reserved, 6);
    EXPECT_EQ(t.priority, CTaskItem::Normal);
    EXPECT_EQ(t.dueDate, QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC));
}

// isOverdue compares days, not times. Due yesterday at 23:59 is overdue; due today at 23:00 is
// not. isDueBeforeOrUndated is true for an undated item. For an item due 3/15 it is true given
// 3/14 and false given 3/15 itself.
TEST(TaskItem, DayPredicates)
{
    const QDate today(2026, 3, 15);
    const CTaskItem dueToday = withDue(makeTask(1, "a"), today, QTime(23, 0));
    const CTaskItem dueYesterday = withDue(makeTask(2, "b"), today.addDays(-1), QTime(23, 59));
    const CTaskItem undated = makeTask(3, "c");

    EXPECT_FALSE(dueToday.isOverdue(today));
    EXPECT_TRUE(dueYesterday.isOverdue(today));
    EXPECT_FALSE(undated.isOverdue(today));

    EXPECT_TRUE(undated.isDueBeforeOrUndated(QDate(9999, 1, 1)));
    EXPECT_TRUE(dueToday.isDueBeforeOrUndated(today.addDays(-1)));
    EXPECT_FALSE(dueToday.isDueBeforeOrUndated(today));
}

// hasCategory ignores case. subjectContains matches the given text against the lower-cased
// subject, so the text must already be lower-case.
TEST(TaskItem, CategoryAndSubjectMatch)
{
    const CTaskItem t = makeTask(1, "Buy Milk", CTaskItem::Normal, {"Home", "Errands"});
    EXPECT_TRUE(t.hasCategory("errands"));
    EXPECT_FALSE(t.hasCategory("Work"));
    EXPECT_TRUE(t.subjectContains("milk"));
    EXPECT_FALSE(t.subjectContains("Milk")); // the caller lower-cases the text
}

// The item is written to an archive and read back into a fresh item. back.categories starts as
// "stale" so that the checks show reading replaces the list rather than appending to it.
TEST(TaskItem, ArchiveRoundTripKeepsSerializedFields)
{
    CTaskItem t = withDue(makeTask(42, "Pay rent \u00e9", CTaskItem::High, {"Home", "Work"}, true, true),
                          QDate(2026, 4, 1), QTime(10, 30, 15));
    t.reserved = 9;
    t.reminderSet = 1;
    t.hasNote = 1;
    t.recurring = 1;
    t.offsetIndex = 9;
    t.startDate = QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);

    CArchiveWriter writer;
    t.serialize(writer);
    CTaskItem back;
    back.categories = {"stale"};
    CArchiveReader reader(writer.bytes());
    ASSERT_TRUE(back.serialize(reader));
    // atEnd shows that the reader consumed every byte the writer produced.
    EXPECT_TRUE(reader.atEnd());

    EXPECT_EQ(back.subject, t.subject);
    EXPECT_EQ(back.reserved, 9);
    EXPECT_EQ(back.completed, 1);
    EXPECT_EQ(back.hasDueDate, 1);
    EXPECT_EQ(back.oid, 42);
    EXPECT_EQ(back.priority, CTaskItem::High);
    EXPECT_EQ(back.reminderSet, 1);
    EXPECT_EQ(back.isPrivate, 1);
    EXPECT_EQ(back.hasNote, 1);
    EXPECT_EQ(back.recurring, 1);
    EXPECT_EQ(back.offsetIndex, 9);
    EXPECT_EQ(back.dueDate, t.dueDate);
    EXPECT_EQ(back.categories, QStringList({"Home", "Work"}));
    // The start and completion dates come back as zeroDate even though startDate was set, so they
    // are not part of the archive form.
    EXPECT_EQ(back.startDate, CTaskItem::zeroDate());
    EXPECT_EQ(back.dateCompleted, CTaskItem::zeroDate());
}

TEST(TaskItem, ArchiveFieldOrderIsFixed)
{
    CTaskItem t;
    t.subject = "A";
    CArchiveWriter writer;
    t.serialize(writer);
    // String "A": FF FFFE 01 41 00; then reserved 6, completed 0, has due 0, oid -1, priority 1.
    const QByteArray b = writer.bytes();
    // Integers are four bytes each, least significant byte first: 6 is 06000000 and -1 is
    // ffffffff.
    ASSERT_GE(b.size(), 6 + 20);
    EXPECT_EQ(b.mid(0, 6), QByteArray::fromHex("fffeff014100"));
    EXPECT_EQ(b.mid(6, 20), QByteArray::fromHex("06000000" "00000000" "00000000" "ffffffff" "01000000"));
    // 10 ints, 16 bytes of date words, count 0.
    EXPECT_EQ(b.size(), 6 + 10 * 4 + 16 + 4);
}

// Cutting 3 bytes off the end leaves a field incomplete, so serialize returns false instead of
// returning a partial item.
TEST(TaskItem, TruncatedArchiveFails)
{
    CArchiveWriter writer;
    makeTask(1, "x", CTaskItem::Low, {"Home"}).serialize(writer);
    CArchiveReader reader(writer.bytes().left(writer.bytes().size() - 3));
    CTaskItem back;
    EXPECT_FALSE(back.serialize(reader));
}
