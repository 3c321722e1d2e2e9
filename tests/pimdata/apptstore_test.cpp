// Appointment loads: roads, month bounds and cache, the Dates range, duplicates, categories.
#include "fakestore.h"

#include "pimdata/apptstore.h"
#include "platform/clock.h"
#include "sidefiles/categorytable.h"

#include <gtest/gtest.h>

namespace {

// The default hour of 9 keeps plain dates clear of the midnight boundaries that the tests check.
QDateTime at(int y, int m, int d, int h = 9, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

// The subject "Appt <oid>" lets subjects() show which items loaded and in what order.
FakeAppt fake(ObjectId oid, QDateTime start, int minutes = 60, QString cats = {})
{
    FakeAppt a;
    a.oid = oid;
    a.subject = QStringLiteral("Appt %1").arg(oid);
    a.start = start;
    a.duration = minutes;
    a.categories = cats;
    return a;
}

// ISO dates keep the restriction strings readable. The month date falls in March 2026, and the
// clock says 12 March at 08:00.
class ApptStoreTest : public ::testing::Test
{
protected:
    ApptStoreTest()
    {
        store.setDateFormatter([](QDate d) { return CDateText{d.toString(Qt::ISODate), 0}; });
        store.options().monthDate = QDate(2026, 3, 10);
    }
    // Both options at zero select the database road, the one that reads everything without a
    // restriction.
    void useDatabaseRoad()
    {
        store.options().showRecurring = 0;
        store.options().noteText = 0;
    }
    QStringList subjects() const
    {
        QStringList s;
        for (const CApptRecord &r : store.current())
            s << r.m_subject;
        return s;
    }

    FakeStore fs;
    CScriptedUi ui;
    CPimStoreAccess access{fs, fs, ui};
    CCategoryTable categories;
    CFixedClock clock{at(2026, 3, 12, 8)};
    CApptStore store{access, categories, clock};
};

// The lower bound is the previous month's last day minus five, and the upper bound is the 7th of
// the next month. For example, March 2026 follows a 28-day February, so it runs from 28 - 5 = 23
// February to 7 April. March 2024 follows a 29-day February, so it starts on the 24th.
TEST(ApptStoreBounds, MonthBounds)
{
    struct Case { int y, m; QDate low, high; };
    const Case cases[] = {
        {2026, 1, QDate(2025, 12, 26), QDate(2026, 2, 7)},  // January: end of last year's December
        {2026, 12, QDate(2026, 11, 25), QDate(2027, 1, 7)}, // December: 7 January next year
        {2026, 3, QDate(2026, 2, 23), QDate(2026, 4, 7)},   // previous month of 28 days
        {2024, 3, QDate(2024, 2, 24), QDate(2024, 4, 7)},   // leap February
        {2026, 5, QDate(2026, 4, 25), QDate(2026, 6, 7)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CApptStore::monthLowerBound(c.y, c.m), c.low) << c.y << "-" << c.m;
        EXPECT_EQ(CApptStore::monthUpperBound(c.y, c.m), c.high) << c.y << "-" << c.m;
    }
}

TEST_F(ApptStoreTest, MonthLoadRestrictsAndCaches)
{
    // These items sit on each edge: item 1 falls before the lower bound, item 2 exactly on it
    // (included), item 4 a minute before the upper bound, and item 5 exactly on it (excluded).
    fs.appts = {fake(1, at(2026, 2, 22)), fake(2, at(2026, 2, 23, 0, 0)), fake(3, at(2026, 3, 15)),
                fake(4, at(2026, 4, 6, 23, 59)), fake(5, at(2026, 4, 7, 0, 0))};
    store.loadMonth(2026, 3, false);
    EXPECT_EQ(fs.restrictions.last(), QStringLiteral("[Start] >= \"2026-02-23\" AND [Start] < \"2026-04-07\""));
    EXPECT_EQ(subjects(), QStringList({"Appt 2", "Appt 3", "Appt 4"}));

    // A revisit comes from the cache, even though the store changed.
    fs.appts.append(fake(6, at(2026, 3, 20)));
    // January causes the second read. March then comes from the cache, so the restriction count
    // stays at 2.
    store.loadMonth(2026, 1, false);
    store.loadMonth(2026, 3, false);
    EXPECT_EQ(subjects().size(), 3);
    EXPECT_EQ(fs.restrictions.size(), 2);
    // Force reads the month again into the same slot.
    store.loadMonth(2026, 3, true);
    EXPECT_EQ(subjects().size(), 4);

    // Keys stay sorted whatever the visiting order.
    store.loadMonth(2025, 12, false);
    store.loadMonth(2026, 2, false);
    const CMonthCache &cache = store.lists().m_months;
    ASSERT_EQ(cache.count(), 4);
    for (int i = 1; i < cache.count(); ++i)
        EXPECT_TRUE(cache.key(i - 1) < cache.key(i));
}

TEST_F(ApptStoreTest, DatedRangeIsHalfOpenAndAnchored)
{
    // The anchor day and the seven after it: the days the Dates view draws.
    fs.appts = {fake(1, at(2026, 3, 12, 0, 0)), fake(2, at(2026, 3, 19, 23, 59)), fake(3, at(2026, 3, 20, 0, 0))};
    store.options().viewAhead = 7;
    store.loadDatedRange(QDate(2026, 3, 12), false);
    EXPECT_EQ(fs.restrictions.last(), QStringLiteral("[Start] >= \"2026-03-12\" AND [Start] < \"2026-03-20\""));
    EXPECT_EQ(subjects(), QStringList({"Appt 1", "Appt 2"}));
    // The anchor is kept as a day of the month.
    EXPECT_EQ(store.lists().m_anchorDay, 12);

    store.loadDatedRange(QDate(2026, 3, 12), false); // same anchor: nothing read
    EXPECT_EQ(fs.restrictions.size(), 1);
    store.options().viewAhead = 90;
    store.loadDatedRange(QDate(2026, 3, 12), true);
    EXPECT_EQ(fs.restrictions.last(), QStringLiteral("[Start] >= \"2026-03-12\" AND [Start] < \"2026-06-11\""));
    EXPECT_EQ(subjects().size(), 3);

    // A restriction the store refuses leaves the list empty and the anchor unset, so the
    // next visit tries again.
    store.setDateFormatter([](QDate) { return CDateText{QStringLiteral("soon"), 0}; });
    store.loadDatedRange(QDate(2026, 3, 13), false);
    EXPECT_TRUE(subjects().isEmpty());
    EXPECT_EQ(store.lists().m_anchorDay, -1);
}

TEST_F(ApptStoreTest, DuplicateInstancesAreDropped)
{
    // Same item, same start minute (seconds differ): a duplicate; same item at another start:
    // another instance; duplicates are only checked against the item just before.
    FakeAppt again = fake(1, at(2026, 3, 2, 9, 0).addSecs(30));
    fs.appts = {fake(1, at(2026, 3, 2)), again, fake(1, at(2026, 3, 3)), fake(2, at(2026, 3, 3)), fake(1, at(2026, 3, 3))};
    store.loadMonth(2026, 3, false);
    // Of five rows, only the copy 30 seconds later is dropped. The last row repeats the third, but
    // it follows item 2, so it stays.
    ASSERT_EQ(store.current().size(), 4);
    EXPECT_EQ(store.current()[1].m_start, at(2026, 3, 3));
}

TEST_F(ApptStoreTest, CategoryIconRuleOnBothRoads)
{
    // A has no picture, B has one; the record names A first.
    CCategoryItem a(QStringLiteral("A")), b(QStringLiteral("b"));
    // Bits 0 and 1 of 0x03 select category ids 0 and 1, which are A and b. The record's text
    // spells B in capitals and adds extra spaces.
    a.m_recordId = 11, a.m_categoryId = 0, a.m_colour = 0x0000FF, a.m_icon = -1;
    b.m_recordId = 22, b.m_categoryId = 1, b.m_colour = 0x00FF00, b.m_icon = 7;
    categories.items() = {a, b};

    FakeAppt f = fake(1, at(2026, 3, 5), 60, QStringLiteral("A ,  B"));
    f.catBits = QByteArray(1, char(0x03));
    fs.appts = {f};

    store.loadMonth(2026, 3, false);
    ASSERT_EQ(store.current().size(), 1);
    const CApptRecord om = store.current()[0];
    // On the object-model road, the names come trimmed from the text as written, and the icon,
    // colour and record id come from B, the one with a picture, though A is named first.
    EXPECT_EQ(om.m_categories, QStringList({"A", "B"}));
    EXPECT_EQ(om.m_categoryIcon, 7);
    EXPECT_EQ(om.m_categoryColour, 0x00FF00u);
    EXPECT_EQ(om.m_categoryRecordId, 22);

    useDatabaseRoad();
    store.reloadAppointments(true);
    ASSERT_EQ(store.current().size(), 1);
    const CApptRecord db = store.current()[0];
    // On the database road, the names take the table's spelling from the bit set, and the icon,
    // colour and record id come from A, the first one.
    EXPECT_EQ(db.m_categories, QStringList({"A", "b"}));
    EXPECT_EQ(db.m_categoryIcon, -1);
    EXPECT_EQ(db.m_categoryColour, 0x0000FFu);
    EXPECT_EQ(db.m_categoryRecordId, 11);
    EXPECT_EQ(db.m_oid, 1);
}

TEST_F(ApptStoreTest, DatabaseRoadReadsRecordsAndSpans)
{
    useDatabaseRoad();
    FakeAppt late = fake(1, at(2026, 3, 1, 22, 0), 180);
    late.recurring = true;
    late.body = QStringLiteral("note");
    late.sensitivity = 2;
    FakeAppt allDay = fake(2, at(2026, 3, 2, 0, 0), 24 * 60);
    allDay.allDay = true;
    // Store order differs from start order: the list comes out sorted by start.
    fs.appts = {allDay, fake(3, at(2026, 3, 3)), late};
    store.reloadAppointments(true);
    ASSERT_EQ(store.current().size(), 3);
    EXPECT_EQ(subjects(), QStringList({"Appt 1", "Appt 2", "Appt 3"}));
    EXPECT_TRUE(store.lists().m_loaded);
    const CApptRecord &r = store.current()[0];
    EXPECT_EQ(r.m_start, at(2026, 3, 1, 22, 0));
    EXPECT_EQ(r.m_duration, 180);
    EXPECT_EQ(r.m_recurring, 1);
    EXPECT_EQ(r.m_hasNote, 1);
    EXPECT_EQ(r.m_private, 2); // the raw sensitivity on this road
    EXPECT_EQ(store.current()[1].m_allDay, 1);
    EXPECT_EQ(store.current()[2].m_allDay, 0);
    // The late appointment reaches into the next day; the one-day all-day one ends at
    // midnight and does not.
    ASSERT_EQ(store.lists().m_spans.size(), 1);
    EXPECT_EQ(store.lists().m_spans[0].m_duration, 180);
    EXPECT_EQ(store.lists().m_spans[0].m_oid, 1);

    // Without force the database road keeps what it has.
    fs.appts.removeLast();
    store.reloadAppointments(false);
    EXPECT_EQ(store.current().size(), 3);
    EXPECT_TRUE(ui.messages().isEmpty());

    // Reads one record by oid, and returns false for an oid the store lacks.
    CApptRecord one;
    ASSERT_TRUE(store.readAppointment(2, &one));
    EXPECT_EQ(one.m_oid, 2);
    EXPECT_EQ(one.m_allDay, 1);
    EXPECT_FALSE(store.readAppointment(99, &one));
}

TEST_F(ApptStoreTest, NoteIsAskedForOnlyWhenWanted)
{
    // Asking for the note adds exactly one tag. The checked positions pin the order of the full
    // list.
    EXPECT_EQ(CApptStore::scanTags(false).size(), 11);
    const QList<PropTag> all = CApptStore::scanTags(true);
    ASSERT_EQ(all.size(), 12);
    EXPECT_EQ(all[0], 0x0037001Fu);
    EXPECT_EQ(all[2], 0x420D0040u);
    EXPECT_EQ(all[8], 0x00160041u);
    EXPECT_EQ(all[11], 0x00170041u);
}

TEST_F(ApptStoreTest, RoadChoiceBySettings)
{
    fs.appts = {fake(1, at(2026, 3, 5)), fake(2, at(2026, 5, 5)), fake(3, at(2026, 3, 14))};
    struct Case { int showRecurring, noteText, schedView; int expected; bool restricted; };
    // In the Month case, March holds items 1 and 3. In the Day case, the day date of 1 May gives
    // May, so only item 2. The Dates case covers 12 to 19 March, so only item 3. The first and
    // last cases both run unrestricted, but the first reads everything and the last reads nothing.
    const Case cases[] = {
        {0, 0, 0, 3, false}, // database road: everything
        {1, 0, 0, 2, true},  // object model, Month view: March
        {0, 1, 5, 1, true},  // object model, Day view: month of the day date
        {1, 1, 3, 1, true},  // Dates: 7 days from the clock's today (12 March)
        {1, 1, 7, 0, false}, // unknown view: nothing loaded
    };
    for (const Case &c : cases) {
        fs.restrictions.clear();
        store.options().showRecurring = c.showRecurring;
        store.options().noteText = c.noteText;
        store.options().schedView = c.schedView;
        store.options().dayDate = QDate(2026, 5, 1);
        store.reloadAppointments(true);
        EXPECT_EQ(store.current().size(), c.expected) << c.schedView;
        EXPECT_EQ(!fs.restrictions.isEmpty(), c.restricted) << c.schedView;
    }
}

TEST_F(ApptStoreTest, ObjectModelRoadReadsNoteAndFlags)
{
    FakeAppt f = fake(1, at(2026, 3, 5));
    // The body is trimmed into the note. Sensitivity 2 becomes m_private 1 on this road, unlike
    // the raw value on the database road.
    f.body = QStringLiteral("  bring slides \n");
    f.sensitivity = 2;
    f.allDay = true;
    f.busy = 3;
    fs.appts = {f};
    store.loadMonth(2026, 3, false);
    ASSERT_EQ(store.current().size(), 1);
    const CApptRecord &r = store.current()[0];
    EXPECT_EQ(r.m_note, QStringLiteral("bring slides"));
    EXPECT_EQ(r.m_hasNote, 1);
    EXPECT_EQ(r.m_private, 1);
    EXPECT_EQ(r.m_allDay, 1);
    EXPECT_EQ(r.m_busyStatus, 3);
    EXPECT_EQ(r.m_oid, 1);
    EXPECT_EQ(r.m_reminderSet, 1);
    EXPECT_EQ(r.m_reminderMinutes, 15);
}

TEST_F(ApptStoreTest, FailuresAndMessages)
{
    useDatabaseRoad();
    fs.failOpen = {StoreDb::Appointments};
    store.reloadAppointments(true);
    // Span scan: the open fails; full scan: the kept invalid handle fails its seek too.
    EXPECT_EQ(ui.messages(), QStringList({"Unable To open Schedule db", "Schedule db : UGHH!!", "Unable To open Schedule db"}));
    EXPECT_EQ(fs.opened.size(), 1); // never retried
    EXPECT_TRUE(store.current().isEmpty());

    // Object model unavailable: the month stays empty and nothing is shown.
    ui.clear();
    fs.failCreate = true;
    fs.appts = {fake(1, at(2026, 3, 5))};
    // Forced, so the month is read again rather than served from the cache.
    store.loadMonth(2026, 3, true);
    EXPECT_TRUE(store.current().isEmpty());
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(ApptStoreTest, SeekTroubleIsReportedAndReadingGoesOn)
{
    useDatabaseRoad();
    fs.appts = {fake(1, at(2026, 3, 5))};
    // A negative seek result is reported once, but the single record is still read.
    fs.seekResult = -1;
    store.reloadAppointments(true);
    EXPECT_EQ(ui.messages(), QStringList({"Schedule db : UGHH!!"}));
    EXPECT_EQ(store.current().size(), 1);
}

TEST_F(ApptStoreTest, DateFormatErrorsAreShownWithPartialText)
{
    struct Case { int error; const char *message; };
    // Each of these codes is shown as its own prefix followed by the partial text, and a load
    // shows two messages.
    const Case cases[] = {{87, "Invalid Parm (12/3)"}, {122, "Ins Buffer (12/3)"}, {1004, "Invalid Flags(12/3)"}};
    for (const Case &c : cases) {
        ui.clear();
        store.setDateFormatter([&c](QDate) { return CDateText{QStringLiteral("12/3"), c.error}; });
        store.loadMonth(2026, 3, true);
        ASSERT_EQ(ui.messages().size(), 2);
        EXPECT_EQ(ui.messages()[0], QString::fromLatin1(c.message));
    }
    ui.clear();
    // Code 5 with empty text shows nothing, so not every nonzero code is reported.
    store.setDateFormatter([](QDate) { return CDateText{QString(), 5}; });
    store.loadMonth(2026, 3, true);
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST(CategoryTable, ReadsDatabaseAndNamesBitSets)
{
    FakeStore fs;
    CScriptedUi ui;
    CPimStoreAccess access{fs, fs, ui};
    fs.categories = {{5, QStringLiteral("work"), 0}, {6, QStringLiteral("Family"), 9}, {7, QStringLiteral("apple"), 3}};
    CCategoryTable table;
    access.readCategoryDatabase(&table);
    // The third field of each entry becomes m_categoryId, and the colour falls back to the
    // default.
    ASSERT_EQ(table.count(), 3);
    EXPECT_EQ(table.at(1).m_recordId, 6);
    EXPECT_EQ(table.at(1).m_categoryId, 9);
    EXPECT_EQ(table.at(1).m_colour, CCategoryItem::kDefaultColour);
    // Lookup by name ignores case.
    EXPECT_EQ(table.indexOfName(QStringLiteral("WORK")), 0);
    EXPECT_EQ(table.indexOfName(QStringLiteral("none")), -1);

    CPropValue bits;
    bits.tag = 0x00160041;
    bits.found = true;
    bits.blob = QByteArray::fromHex("0b02"); // numbers 0, 1, 3, 9 (1 has no category)
    QStringList names;
    EXPECT_TRUE(table.namesFromBitSet(bits, &names));
    // Names come out sorted while ignoring case. Bit 1 has no category and adds nothing.
    EXPECT_EQ(names, QStringList({"apple", "Family", "work"}));
    bits.found = false;
    EXPECT_FALSE(table.namesFromBitSet(bits, &names));
    bits.found = true;
    bits.tag = 0x00160003;
    // With this other tag the call still succeeds but yields no names.
    EXPECT_TRUE(table.namesFromBitSet(bits, &names));
    EXPECT_TRUE(names.isEmpty());

    // The second read seeks; a failed open empties the table and says so.
    fs.seekResult = 3;
    // A seek result of 3 is reported, and the table keeps its three entries.
    access.readCategoryDatabase(&table);
    EXPECT_EQ(ui.messages(), QStringList({"Category db : UGHH!!"}));
    EXPECT_EQ(table.count(), 3);
    FakeStore broken;
    broken.failOpen = {StoreDb::Categories};
    CPimStoreAccess brokenAccess{broken, broken, ui};
    ui.clear();
    brokenAccess.readCategoryDatabase(&table);
    EXPECT_EQ(table.count(), 0);
    EXPECT_EQ(ui.messages(), QStringList({"Unable To open Category db"}));
}

TEST(CategoryTable, PropertyValueText)
{
    struct Case { PropTag tag; bool found; const char *text; std::int32_t number; };
    // The first three tags give the text "-5" and the number -5. The text tag gives "txt" and the
    // number 0. The next two tags give placeholders. An unhandled tag or a missing value leaves
    // the text as "keep".
    const Case cases[] = {{0x00010002, true, "-5", -5}, {0x00010003, true, "-5", -5}, {0x00010013, true, "-5", -5},
                          {0x0001001F, true, "txt", 0}, {0x00010040, true, "<Date>", 0}, {0x00010041, true, "<BLOB>", 0},
                          {0x00010005, true, "keep", 0}, {0x00010003, false, "keep", 0}};
    for (const Case &c : cases) {
        CPropValue v;
        v.tag = c.tag;
        v.found = c.found;
        v.number = -5;
        v.text = QStringLiteral("txt");
        QString text = QStringLiteral("keep");
        CCategoryTable::formatPropValue(v, &text);
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << std::hex << c.tag;
        EXPECT_EQ(CCategoryTable::propNumber(v), c.number) << std::hex << c.tag;
    }
    CPropValue numberAsText;
    numberAsText.tag = 0x0001001F;
    numberAsText.found = true;
    numberAsText.text = QStringLiteral("42");
    // A text value that holds digits is read as a number, while "txt" above gave 0.
    EXPECT_EQ(CCategoryTable::propNumber(numberAsText), 42);
}

} // namespace
