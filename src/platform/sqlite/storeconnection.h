// The one SQLite connection of a store object: opens or creates the file (WAL, busy timeout,
// schema version), refuses files that are not a store, and holds every SQL statement of the
// store: rows, categories, recurrence instances, the object-identifier high-water mark and
// the change log that other processes watch. Statements are prepared once per connection
// and kept for reuse. Times: see storeschema.h.
//
// Transactions: every write runs inside begin()/commit(); calls nest, and only the outermost
// pair touches the database (BEGIN IMMEDIATE ... COMMIT), so an import of one file is one
// transaction and a single save is one transaction too. rollback() undoes the outermost.
#pragma once

#include "platform/sqlite/storerow.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

struct sqlite3;
class IItemDialogs;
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
    // a store of an older version is upgraded in one transaction (or, when that cannot be
    // done now, used as it is). Returns null with a message in *error when the file is not a
    // store, is damaged, is of a newer version or cannot be opened; such a file is left untouched.
    static std::shared_ptr<CStoreConnection> open(const QString &path, QString *error);
    ~CStoreConnection();
    CStoreConnection(const CStoreConnection &) = delete;
    CStoreConnection &operator=(const CStoreConnection &) = delete;

    QString path() const { return m_path; }
    QString lastError() const { return m_lastError; }

    // Transactions (see above). begin() false: the store is busy or failing.
    bool begin();
    bool commit();
    void rollback();
    bool inTransaction() const { return m_depth > 0; }

    // Rows. `where` is SQL after FROM <table> (WHERE/ORDER BY/LIMIT), binds numbered ?1...
    std::optional<CStoreRow> readRow(const CTableDef &def, ObjectId oid);
    QList<CStoreRow> selectRows(const CTableDef &def, const QString &where, const QVariantList &binds);
    // Reads up to `limit` rows, filling only the given columns, each with the value of
    // `keyExpr` (an SQL expression) in *keys. `where` as above (without LIMIT).
    QList<CStoreRow> selectSome(const CTableDef &def, const QList<int> &columns, const QString &keyExpr,
                                const QString &where, const QVariantList &binds, int limit, QList<QVariant> *keys);
    // Runs `sql` and calls onRow for each row; false when the query failed.
    bool scan(const QString &sql, const QVariantList &binds, const std::function<void(const CRowReader &)> &onRow);
    // Appointments whose start (instances for recurring ones when `instances`) lies in
    // [fromUtc, toUtc) (seconds; 0/0 = everything), in start order then identifier.
    QList<CStoreRow> appointmentsBetween(qint64 fromUtc, qint64 toUtc, bool instances);
    // Inserts (oid kNoObject: a new identifier is given to the row) or updates, in one
    // transaction, adding unknown category names and logging the change. False on failure.
    bool saveRow(CStoreRow &row);
    bool deleteRow(const CTableDef &def, ObjectId oid);
    static CStoreRow newRow(const CTableDef &def);

    // Categories in store order: (oid, name, number).
    struct Category { ObjectId oid; QString name; int number; };
    QList<Category> categories();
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

    // Installed by the widget layer for IPimItem::display; may be null.
    IItemDialogs *itemDialogs = nullptr;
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
    QList<CStoreRow> liveInstances(qint64 fromUtc, qint64 toUtc);
    QString fail(const QString &what);

    sqlite3 *m_db = nullptr;
    std::unique_ptr<StatementCache> m_statements;
    QString m_path;
    QString m_lastError;
    int m_depth = 0;
    bool m_failed = false;
    bool m_trimmed = false; // the change log was trimmed in this transaction
    quint64 m_localCommits = 0;
    // The category table as known within the current transaction (none outside one).
    std::optional<QList<Category>> m_knownCategories;
};
