// The journal: the newest-first insertion rule, the row date text and jrnlinfo.kpd read back.
#include "sidefiles/archivefile.h"
#include "sidefiles/journal.h"
#include "sidefiles/sidefilefolder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds an entry in March 2024 on the given day at the given time. Day 14 at 9:00 sorts above day
// 5 at 9:00, which sorts above day 1 at 9:00.
CJournalItem entry(const char *subject, int day, int hour, int minute = 0)
{
    CJournalItem item;
    item.m_subject = QString::fromUtf8(subject);
    item.m_when = QDateTime(QDate(2024, 3, day), QTime(hour, minute));
    item.m_type = JournalType::Entry;
    return item;
}

// Lists the subjects in the journal's stored order, so one comparison checks the whole ordering.
QStringList subjects(const CJournal &journal)
{
    QStringList out;
    for (const CJournalItem &item : journal.items())
        out << item.m_subject;
    return out;
}

} // namespace

TEST(Journal, InsertionKeepsNewestFirstAndArrivalOrderForEqualTimes)
{
    CJournal journal;
    journal.add(entry("old", 1, 9));
    journal.add(entry("mid", 5, 9));
    // add returns the index the item landed at. "now" (the 14th) is newer than everything else, so
    // it lands at 0.
    EXPECT_EQ(journal.add(entry("now", 14, 9)), 0) << "a newer entry goes to the top";
    // "mid 2" has the same time as "mid" and lands just after it, because equal times keep arrival
    // order.
    journal.add(entry("mid 2", 5, 9));
    journal.add(entry("oldest", 1, 8));
    EXPECT_EQ(subjects(journal), (QStringList{"now", "mid", "mid 2", "old", "oldest"}));

    // An edited date moves the entry to its new place.
    CJournalItem moved = journal.items()[0];
    moved.m_when = QDateTime(QDate(2024, 3, 3), QTime(9, 0));
    // With its date moved to the 3rd, the entry falls after both entries of the 5th and before
    // those of the 1st, at index 2.
    EXPECT_EQ(journal.replace(0, moved), 2);
    EXPECT_EQ(subjects(journal), (QStringList{"mid", "mid 2", "now", "old", "oldest"}));
    journal.removeAt(99); // out of range: nothing
    EXPECT_EQ(journal.items().size(), 5);
}

TEST(Journal, DateTextIn12And24HourForm)
{
    struct Case { int hour, minute; bool hour24; const char *text; };
    // Midnight reads as 12 with "a" and noon as 12 with "p". The 24-hour form shows hour 0 with no
    // leading zero, and minutes always take two digits.
    const Case cases[] = {
        {0, 5, false, "3/14-12:05a"}, {0, 0, false, "3/14-12:00a"}, {12, 30, false, "3/14-12:30p"},
        {15, 7, false, "3/14-3:07p"}, {11, 59, false, "3/14-11:59a"}, {0, 5, true, "3/14-0:05"},
        {15, 7, true, "3/14-15:07"},
    };
    for (const Case &c : cases) {
        const QDateTime when(QDate(2024, 3, 14), QTime(c.hour, c.minute));
        EXPECT_EQ(CJournal::dateText(when, c.hour24), QString::fromUtf8(c.text)) << c.hour << ":" << c.minute;
    }
}

TEST(Journal, FileIsWrittenAndReadBackByteForByte)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    // The side file folder is found through XDG_DATA_HOME, so pointing it at the temporary
    // directory keeps the test away from real data. The old value is put back at the end.
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    const CSideFileFolder folder;

    CJournal journal;
    // save refuses to write before a load has run, so an empty journal cannot replace a file it
    // never read.
    EXPECT_FALSE(journal.save(folder)) << "nothing is written before the load";
    journal.load(folder);
    EXPECT_TRUE(journal.items().isEmpty());
    CJournalItem linked = entry("Viewed Task: Call", 2, 10, 41);
    linked.m_type = JournalType::Task;
    linked.m_itemId = 77;
    linked.m_entry = QStringLiteral("two\nlines é");
    linked.m_reserved1 = 5;
    linked.m_reserved2 = 6;
    linked.m_reservedText = QStringLiteral("kept");
    // The extra 1234 ms make the round trip prove that milliseconds survive the file.
    linked.m_when = linked.m_when.addMSecs(1234);
    journal.add(linked);
    journal.add(entry("Note", 3, 8));
    ASSERT_TRUE(journal.save(folder));
    const QByteArray first = CArchiveFile::read(folder.path(CJournal::fileName())).value();

    CJournal again;
    again.load(folder);
    // The read-back items must compare equal, and a second save must reproduce the first file byte
    // for byte.
    EXPECT_EQ(again.items(), journal.items());
    ASSERT_TRUE(again.save(folder));
    EXPECT_EQ(CArchiveFile::read(folder.path(CJournal::fileName())).value(), first);

    // A damaged file keeps what is whole and is not replaced with less until a change.
    ASSERT_TRUE(CArchiveFile::write(folder.path(CJournal::fileName()), first.left(first.size() - 3)));
    CJournal damaged;
    damaged.load(folder);
    EXPECT_EQ(subjects(damaged), QStringList{"Note"});
    EXPECT_FALSE(damaged.save(folder));
    qputenv("XDG_DATA_HOME", saved);
}
