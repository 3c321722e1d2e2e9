// CContactDatabase: the property list, the main number's try order, birthdays and
// anniversaries into the date items, the open-order rules and the company order.
#include "pimdata/contactdatabase.h"
#include "platform/scriptedui.h"
#include "settings/sortorder.h"
#include "sidefiles/categorytable.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {
using Record = QMap<PropTag, QVariant>; // text values as QString, dates as QDate, blobs as QByteArray

// A contacts database over records kept in memory; a sorted open can be refused.
struct Contacts : IRecordDatabaseStore
{
    // The rows the fake database serves, in store order; readRecord returns index + 1 as the
    // ObjectId, so row 0 gets oid 1.
    QList<Record> records;
    // When set, open refuses any nonzero sort tag, so the contacts database has to sort in memory.
    bool refuseSorted = false;
    bool failOpen = false;
    // Returned by every seekToBeginning; the test sets -1 to drive the failed-seek path.
    int seekAnswer = 0;
    // Lets a test count how many times the database was opened and with which sort.
    QList<PropTag> opens; // the sort property of every open

    // A handle keeps the sort tag it was opened with, and next is the cursor over the sorted
    // order.
    struct Db : IRecordDatabase
    {
        Contacts &owner;
        PropTag sort;
        int next = 0;
        Db(Contacts &o, PropTag s) : owner(o), sort(s) {}
        std::uint32_t databaseId() const override { return StoreDbId::Contacts; }
        int seekToBeginning() override { next = 0; return owner.seekAnswer; }
        bool seekToRecord(ObjectId) override { return false; }
        // Recomputes the order on every call: row indices sorted case-insensitively by the sort
        // property's text. The sort is stable, so equal keys keep store order. For companies
        // "beta", "Alpha", "", "alpha" the order is "", "Alpha" (row 1), "alpha" (row 3), "beta".
        // A zero sort tag keeps store order.
        ObjectId readRecord(const QList<PropTag> &tags, QList<CPropValue> *values) override
        {
            QList<int> order;
            for (int i = 0; i < owner.records.size(); ++i)
                order << i;
            if (sort)
                std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
                    return owner.records[a].value(sort).toString().compare(owner.records[b].value(sort).toString(),
                                                                            Qt::CaseInsensitive) < 0;
                });
            // Returns 0 past the last row; this is why oids start at 1.
            if (next >= order.size())
                return 0;
            const int index = order[next++];
            const Record &r = owner.records[index];
            values->clear();
            for (PropTag tag : tags) {
                CPropValue v;
                v.tag = tag;
                // Only presence counts: a tag stored with an empty string is still found, and the
                // main-number case with an empty business number relies on that.
                v.found = r.contains(tag);
                const QVariant value = r.value(tag);
                // The QVariant type picks the field. A QDate becomes a file time at midnight UTC,
                // a QByteArray becomes a blob, and anything else, including a missing tag, becomes
                // text.
                if (value.typeId() == QMetaType::QDate)
                    v.fileTime = QDateTime(value.toDate(), QTime(0, 0), Qt::UTC);
                else if (value.typeId() == QMetaType::QByteArray)
                    v.blob = value.toByteArray();
                else
                    v.text = value.toString();
                values->append(v);
            }
            return index + 1;
        }
    };

    std::unique_ptr<IRecordDatabase> open(const QString &, PropTag sort, IStoreNotificationReceiver *) override
    {
        opens << sort;
        // A failed open, or a refused sorted one, returns null; the request is still logged in
        // opens.
        if (failOpen || (sort && refuseSorted))
            return nullptr;
        return std::make_unique<Db>(*this, sort);
    }
};

struct Reader
{
    Contacts store;
    CScriptedUi ui;
    CCategoryTable categories;
    // Declared after store and ui so both are built before the database that holds them.
    CContactDatabase db{store, ui};
    QList<CContactItem> contacts;
    CDateItemArray dates;

    // Passes the settings as {sort, showNote, dateItems}, filling the contact list and the date
    // items.
    bool reload(int sort, bool showNote = true, bool dateItems = true)
    {
        return db.reload({sort, showNote, dateItems}, categories, &contacts, &dates);
    }
    QStringList companies() const
    {
        QStringList out;
        for (const CContactItem &c : contacts)
            out << c.company;
        return out;
    }
};

Record named(const char *first, const char *last, const char *company = "")
{
    return {{ContactTag::FirstName, QString::fromUtf8(first)}, {ContactTag::LastName, QString::fromUtf8(last)},
            {ContactTag::CompanyName, QString::fromUtf8(company)}};
}
} // namespace

TEST(ContactDatabase, PropertyListFollowsNoteAndDates)
{
    // In these cases the note adds one tag when dates are off. With the note off, dates add two
    // tags. With the note on, the dates setting leaves the count at 14.
    const struct { bool showNote, dateItems; int count; } cases[] = {
        {true, true, 14}, {true, false, 14}, {false, true, 13}, {false, false, 11}};
    for (const auto &c : cases) {
        const QList<PropTag> tags = CContactDatabase::propertyList(c.showNote, c.dateItems);
        EXPECT_EQ(tags.size(), c.count) << c.showNote << c.dateItems;
        EXPECT_EQ(tags.value(0), ContactTag::FirstName);
    }
}

TEST(ContactDatabase, MainNumberIsTheFirstFieldInTryOrder)
{
    // Business wins over home, home over mobile, and e-mail or pager stand alone. An empty
    // business number is skipped, so the web page is used.
    const struct { Record extra; const char *number; int kind; } cases[] = {
        {{{ContactTag::HomeTelephoneNumber, "home"}, {ContactTag::BusinessTelephoneNumber, "work"}}, "work", NumberKind::Work},
        {{{ContactTag::HomeTelephoneNumber, "home"}, {ContactTag::MobileTelephoneNumber, "cell"}}, "home", NumberKind::Home},
        {{{ContactTag::Email1Address, "a@b.example"}}, "a@b.example", NumberKind::Email},
        {{{ContactTag::PagerNumber, "page"}, {ContactTag::WebPage, "http://x"}}, "page", NumberKind::Pager},
        {{{ContactTag::BusinessTelephoneNumber, ""}, {ContactTag::WebPage, "http://x"}}, "http://x", NumberKind::Web},
        {{}, "", NumberKind::Home}, // nothing: the initial kind stays
    };
    for (const auto &c : cases) {
        Reader r;
        Record rec = named("A", "B");
        // Extra fields are merged into a plain record named "A B".
        for (auto it = c.extra.cbegin(); it != c.extra.cend(); ++it)
            rec.insert(it.key(), it.value());
        r.store.records = {rec};
        ASSERT_TRUE(r.reload(ContactSort::Name));
        ASSERT_EQ(r.contacts.size(), 1);
        EXPECT_EQ(r.contacts[0].mainNumber, QString::fromLatin1(c.number));
        EXPECT_EQ(r.contacts[0].mainNumberKind, c.kind) << c.number;
    }
}

TEST(ContactDatabase, DatesAndNotesFollowTheSettings)
{
    Record rec = named("Ann", "Lee");
    rec.insert(ContactTag::Birthday, QDate(1980, 7, 4));
    rec.insert(ContactTag::Anniversary, QDate(2005, 1, 2));
    rec.insert(ContactTag::Note, QByteArray("note"));
    Record other = named("Bo", "Ek");
    other.insert(ContactTag::Birthday, QDate(1990, 3, 1));
    // Three dates are expected: Ann's birthday and anniversary plus Bo's birthday. Only Ann has a
    // note.
    const struct { bool showNote, dateItems; int dates; int hasNote; } cases[] = {
        {true, true, 3, 1}, {false, true, 3, 0}, {false, false, 0, 0}, {true, false, 0, 1}};
    for (const auto &c : cases) {
        Reader r;
        r.store.records = {rec, other};
        ASSERT_TRUE(r.reload(ContactSort::Name, c.showNote, c.dateItems));
        EXPECT_EQ(r.contacts[0].hasNote, c.hasNote);
        ASSERT_EQ(r.dates.count(), c.dates) << c.showNote << c.dateItems;
        if (!c.dates)
            continue;
        // By month and day; names in "First Last"; dates as stored.
        EXPECT_EQ(r.dates.at(0).m_name, QStringLiteral("Ann Lee"));
        EXPECT_EQ(r.dates.at(0).m_kind, CDateItem::kAnniversary);
        // The middle date is Bo's 1 March birthday, between Ann's 2 January anniversary and her 4
        // July birthday. It links back to Bo's contact by oid.
        EXPECT_EQ(r.dates.at(1).m_contactOid, r.contacts[1].oid);
        EXPECT_EQ(r.dates.at(2).m_date.date(), QDate(1980, 7, 4));
        EXPECT_EQ(r.dates.at(2).m_kind, CDateItem::kBirthday);
    }
}

TEST(ContactDatabase, CompanyOrderSortedOrInMemory)
{
    // Runs once with the store sorting and once with the sorted open refused, so the contacts
    // database must sort itself.
    for (bool refuse : {false, true}) {
        Reader r;
        r.store.refuseSorted = refuse;
        r.store.records = {named("A", "A", "beta"), named("B", "B", "Alpha"), named("C", "C", ""),
                           named("D", "D", "alpha")};
        ASSERT_TRUE(r.reload(ContactSort::Company));
        // The compare ignores case, so "Alpha" and "alpha" tie and keep their store order (rows 1
        // then 3).
        EXPECT_EQ(r.companies(), (QStringList{"", "Alpha", "alpha", "beta"})) << refuse;
        EXPECT_EQ(r.db.sortsInMemory(), refuse);
        // Back to the name order: store order again, with or without a reopen.
        EXPECT_TRUE(r.db.sortChangeNeedsReload(ContactSort::Name));
        ASSERT_TRUE(r.reload(ContactSort::Name));
        // Names A to D sort in the same order as the store, so the companies come back in that
        // order.
        EXPECT_EQ(r.companies(), (QStringList{"beta", "Alpha", "", "alpha"})) << refuse;
        // Going from name to category order needs no reload.
        EXPECT_FALSE(r.db.sortChangeNeedsReload(ContactSort::Category));
    }
}

TEST(ContactDatabase, OpenFailureAndMisplacedSeek)
{
    Reader r;
    r.store.failOpen = true;
    r.contacts.append(CContactItem());
    // A failed open clears the stale contact already in the list and shows one message.
    EXPECT_FALSE(r.reload(ContactSort::Name));
    EXPECT_TRUE(r.contacts.isEmpty());
    EXPECT_EQ(r.ui.messages(), QStringList{"Unable To open Contact db"});

    Reader s;
    s.store.records = {named("A", "B")};
    ASSERT_TRUE(s.reload(ContactSort::Name));
    s.store.seekAnswer = -1;
    // The category order reuses the unsorted handle, so the store is opened only once. The seek's
    // -1 shows a message, yet the reload succeeds and still reads the record.
    EXPECT_TRUE(s.reload(ContactSort::Category)); // same unsorted handle: a seek
    EXPECT_EQ(s.ui.messages(), QStringList{"Contact db : UGHH!!"});
    EXPECT_EQ(s.contacts.size(), 1);
    EXPECT_EQ(s.store.opens.size(), 1);
}
