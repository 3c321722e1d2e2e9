// The one SQLite connection of a store object: opens or creates the file (WAL, busy timeout,
// schema version), refuses files that are not a store, and holds every SQL statement of the
// store: rows, categories, recurrence instances, the object-identifier high-water mark and
// the change log that other processes watch. Statements are prepared once per connection
// and kept for reuse. Times: see storeschema.h.
//
// Transactions: every write runs inside begin()/commit(); calls nest, and only the outermost
// pair touches the database (BEGIN IMMEDIATE ... COMMIT), so an import of one file is one
// transaction and a single save is one transaction too. rollback() undoes the outermost.
// begin() false opens nothing: the caller then calls neither commit() nor rollback().
//
// Threads: one connection serves every thread of the process (the view's thread writes, the
// loader reads). Every public call takes the connection's lock (recursive) for its duration,
// and begin() keeps it until the matching commit() or rollback(), so a transaction is never
// seen half-done by another thread and calls of one thread never interleave with another's.
// Consequences: begin(), commit() and rollback() of one transaction belong to one thread; a
// thread inside a transaction must not wait for another thread that uses the connection (it
// would wait for ever); a scan() callback runs under the lock and may call back in.
//
// Errors: a read whose statement step fails gives no rows (never a part of them), false in
// its `ok`, and the reason in lastError(); every failed write leaves the reason there too,
// cause first ("disk full", "permission denied", "read-only folder", "store damaged").
#pragma once

#include "platform/sqlite/storerow.h"

#include <QHash>
#include <QList>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

struct sqlite3;
class IClock;

// Read access to the current row of a query run by CStoreConnection::scan.
class CRowReader
{
public:
    virtual ~CRowReader() = default;
    virtual bool isNull(int col) const = 0;
    virtual qint64 int64(int col) const = 0;
    // UTF-8 bytes of a text value (shared with the query until the next row).
    virtual QByteArray bytes(int col) const = 0;
    virtual QVariant value(int col) const = 0;
};

struct CStoreChange
{
    qint64 seq = 0;
    std::uint32_t dbId = 0;
    ObjectId oid = kNoObject;
    int message = 0; // StoreNotify::*
};

class CStoreConnection
{
public:
    // Opens the store at `path`, creating it (and its folder) when the file does not exist;
    // a store of an older version is upgraded in one transaction. Returns null with a message
    // in *error when the file is not a store, is damaged, is of a newer version, cannot be
    // upgraded now or cannot be opened; such a file is left untouched.
    static std::shared_ptr<CStoreConnection> open(const QString &path, QString *error);
    ~CStoreConnection();
    CStoreConnection(const CStoreConnection &) = delete;
    CStoreConnection &operator=(const CStoreConnection &) = delete;

    QString path() const { return m_path; }
    QString lastError() const;

    // Transactions (see above). begin() false: the store is busy or failing.
    bool begin();
    bool commit();
    void rollback();
    // Whether any thread has a transaction open.
    bool inTransaction() const { return m_depth > 0; }

    // Rows. `where` is SQL after FROM <table> (WHERE/ORDER BY/LIMIT), binds numbered ?1...
    // Reads set *ok (when given) to whether the whole result was read; see Errors above.
    std::optional<CStoreRow> readRow(const CTableDef &def, ObjectId oid);
    QList<CStoreRow> selectRows(const CTableDef &def, const QString &where, const QVariantList &binds,
                                bool *ok = nullptr);
    // Reads up to `limit` rows, filling only the given columns, each with the value of
    // `keyExpr` (an SQL expression) appended to *keys. `where` as above (without LIMIT).
    QList<CStoreRow> selectSome(const CTableDef &def, const QList<int> &columns, const QString &keyExpr,
                                const QString &where, const QVariantList &binds, int limit, QList<QVariant> *keys,
                                bool *ok = nullptr);
    // Runs `sql` and calls onRow for each row; false when the query failed.
    bool scan(const QString &sql, const QVariantList &binds, const std::function<void(const CRowReader &)> &onRow);
    // Appointments whose start (instances for recurring ones when `instances`) lies in
    // [fromUtc, toUtc) (seconds; 0/0 = everything), in start order then identifier.
    QList<CStoreRow> appointmentsBetween(qint64 fromUtc, qint64 toUtc, bool instances, bool *ok = nullptr);
    // Inserts (oid kNoObject: a new identifier is given to the row) or updates, in one
    // transaction, adding unknown category names and logging the change. False on failure.
    // Detached occurrences of a recurring appointment (series_oid, occurrence_t set): a new
    // one adds its original start to the series' exceptions in the same transaction, and is
    // refused when the series is gone or the occurrence was detached already. Saving a
    // series moves its detached occurrences with its start and keeps them excluded.
    bool saveRow(CStoreRow &row);
    // Deleting a series deletes its detached occurrences too.
    bool deleteRow(const CTableDef &def, ObjectId oid);
    static CStoreRow newRow(const CTableDef &def);

    // Categories in store order: (oid, name, number).
    struct Category { ObjectId oid; QString name; int number; };
    QList<Category> categories(bool *ok = nullptr);
    // The bit set over category numbers of a "A, B" names text (unknown names are skipped).
    QByteArray categoryBits(const QString &names, const QList<Category> &table) const;
    // Adds the names the store does not know; inside a transaction. False on failure.
    bool ensureCategories(const QString &names);

    // Change log.
    qint64 lastChangeSeq();
    QList<CStoreChange> changesSince(qint64 seq);
    // PRAGMA data_version: changes whenever another connection committed.
    qint64 dataVersion();
    // Incremented on every commit of this connection.
    quint64 localCommits() const { return m_localCommits; }

    // The clock for new items' defaults (set once, before other threads use the connection).
    IClock *clock = nullptr;

    sqlite3 *handle() const { return m_db; }

    // Prepared statements kept for reuse on this connection (defined with the SQL).
    struct StatementCache;

    // Wall-clock <-> UTC seconds in the zone a series was saved in.
    static qint64 wallToUtc(const QDateTime &wall, const QString &tzid);
    static QDateTime utcToWall(qint64 utc, const QString &tzid);

private:
    CStoreConnection();
    bool exec(const QString &sql);
    bool initialise(bool fresh, QString *error);
    int schemaVersion(); // -1 when unreadable
    bool upgrade();
    ObjectId allocateOid();
    bool logChange(std::uint32_t dbId, ObjectId oid, int message);
    bool writeRow(CStoreRow &row, bool *created);
    bool writeInstances(const CStoreRow &row);
    bool keepDetached(CStoreRow &series);
    bool attachToSeries(const CStoreRow &detached);
    bool deleteDetached(ObjectId series);
    QList<CStoreRow> liveInstances(qint64 fromUtc, qint64 toUtc, bool *ok);
    QString fail(const QString &what);
    QList<CStoreRow> readFailed(bool *ok);
    void rollbackKeepingError();
    QString openFailure() const;

    using Lock = std::lock_guard<std::recursive_mutex>;
    mutable std::recursive_mutex m_mutex;

    sqlite3 *m_db = nullptr;
    std::unique_ptr<StatementCache> m_statements;
    QString m_path;
    QString m_lastError;
    std::atomic<int> m_depth = 0;
    bool m_failed = false;
    bool m_trimmed = false; // the change log was trimmed in this transaction
    std::atomic<quint64> m_localCommits = 0;
    // The category table as known within the current transaction (none outside one).
    std::optional<QList<Category>> m_knownCategories;
};
