// The store connection's contract: one value conversion on every read path, reads that fail
// give no rows rather than some, failures that name their cause, category handling that stays
// linear, files private to the user whatever the umask, and transactions never seen half-done
// by another thread.
#include "storefixture.h"

#include "platform/sqlite/storeconnection.h"
#include "platform/sqlite/storeschema.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>

namespace {
// Gives the permission bits of path, masked to the nine rwx bits so file type and special bits
// never enter a comparison. A failed stat gives -1, which matches no expected mode.
int modeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

// Runs SQL on the store's own connection, bypassing the store's checks.
void rawSql(CStoreConnection &conn, const char *sql)
{
    char *msg = nullptr;
    // Goes straight to sqlite3_exec on the store's handle. A failure returns from this helper
    // only, but gtest still records it, with SQLite's message when it gives one.
    ASSERT_EQ(sqlite3_exec(conn.handle(), sql, nullptr, nullptr, &msg), SQLITE_OK) << (msg ? msg : "");
}
} // namespace

TEST_F(StoreTest, EveryReadPathConvertsAStoredValueAlike)
{
    const ObjectId id = addAppt(QStringLiteral("Real"), local(2026, 5, 4, 9), 30);
    CStoreConnection &conn = *store->connection();
    const CTableDef &def = CStoreSchema::appointments();
    const int col = def.indexOfColumn(QStringLiteral("duration"));
    ASSERT_GE(col, 0);
    // The stored strings are SQL literals spliced into the UPDATE, so the row holds a real, an
    // integer, text and NULL in turn. Each expected QVariant fixes the type as well as the value;
    // for example, qlonglong 45 rather than an int or a double.
    const struct
    {
        const char *stored;
        QVariant expected;
    } cases[] = {{"2.5", QVariant(2.5)}, {"45", QVariant(qlonglong(45))}, {"'x'", QVariant(QStringLiteral("x"))},
                 {"NULL", QVariant()}};
    // Each pass overwrites the same row and reads it three ways: selectRows, selectSome limited to
    // the duration column and one row, and a hand-written scan. All three must give the expected
    // value and so agree with each other.
    for (const auto &c : cases) {
        rawSql(conn, QStringLiteral("UPDATE appointments SET duration = %1 WHERE oid = %2").arg(c.stored).arg(id).toUtf8());
        const QList<CStoreRow> rows = conn.selectRows(def, QStringLiteral("WHERE oid = ?1"), {qlonglong(id)});
        ASSERT_EQ(rows.size(), 1);
        QList<QVariant> keys;
        const QList<CStoreRow> some =
            conn.selectSome(def, {col}, QStringLiteral("oid"), QStringLiteral("WHERE oid = ?1"), {qlonglong(id)}, 1, &keys);
        ASSERT_EQ(some.size(), 1);
        QVariant scanned;
        ASSERT_TRUE(conn.scan(QStringLiteral("SELECT duration FROM appointments WHERE oid = ?1"), {qlonglong(id)},
                              [&](const CRowReader &r) { scanned = r.value(0); }));
        // The same index col is used for both results, so selectSome places the one column it was
        // asked for at its schema position too.
        EXPECT_EQ(rows[0].values[col], c.expected) << c.stored;
        EXPECT_EQ(some[0].values[col], c.expected) << c.stored;
        EXPECT_EQ(scanned, c.expected) << c.stored;
    }
}

TEST_F(StoreTest, AFailedReadGivesNoRowsAndSaysSo)
{
    addAppt(QStringLiteral("One"), local(2026, 5, 4, 9), 30);
    CStoreConnection &conn = *store->connection();
    // ok starts true so only the failing read can clear it. The WHERE clause takes abs() of the
    // smallest 64-bit integer, which SQLite rejects with an integer-overflow error while
    // evaluating a row. The failure therefore comes during stepping with a row present, and the
    // call must still return an empty list.
    bool ok = true;
    // A statement that fails while stepping (after it was prepared).
    EXPECT_TRUE(conn.selectRows(CStoreSchema::appointments(), QStringLiteral("WHERE abs(-9223372036854775807 - 1) > 0"),
                                {}, &ok)
                    .isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_FALSE(conn.lastError().isEmpty());
    // The same connection answers the next read normally, with the one stored appointment and ok
    // set back to true. A failed step therefore leaves nothing behind that spoils later reads.
    EXPECT_EQ(conn.selectRows(CStoreSchema::appointments(), QString(), {}, &ok).size(), 1);
    EXPECT_TRUE(ok);
}

TEST_F(StoreTest, AFullDiskNamesItsCauseAndKeepsTheStoreAsItWas)
{
    const ObjectId id = addAppt(QStringLiteral("Before"), local(2026, 5, 4, 9), 30);
    CStoreConnection &conn = *store->connection();
    rawSql(conn, "PRAGMA max_page_count = 1"); // clamped to the pages in use: nothing can grow
    auto item = app->createItem(ItemKind::Appointment);
    // A 20000-character subject needs new pages, which the page limit refuses, so this save must
    // fail.
    item->setProperty(PimProp::Subject, QString(20000, QLatin1Char('x')));
    item->setProperty(PimProp::Start, local(2026, 5, 5, 9));
    EXPECT_FALSE(item->save());
    EXPECT_TRUE(item->lastError().contains(QStringLiteral("disk full"))) << item->lastError().toStdString();
    // SQLite may roll a transaction back by itself after a full disk, and a later rollback of it
    // can then report that there is none. The message must give the disk cause, not that.
    EXPECT_FALSE(item->lastError().contains(QStringLiteral("no transaction"))) << item->lastError().toStdString();
    EXPECT_TRUE(item->lastError().contains(QStringLiteral("nothing of this change was saved"))) << item->lastError().toStdString();
    // The appointment saved before the limit is still found by a month query and by its oid, so
    // the failed save removed nothing.
    EXPECT_EQ(month(QDate(2026, 5, 1), QDate(2026, 6, 1)).size(), 1);
    EXPECT_TRUE(app->itemFromOid(id));
}

// A save refused while another program writes says so, and the next one goes through: the
// refused transaction leaves nothing open behind it.
TEST_F(StoreTest, ABusyStoreRefusesASaveOnlyWhileItIsBusy)
{
    CStoreConnection &conn = *store->connection();
    // A zero busy timeout makes the store's connection give up at once with SQLITE_BUSY instead of
    // waiting for the lock.
    sqlite3_busy_timeout(conn.handle(), 0);
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock on a second connection to the same file and holds it
    // until the COMMIT below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto item = app->createItem(ItemKind::Task);
    item->setProperty(PimProp::Subject, QStringLiteral("Waiting"));
    EXPECT_FALSE(item->save());
    EXPECT_TRUE(item->lastError().contains(QStringLiteral("store busy"))) << item->lastError().toStdString();
    // The refused save must leave the connection outside any transaction, which is what lets the
    // retry below begin its own.
    EXPECT_FALSE(conn.inTransaction());
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // The same item that was refused is saved again once the other connection has committed and
    // closed.
    EXPECT_TRUE(item->save()) << item->lastError().toStdString();
}

TEST_F(StoreTest, ManyNewCategoriesInOneSaveTakeLinearTime)
{
    QStringList names;
    for (int i = 0; i < 5000; ++i)
        names << QStringLiteral("Cat %1").arg(i);
    // These two differ from existing names only in case, yet the table must still hold 5000
    // entries, so names are matched without regard to case.
    names << QStringLiteral("cat 7") << QStringLiteral("CAT 4999"); // known already, in another case
    QElapsedTimer timer;
    timer.start();
    addAppt(QStringLiteral("Tagged"), local(2026, 5, 4, 9), 30, QString(), names.join(QStringLiteral(", ")));
    // The bound is loose, so timing noise on a slow machine passes, while work that grows much
    // faster than the number of names does not.
    EXPECT_LT(timer.elapsed(), 10000);

    const QList<CStoreConnection::Category> table = store->connection()->categories();
    ASSERT_EQ(table.size(), 5000);
    QSet<int> numbers;
    for (const CStoreConnection::Category &c : table)
        numbers.insert(c.number);
    EXPECT_EQ(numbers.size(), 5000);
    // Five thousand distinct numbers whose largest is 4999 are exactly 0 to 4999 if none is
    // negative, one per category.
    EXPECT_EQ(*std::max_element(numbers.begin(), numbers.end()), 4999);
    // Each known name sets the bit of its number, in whatever case it is written, and unknown sets
    // none. Cat 0 gives bit 0 of byte 0. Cat 4999 gives byte 4999/8 = 624, bit 4999 % 8 = 7, so
    // the array is 625 bytes long and ends in 0x80.
    const QByteArray bits = store->connection()->categoryBits(QStringLiteral("cat 0, Cat 4999, unknown"), table);
    ASSERT_EQ(bits.size(), 4999 / 8 + 1);
    EXPECT_EQ(bits[0], char(1));
    EXPECT_EQ(bits[4999 / 8], char(1 << (4999 % 8)));
}

TEST(StoreFiles, AreTheUsersOwnWhateverTheUmask)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("data/KorvPIM"));
    const QString path = folder + QStringLiteral("/pim.db");
    // With umask 0 nothing trims the modes the code asks for, so the 0700 and 0600 checks below
    // pass only if the code itself asks for owner-only modes.
    const mode_t before = ::umask(0);
    QString error;
    auto store = CSqliteStore::open(path, &error);
    bool saved = false;
    if (store) {
        auto item = store->create()->createItem(ItemKind::Task);
        item->setProperty(PimProp::Subject, QStringLiteral("Private"));
        saved = item->save(); // the journal files exist from here on
    }
    ::umask(before);
    ASSERT_TRUE(store) << error.toStdString();
    ASSERT_TRUE(saved);
    // Both the new data folder and the folder inside it, created by open, must be owner-only.
    EXPECT_EQ(modeOf(dir.filePath(QStringLiteral("data"))), 0700);
    EXPECT_EQ(modeOf(folder), 0700);
    // The empty suffix is the database itself; the -wal and -shm files exist after the save and
    // must be owner-only as well.
    for (const char *suffix : {"", "-wal", "-shm"}) {
        ASSERT_TRUE(QFile::exists(path + QLatin1String(suffix))) << suffix;
        EXPECT_EQ(modeOf(path + QLatin1String(suffix)), 0600) << suffix;
    }
}

TEST_F(StoreTest, AnotherThreadNeverSeesATransactionHalfDone)
{
    // Each committed batch adds kBatch appointments, so a count that is not a multiple of kBatch
    // means the reader saw part of a batch.
    constexpr int kBatch = 5;
    std::shared_ptr<CStoreConnection> conn = store->connection();
    std::atomic<bool> done = false;
    std::atomic<int> torn = 0, reads = 0;
    // The reader shares the writer's connection object and also counts any failed read as torn.
    std::thread reader([&] {
        while (!done) {
            bool ok = false;
            const int n = int(conn->appointmentsBetween(0, 0, false, &ok).size());
            if (!ok || n % kBatch != 0)
                ++torn;
            ++reads;
        }
    });
    // On a busy machine the reader may start late: let it read once before the writes begin.
    while (reads.load() == 0)
        std::this_thread::yield();
    // Forty transactions of five saves each; begin and commit wrap the five saves so they become
    // visible together.
    for (int batch = 0; batch < 40; ++batch) {
        ASSERT_TRUE(conn->begin());
        for (int i = 0; i < kBatch; ++i)
            addAppt(QStringLiteral("b%1-%2").arg(batch).arg(i), local(2026, 5, 4, 9), 30);
        ASSERT_TRUE(conn->commit());
    }
    done = true;
    reader.join();
    // The wait loop already ensures at least one read; torn must stay zero across all of them.
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(torn.load(), 0);
}
