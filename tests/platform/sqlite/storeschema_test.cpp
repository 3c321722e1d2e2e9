// Store files of an older layout: opened, upgraded in place with their data kept, and read
// as before; a file of a newer layout is refused and left as it was.
#include "storefixture.h"

#include "platform/sqlite/storeconnection.h"

#include <QFile>
#include <sqlite3.h>

namespace {
// Runs `sql` on the file with a connection of its own; returns the first column of the
// first row (as text), or "error: ..." when it failed.
QString sqlOn(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    QString out;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
        out = QStringLiteral("error: open");
    } else {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
            out = QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(db));
        } else {
            const int rc = sqlite3_step(st);
            if (rc == SQLITE_ROW)
                out = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
            else if (rc != SQLITE_DONE)
                out = QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(db));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

QString indexNamed(const QString &path, const QString &name)
{
    return sqlOn(path, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name = '%1'").arg(name));
}
} // namespace

TEST_F(StoreTest, StoreOfTheFirstLayoutIsUpgradedWithItsData)
{
    const ObjectId undated = addTask(QStringLiteral("someday"), QDateTime(), 1);
    const ObjectId late = addTask(QStringLiteral("late"), QDateTime(QDate(2026, 5, 2), QTime(10, 0)), 0);
    const ObjectId early = addTask(QStringLiteral("early"), QDateTime(QDate(2026, 4, 1), QTime(17, 0)), 2);
    const ObjectId appt = addAppt(QStringLiteral("Dentist"), QDateTime(QDate(2026, 3, 2), QTime(9, 0)), 30);
    const ObjectId series = addAppt(QStringLiteral("Yoga"), local(2026, 3, 3, 18), 60, QStringLiteral("FREQ=DAILY;COUNT=3"));
    app.reset();
    store.reset();
    // The first layout: no due-date key index, no detached occurrences and, in its earliest
    // files, no index of open series.
    for (const char *sql : {"DROP INDEX tasks_due_key", "DROP INDEX appointments_open", "DROP INDEX appointments_series",
                            "ALTER TABLE appointments DROP COLUMN series_oid",
                            "ALTER TABLE appointments DROP COLUMN occurrence_t", "PRAGMA user_version = 1"})
        ASSERT_FALSE(sqlOn(path, QString::fromLatin1(sql)).startsWith(QLatin1String("error"))) << sql;
    ASSERT_EQ(sqlOn(path, QStringLiteral("PRAGMA user_version")), QStringLiteral("1"));

    QString error;
    store = CSqliteStore::open(path, &error);
    ASSERT_TRUE(store) << error.toStdString();
    EXPECT_EQ(sqlOn(path, QStringLiteral("PRAGMA user_version")), QString::number(CStoreSchema::Version));
    EXPECT_EQ(indexNamed(path, QStringLiteral("tasks_due_key")), QStringLiteral("tasks_due_key"));
    EXPECT_EQ(indexNamed(path, QStringLiteral("appointments_open")), QStringLiteral("appointments_open"));

    auto db = store->open(StoreDb::Tasks, TaskTag::DueDate, nullptr);
    ASSERT_TRUE(db);
    QList<ObjectId> oids;
    QList<CPropValue> values;
    while (ObjectId id = db->readRecord({TaskTag::Subject}, &values))
        oids << id;
    EXPECT_EQ(oids, (QList<ObjectId>{early, late, undated}));
    app = store->create();
    ASSERT_TRUE(app->logOn());
    auto item = app->itemFromOid(appt);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->property(PimProp::Subject).toString(), QStringLiteral("Dentist"));
    // Its series take detached occurrences.
    auto occurrence = app->occurrence(series, local(2026, 3, 4, 18));
    ASSERT_TRUE(occurrence);
    auto detached = occurrence->detachOccurrence();
    ASSERT_TRUE(detached);
    detached->setProperty(PimProp::Start, local(2026, 3, 4, 19));
    ASSERT_TRUE(detached->save()) << detached->lastError().toStdString();
    EXPECT_EQ(month(QDate(2026, 3, 3), QDate(2026, 3, 6)),
              (QStringList{"Yoga 2026-03-03 18:00", "Yoga 2026-03-04 19:00", "Yoga 2026-03-05 18:00"}));
    // The upgraded file is a current store: it opens again as it is, and takes new items.
    app.reset();
    store.reset();
    store = CSqliteStore::open(path, &error);
    ASSERT_TRUE(store) << error.toStdString();
    app = store->create();
    ASSERT_TRUE(app->logOn());
    EXPECT_GT(addTask(QStringLiteral("after"), QDateTime(), 1), appt);
}

TEST_F(StoreTest, StoreOfANewerLayoutIsRefusedAndLeftAsItWas)
{
    addTask(QStringLiteral("task"), QDateTime(), 1);
    app.reset();
    store.reset();
    const QString newer = QString::number(CStoreSchema::Version + 1);
    ASSERT_EQ(sqlOn(path, QStringLiteral("PRAGMA user_version = ") + newer), QString());
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    before.close();

    QString error;
    EXPECT_FALSE(CSqliteStore::open(path, &error));
    EXPECT_TRUE(error.contains(QLatin1String("newer"))) << error.toStdString();
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes);
    EXPECT_EQ(sqlOn(path, QStringLiteral("PRAGMA user_version")), newer);
}
