// The automatic journal: each setting switches its entries, and the texts of every kind.
#include "platform/clock.h"
#include "platform/memoryprofilestore.h"
#include "settings/settingstable.h"
#include "views/journal/autojournal.h"
#include "views/journal/journalsink.h"

#include <gtest/gtest.h>

namespace {
// Collects every entry the journal hands over, in order, for the checks.
struct RecordingSink : IJournalSink
{
    QList<CJournalItem> entries;
    void addEntry(const CJournalItem &item) override { entries << item; }
};

using Action = CAutoJournal::Action;
} // namespace

TEST(AutoJournal, EachSettingSwitchesItsEntries)
{
    CMemoryProfileStore store;
    const QDateTime now(QDate(2024, 3, 14), QTime(9, 30));
    CFixedClock clock(now);
    RecordingSink sink;
    CAutoJournal journal(store, clock, sink);
    // The store holds no journal settings, so logging a view writes nothing and returns false.
    EXPECT_FALSE(journal.log(Action::Viewed, JournalType::Task, 7, QStringLiteral("Call")));
    EXPECT_TRUE(sink.entries.isEmpty()) << "JRNLVIEW 0 writes nothing";

    // A setting written to the store counts only after readSettings() reads it again.
    store.writeInt(kSettingsSection, CSettingsTable::name(SettingId::JrnlView), 1);
    journal.readSettings();
    EXPECT_TRUE(journal.log(Action::Viewed, JournalType::Task, 7, QStringLiteral("Call")));
    EXPECT_FALSE(journal.log(Action::Added, JournalType::Task, 7, QStringLiteral("Call"))) << "JRNLNEW still 0";
    // Without an item identifier no entry is made, even with views switched on.
    EXPECT_FALSE(journal.log(Action::Viewed, JournalType::Task, kNoObject, QString())) << "no item, no entry";
    ASSERT_EQ(sink.entries.size(), 1);
    const CJournalItem &e = sink.entries.first();
    // The subject joins the action, the short type name and the item name. The time is the clock's
    // now.
    EXPECT_EQ(e.m_subject, QStringLiteral("Viewed Task: Call"));
    EXPECT_EQ(e.m_when, now);
    EXPECT_EQ(e.m_type, JournalType::Task);
    EXPECT_EQ(e.m_itemId, 7);
}

TEST(AutoJournal, TextsOfEveryKind)
{
    // Appointments get a short "Appt" subject and a quoted long form in the entry. Tasks and
    // contacts use one text for both.
    struct Case { Action action; int type; const char *name, *subject, *entry; };
    const Case cases[] = {
        {Action::Viewed, JournalType::Appointment, "Lunch", "Viewed Appt: Lunch", "Viewed Appointment 'Lunch'"},
        {Action::Added, JournalType::Appointment, "Lunch", "Added Appt: Lunch", "Added Appointment 'Lunch'"},
        {Action::Removed, JournalType::Appointment, "", "", ""}, // not found: both texts empty
        {Action::Added, JournalType::Task, "Call", "Added Task: Call", "Added Task: Call"},
        {Action::Removed, JournalType::Task, "Call", "Removed Task: Call", "Removed Task: Call"},
        {Action::Viewed, JournalType::Contact, "Ann Lee", "Viewed Contact: Ann Lee", "Viewed Contact: Ann Lee"},
        {Action::Removed, JournalType::Contact, "Ann Lee", "Removed Contact: Ann Lee", "Removed Contact: Ann Lee"},
    };
    for (const Case &c : cases) {
        // entryFor is static, ignores the settings, and is given item identifier 3 for every case.
        const CJournalItem e = CAutoJournal::entryFor(c.action, c.type, 3, QString::fromUtf8(c.name));
        EXPECT_EQ(e.m_subject, QString::fromUtf8(c.subject));
        EXPECT_EQ(e.m_entry, QString::fromUtf8(c.entry));
    }
}
