// The category side files: cgyinfo.kpd's byte layout, the merge by name, the guards that keep
// stored colours, CustomIcons.kpd's upsert, and the side-file folder by MYDOCS.
#include "fakestore.h"
#include "platform/store/storetypes.h"
#include "sidefiles/categorytable.h"
#include "sidefiles/customicontable.h"
#include "sidefiles/sidefilefolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A missing file gives the text "(missing)" rather than empty bytes, so it cannot pass for an
// empty or expected file.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// Makes the parent folders first, since the side-file folder may not exist yet in a fresh
// temporary directory.
void putBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class CategoryFiles : public ::testing::Test
{
protected:
    // Pointing XDG_DATA_HOME and XDG_DOCUMENTS_DIR at the temporary folders sends every side file
    // there. TearDown puts back the values captured when the fixture was built.
    void SetUp() override
    {
        ASSERT_TRUE(data.isValid() && docs.isValid());
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        qputenv("XDG_DOCUMENTS_DIR", docs.path().toLocal8Bit());
    }
    void TearDown() override
    {
        qputenv("XDG_DATA_HOME", savedData);
        qputenv("XDG_DOCUMENTS_DIR", savedDocs);
    }
    // The table as the start-up load builds it: the database, then the side file.
    CCategoryTable load(bool databaseOpens = true)
    {
        // When databaseOpens is false, db stays null, which makes readDatabase report the open
        // failure through the message callback.
        std::unique_ptr<IRecordDatabase> db;
        if (databaseOpens)
            db = store.open(QStringLiteral("\\Categories Database"), 0, nullptr);
        CCategoryTable table;
        table.readDatabase(db.get(), false, [this](const QString &m) { messages << m; });
        // loadStored runs after readDatabase, so the side file is merged onto the categories the
        // database listed.
        table.loadStored(folder);
        return table;
    }
    void addCategory(ObjectId oid, const char *name, int number)
    {
        store.categories.append({oid, QString::fromUtf8(name), number});
    }

    // Member initializers run when the fixture is built, before SetUp changes the variables, so
    // these hold the caller's values.
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    const QByteArray savedDocs = qgetenv("XDG_DOCUMENTS_DIR");
    QTemporaryDir data, docs;
    // folder keeps a pointer to myDocs, so a later change to myDocs moves the folder without
    // rebuilding it.
    int myDocs = 0;
    CSideFileFolder folder{&myDocs};
    FakeStore store;
    QStringList messages;
};
} // namespace

TEST_F(CategoryFiles, TwoCategoriesHaveTheArchiveLayout)
{
    // The database gives object id, name and number. The test then sets colour and icon on the
    // first item and m_reserved on the second, leaving the rest at their defaults.
    addCategory(7, "Work", 3);
    addCategory(9, "Hi", 4);
    CCategoryTable table = load();
    table.items()[0].m_colour = 0x000000FF;
    table.items()[0].m_icon = 12;
    table.items()[1].m_reserved = 0x01020304;
    ASSERT_TRUE(table.save(folder));

    // Expected file: a 32-bit count, then each record's name string followed by five 32-bit
    // values.
    const QByteArray expected = QByteArray::fromHex(
        "02000000"                                 // count
        "fffeff04" "57006f0072006b00"              // "Work"
        "03000000" "0c000000" "ff000000" "07000000" "00000000"
        "fffeff02" "48006900"                      // "Hi"
        "04000000" "ffffffff" "00006e00" "09000000" "04030201");
    EXPECT_EQ(fileBytes(folder.path(CCategoryTable::fileName())).toHex(), expected.toHex());
    // Reloading from the same database and file gives equal items, so every field, including
    // m_reserved, survives the round trip.
    EXPECT_EQ(load().items(), table.items());
}

TEST_F(CategoryFiles, MergeByNameIgnoringCaseAndDropRenamed)
{
    addCategory(7, "Work", 3);
    addCategory(8, "Home", 4);
    CCategoryTable first = load();
    first.items()[0].m_colour = 0x00112233;
    first.items()[1].m_colour = 0x00445566;
    ASSERT_TRUE(first.save(folder));

    // Names match without regard to case, so "work" picks up the stored colour. The stored
    // spelling wins for the name, the store's new number for m_categoryId, and the object id for
    // m_recordId.
    store.categories[0].name = QStringLiteral("work"); // same name, other case
    store.categories[0].number = 5;                     // renumbered in the store
    // The renamed category finds no stored record and gets the default colour.
    store.categories[1].name = QStringLiteral("House"); // renamed
    CCategoryTable second = load();
    EXPECT_EQ(second.at(0).m_name, QStringLiteral("Work")); // the stored spelling wins
    EXPECT_EQ(second.at(0).m_colour, 0x00112233u);
    EXPECT_EQ(second.at(0).m_categoryId, 5) << "the store's number names the items' categories";
    EXPECT_EQ(second.at(0).m_recordId, 7);
    EXPECT_EQ(second.at(1).m_colour, CCategoryItem::kDefaultColour);
    // This save writes only Work and House, so the stored record for Home is gone.
    ASSERT_TRUE(second.save(folder));

    store.categories[1].name = QStringLiteral("Home"); // back again: the old colour is gone
    // Renaming back to Home finds nothing stored for it, so the colour stays at the default.
    EXPECT_EQ(load().at(1).m_colour, CCategoryItem::kDefaultColour);
}

TEST_F(CategoryFiles, MissingEmptyOrDamagedFileGivesDefaults)
{
    addCategory(7, "Work", 3);
    // Each case must leave the one database category with the default colour and no icon. In the
    // three damaged cases the file claims more data than it holds.
    const QString path = folder.path(CCategoryTable::fileName());
    const struct
    {
        const char *what;
        QByteArray bytes; // null: no file
    } cases[] = {
        {"missing", QByteArray()},
        {"count 0", QByteArray::fromHex("00000000")},
        {"count past the end", QByteArray::fromHex("05000000")},
        {"huge count", QByteArray::fromHex("ffffff7f")},
        {"record cut short", QByteArray::fromHex("01000000fffeff04570000")},
    };
    for (const auto &c : cases) {
        // Removing the file first stops one case's file from carrying into the next; a null bytes
        // value means no file is written.
        QFile::remove(path);
        if (!c.bytes.isNull())
            putBytes(path, c.bytes);
        const CCategoryTable table = load();
        ASSERT_EQ(table.count(), 1) << c.what;
        EXPECT_EQ(table.at(0).m_colour, CCategoryItem::kDefaultColour) << c.what;
        EXPECT_EQ(table.at(0).m_icon, CCategoryItem::kNoIcon) << c.what;
    }
}

// save refuses when the table was never loaded, when the database failed to open, and when the
// file was damaged and nothing has changed, so the stored colours on disk are not replaced by
// defaults.
TEST_F(CategoryFiles, SavesThatWouldLoseStoredColoursAreRefused)
{
    addCategory(7, "Work", 3);
    CCategoryTable stored = load();
    stored.items()[0].m_colour = 0x00ABCDEF;
    ASSERT_TRUE(stored.save(folder));
    const QString path = folder.path(CCategoryTable::fileName());
    const QByteArray before = fileBytes(path);

    EXPECT_FALSE(CCategoryTable().save(folder)) << "not loaded yet";
    CCategoryTable unopened = load(false);
    EXPECT_TRUE(messages.contains(QStringLiteral("Unable To open Category db")));
    EXPECT_FALSE(unopened.save(folder)) << "database could not be opened";
    EXPECT_EQ(fileBytes(path), before);

    // A damaged file: the whole records are kept, and the file is replaced only after a change.
    putBytes(path, QByteArray::fromHex("02") + before.mid(1)); // count 2, one record present
    // Setting the count byte to 2 with only one record present makes load keep that whole record
    // and treat the file as damaged.
    const QByteArray damaged = fileBytes(path);
    CCategoryTable partial = load();
    EXPECT_EQ(partial.at(0).m_colour, 0x00ABCDEFu);
    EXPECT_FALSE(partial.save(folder));
    EXPECT_EQ(fileBytes(path), damaged);
    // markChanged lets the save through. The count is written from the items, so the file becomes
    // byte-equal to the original one-record file.
    partial.markChanged();
    EXPECT_TRUE(partial.save(folder));
    EXPECT_EQ(fileBytes(path), before);
}

TEST(CustomIconTable, UpsertKeepsKeysSortedAndOnePerKey)
{
    const struct
    {
        QList<ObjectId> keys; // upserted in this order, path "p<key>" then "q<key>" on repeat
        QList<ObjectId> expected;
    } cases[] = {
        {{5}, {5}},
        {{5, 3}, {3, 5}},
        {{3, 9, 5}, {3, 5, 9}},
        {{9, 5, 9, 1}, {1, 5, 9}},
    };
    for (const auto &c : cases) {
        CCustomIconTable table;
        QSet<ObjectId> seen;
        for (ObjectId key : c.keys) {
            // A key's first upsert uses "p" and any repeat uses "q", so the final path shows
            // whether the repeat replaced the earlier entry.
            const QString path = (seen.contains(key) ? "q" : "p") + QString::number(key);
            seen.insert(key);
            table.upsert({path, key});
        }
        QList<ObjectId> keys;
        for (const CCustomCatIcon &icon : table.items())
            keys << icon.m_key;
        EXPECT_EQ(keys, c.expected);
        // For keys 9, 5, 9, 1 the key 9 appears twice, so pathFor(9) must give "q9"; cases without
        // 9 expect an empty string.
        EXPECT_EQ(table.pathFor(9), c.keys.count(9) > 1 ? "q9" : c.keys.contains(9) ? "p9" : "");
    }
}

TEST_F(CategoryFiles, CustomIconsRoundTripAndWaitForTheirLoad)
{
    CCustomIconTable table;
    table.upsert({QStringLiteral("/pics/a.bmp"), 4});
    // As with the category table, save refuses until load has run, even with items present.
    EXPECT_FALSE(table.save(folder)) << "not loaded yet";
    table.load(folder);
    table.upsert({QStringLiteral("/pics/b.png"), 2});
    // Loading finds no file yet, and the save that follows writes one that a fresh table reads
    // back as equal items.
    ASSERT_TRUE(table.save(folder));
    CCustomIconTable again;
    again.load(folder);
    EXPECT_EQ(again.items(), table.items());
    EXPECT_EQ(again.pathFor(2), QStringLiteral("/pics/b.png"));
}

TEST_F(CategoryFiles, MyDocsChoosesTheFolderAtEachReadAndWrite)
{
    addCategory(7, "Work", 3);
    CCategoryTable table = load();
    table.items()[0].m_colour = 0x00000001;
    ASSERT_TRUE(table.save(folder));
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // With MYDOCS 0 the file goes in a subfolder of the data folder, and it has no group or other
    // permission bits set.
    EXPECT_TRUE(QFile::exists(data.filePath("KorvPIM/cgyinfo.kpd")));
    EXPECT_FALSE(QFile::permissions(data.filePath("KorvPIM/cgyinfo.kpd")) & others) << "the user's own";

    // Setting myDocs to 1 moves the next load and save straight into the documents folder, where
    // no file exists yet, so the colour starts at the default.
    myDocs = 1;
    EXPECT_EQ(folder.path(QStringLiteral("x.kpd")), docs.path() + "/x.kpd");
    EXPECT_EQ(load().at(0).m_colour, CCategoryItem::kDefaultColour) << "nothing there yet";
    table.items()[0].m_colour = 0x00000002;
    ASSERT_TRUE(table.save(folder));
    EXPECT_EQ(load().at(0).m_colour, 0x00000002u);

    // Back at 0, load reads the data-folder file again, which the save to the documents folder did
    // not touch.
    myDocs = 0;
    EXPECT_EQ(load().at(0).m_colour, 0x00000001u) << "the data folder's file was left as it was";
}
