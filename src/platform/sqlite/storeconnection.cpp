// The store's SQLite connection and all of its SQL (see storeconnection.h).
#include "platform/sqlite/storeconnection.h"

#include "platform/paths.h"
#include "platform/recurrence/recurrence.h"
#include "platform/store/pimprops.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTimeZone>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <limits>
#include <mutex>
#include <vector>

namespace {
// This text is added once to the error of a failed transaction, after its rollback.
const QString kNothingSaved = QStringLiteral("; nothing of this change was saved, the store is as it was");
// The largest object identifier that may be allocated, the top of the signed 32-bit range;
// allocateOid() refuses to go past it.
constexpr ObjectId kMaxOid = 0x7FFFFFFF;
constexpr int kInstanceCap = 5000; // instances kept per unbounded series; later ones expand live
// A recurring series is stored as instances up to this point at most; a series cut off earlier by
// kInstanceCap gets an inst_horizon instead.
const QDateTime kExpansionEnd(QDate(2200, 1, 1), QTime(0, 0), Qt::UTC);
} // namespace

// Prepared statements of one connection that are not in use, by their SQL text. A statement
// is taken out while in use, so that a nested use of the same text, or one on another
// thread (the loader reads while the view may write), prepares its own.
struct CStoreConnection::StatementCache
{
    // At most this many idle statements are kept; any statement given back beyond that is
    // finalised.
    static constexpr int kMax = 96;
    ~StatementCache()
    {
        // Only idle statements are in the map; a statement taken out belongs to its CStatement
        // until it is given back.
        for (sqlite3_stmt *st : std::as_const(idle))
            sqlite3_finalize(st);
    }
    sqlite3_stmt *take(const QString &sql)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        // Taking a statement removes it from the map, so a second user of the same SQL finds
        // nothing and prepares its own.
        return idle.take(sql);
    }
    // Keeps `st` for the next use of `sql`, or finalises it when one is kept already.
    void giveBack(const QString &sql, sqlite3_stmt *st)
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            // When a nested user has already given back a copy of the same SQL, the second copy is
            // finalised instead of being kept.
            if (idle.size() < kMax && !idle.contains(sql)) {
                idle.insert(sql, st);
                return;
            }
        }
        sqlite3_finalize(st);
    }

private:
    std::mutex mutex;
    QHash<QString, sqlite3_stmt *> idle;
};

namespace {
// The one conversion of a stored value: integers as qlonglong, reals as double, texts and
// text kept as a blob as QString, NULL as an invalid QVariant.
QVariant storeValue(sqlite3_value *v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(v));
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(v));
        return QVariant(p ? QString::fromUtf8(p, sqlite3_value_bytes(v)) : QString());
    }
    default:
        return QVariant();
    }
}

// What a failed SQLite call means for the user: the cause first, SQLite's own words after.
QString describeFailure(sqlite3 *db, int code, const QString &sqliteText)
{
    // An extended result code carries its primary code in the low eight bits, so for example every
    // SQLITE_IOERR_* variant is seen as SQLITE_IOERR.
    const int primary = code & 0xFF;
    // The system's error number means something only after a failed file operation.
    const bool fileError = primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN;
    const int err = fileError && db ? sqlite3_system_errno(db) : 0;
    QString cause;
    // The order of the checks decides the cause: a full disk or a system ENOSPC comes before
    // permission, and SQLITE_READONLY_DIRECTORY is an extended code, so it is compared with the
    // whole code.
    if (primary == SQLITE_FULL || err == ENOSPC)
        cause = QStringLiteral("disk full");
    else if (primary == SQLITE_PERM || primary == SQLITE_AUTH || err == EACCES || err == EPERM)
        cause = QStringLiteral("permission denied");
    else if (code == SQLITE_READONLY_DIRECTORY || err == EROFS)
        cause = QStringLiteral("read-only folder");
    else if (primary == SQLITE_READONLY)
        cause = QStringLiteral("read-only store");
    else if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        cause = QStringLiteral("store damaged");
    else if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        cause = QStringLiteral("store busy");
    else if (primary == SQLITE_CANTOPEN)
        cause = QStringLiteral("cannot open the store file");
    else if (fileError)
        cause = QStringLiteral("input/output error");
    // When no cause is recognised, SQLite's own text is used alone, or "error N" when that text is
    // empty.
    if (cause.isEmpty())
        return sqliteText.isEmpty() ? QStringLiteral("error %1").arg(code) : sqliteText;
    // With both a cause and a text the result reads, for example, "store busy (database is
    // locked)".
    return sqliteText.isEmpty() ? cause : QStringLiteral("%1 (%2)").arg(cause, sqliteText);
}

// A prepared statement of the connection's cache (or a fresh one), reset and given back
// when it goes out of scope.
class CStatement
{
public:
    CStatement(CStoreConnection::StatementCache &cache, sqlite3 *db, const QString &sql) : m_cache(&cache), m_sql(sql)
    {
        m_stmt = cache.take(sql);
        if (m_stmt)
            return;
        const QByteArray text = sql.toUtf8();
        // A failed prepare may still leave a handle, which is finalised; a null m_stmt makes ok()
        // false, and the destructor then gives nothing back.
        if (sqlite3_prepare_v3(db, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr) != SQLITE_OK) {
            sqlite3_finalize(m_stmt);
            m_stmt = nullptr;
        }
    }
    ~CStatement()
    {
        if (!m_stmt)
            return;
        // The statement goes back with no row in progress and every parameter NULL, so the next
        // user starts clean.
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        m_cache->giveBack(m_sql, m_stmt);
    }
    CStatement(const CStatement &) = delete;
    CStatement &operator=(const CStatement &) = delete;
    bool ok() const { return m_stmt != nullptr; }
    sqlite3_stmt *get() const { return m_stmt; }
    void bind(int i, const QVariant &v)
    {
        // An invalid QVariant binds NULL; this is how writeRow stores empty texts.
        if (!v.isValid()) {
            sqlite3_bind_null(m_stmt, i);
        } else if (v.typeId() == QMetaType::QString) { // an empty text stays text (sort keys)
            const QByteArray u = v.toString().toUtf8();
            sqlite3_bind_text(m_stmt, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        } else if (v.typeId() == QMetaType::QByteArray) {
            const QByteArray b = v.toByteArray();
            sqlite3_bind_blob(m_stmt, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        } else {
            // Any other type, including bool and double, is bound as its toLongLong() value.
            sqlite3_bind_int64(m_stmt, i, v.toLongLong());
        }
    }
    void bindAll(const QVariantList &binds)
    {
        // SQLite parameters count from 1, so binds[0] fills ?1.
        for (int i = 0; i < binds.size(); ++i)
            bind(i + 1, binds[i]);
    }
    int step() { return sqlite3_step(m_stmt); }
    qint64 int64(int col) const { return sqlite3_column_int64(m_stmt, col); }
    QString text(int col) const
    {
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, col));
        return p ? QString::fromUtf8(p, sqlite3_column_bytes(m_stmt, col)) : QString();
    }
    QVariant value(int col) const { return storeValue(sqlite3_column_value(m_stmt, col)); }

private:
    CStoreConnection::StatementCache *m_cache;
    QString m_sql;
    sqlite3_stmt *m_stmt = nullptr;
};

QString columnList(const CTableDef &def, const QString &prefix = QString())
{
    QStringList cols{prefix + QStringLiteral("oid")};
    for (const CColumnDef &c : def.columns)
        cols << prefix + c.column;
    return cols.join(QStringLiteral(", "));
}

// Builds the rows of one query (oid, then every column of the table). The store's own
// texts (a series' zone) repeat from row to row and share one string.
class CRowDecoder
{
public:
    // m_last keeps one slot per table column for the previous row's text, so repeated values can
    // be recognised.
    explicit CRowDecoder(const CTableDef &def) : m_def(def), m_last(def.columns.size()) {}
    CStoreRow row(const CStatement &st)
    {
        // The connection's lock is held over the whole row, so that the column values can
        // be read without taking it again for each call.
        sqlite3_mutex *lock = sqlite3_db_mutex(sqlite3_db_handle(st.get()));
        sqlite3_mutex_enter(lock);
        CStoreRow row;
        row.def = &m_def;
        row.oid = ObjectId(st.int64(0));
        row.values.reserve(m_def.columns.size());
        for (int i = 0; i < m_def.columns.size(); ++i) {
            sqlite3_value *v = sqlite3_column_value(st.get(), i + 1);
            // Only Internal columns that hold text go through the repeat check; every other value
            // is converted afresh.
            if (m_def.columns[i].kind == ColKind::Internal && sqlite3_value_type(v) == SQLITE_TEXT)
                row.values.append(repeated(v, i));
            else
                row.values.append(storeValue(v));
        }
        sqlite3_mutex_leave(lock);
        return row;
    }

private:
    QVariant repeated(sqlite3_value *v, int i)
    {
        const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(v));
        const QByteArrayView raw(p, sqlite3_value_bytes(v));
        Last &last = m_last[i];
        // A new QString is made only when the bytes differ from the previous row's; equal bytes
        // return the stored QVariant, which shares its string data.
        if (!last.value.isValid() || last.raw != raw) {
            last.raw = raw.toByteArray();
            last.value = QString::fromUtf8(raw);
        }
        return last.value;
    }

    struct Last
    {
        QByteArray raw;
        QVariant value;
    };
    const CTableDef &m_def;
    QList<Last> m_last;
};

QStringList splitNames(const QString &names)
{
    QStringList out;
    // Names are split on commas and trimmed, and empty parts are dropped: " Work, ,Home " gives
    // "Work" and "Home".
    for (const QString &part : names.split(QLatin1Char(','))) {
        const QString name = part.trimmed();
        if (!name.isEmpty())
            out << name;
    }
    return out;
}

bool looksLikeSqlite(QFile &f)
{
    if (f.size() == 0)
        return true; // an empty file holds nothing to lose
    // Any non-empty file must start with SQLite's 16-byte header text, so other files are refused
    // before SQLite opens them.
    return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

QTimeZone zoneFor(const QString &tzid)
{
    // The cache is per thread, so it needs no lock. An empty or unknown zone id falls back to the
    // system zone, and that fallback is cached under the id.
    thread_local QHash<QString, QTimeZone> cache;
    auto it = cache.find(tzid);
    if (it != cache.end())
        return *it;
    QTimeZone tz = tzid.isEmpty() ? QTimeZone::systemTimeZone() : QTimeZone(tzid.toUtf8());
    if (!tz.isValid())
        tz = QTimeZone::systemTimeZone();
    cache.insert(tzid, tz);
    return tz;
}
} // namespace

std::shared_ptr<CStoreConnection> CStoreConnection::open(const QString &path, QString *error)
{
    auto fail = [&](const QString &text) {
        if (error)
            *error = text;
        return std::shared_ptr<CStoreConnection>();
    };
    const QFileInfo info(path);
    // A path that exists but is a folder or another kind of non-file is refused.
    if (info.exists() && !info.isFile())
        return fail(QStringLiteral("%1: not a store file (left untouched)").arg(path));
    // A zero-length file is treated as new: it is built into a store just like a missing file.
    const bool exists = info.exists() && info.size() > 0;
    if (exists) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("%1: permission denied: the store cannot be read (left untouched)").arg(path));
        if (!looksLikeSqlite(f))
            return fail(QStringLiteral("%1: not a store file (left untouched)").arg(path));
    }
    // A new store is private to its user whatever the umask: its folder 0700, the file 0600
    // (SQLite gives the journal files the mode of the store file).
    if (!exists && !CPaths::ensureFolder(info.absolutePath()))
        return fail(QStringLiteral("%1: cannot create the folder (%2)").arg(info.absolutePath(), qt_error_string(errno)));
    // The file is created here, before SQLite opens it, so that it gets the private mode whatever
    // the umask is.
    if (!exists && !CPaths::ensurePrivateFile(path))
        return fail(QStringLiteral("%1: cannot create the store (%2)").arg(path, qt_error_string(errno)));

    std::shared_ptr<CStoreConnection> conn(new CStoreConnection);
    conn->m_path = path;
    const QByteArray native = QFile::encodeName(path);
    // FULLMUTEX puts SQLite in serialised mode, which lets CRowDecoder take the connection's own
    // mutex around a row.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    const int rc = sqlite3_open_v2(native.constData(), &conn->m_db, flags, nullptr);
    // When the open fails, the half-made connection is released on return, and its destructor
    // closes whatever handle SQLite left.
    if (rc != SQLITE_OK)
        return fail(QStringLiteral("%1: %2 (left untouched)")
                        .arg(path, describeFailure(conn->m_db, rc, QString::fromUtf8(sqlite3_errmsg(conn->m_db)))));
    // Another process holding the lock is waited for up to ten seconds before an operation reports
    // busy.
    sqlite3_busy_timeout(conn->m_db, 10000);
    // Extended codes let describeFailure() tell, for example, a read-only folder from a read-only
    // file.
    sqlite3_extended_result_codes(conn->m_db, 1);

    QString why;
    if (!conn->initialise(!exists, &why))
        return fail(QStringLiteral("%1: %2").arg(path, why));
    return conn;
}

CStoreConnection::CStoreConnection() : m_statements(std::make_unique<StatementCache>()) {}

CStoreConnection::~CStoreConnection()
{
    // The idle statements are finalised before the handle is closed.
    m_statements.reset();
    if (m_db)
        sqlite3_close_v2(m_db);
}

bool CStoreConnection::exec(const QString &sql)
{
    char *msg = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &msg);
    if (rc != SQLITE_OK) {
        // sqlite3_exec's own message is used when it gave one; otherwise the connection's last
        // message is used.
        m_lastError = describeFailure(m_db, sqlite3_extended_errcode(m_db), QString::fromUtf8(msg ? msg : sqlite3_errmsg(m_db)));
        sqlite3_free(msg);
        return false;
    }
    return true;
}

QString CStoreConnection::fail(const QString &what)
{
    // The error names the operation first, for example "read: store busy (database is locked)".
    m_lastError = what + QStringLiteral(": ") +
                  describeFailure(m_db, sqlite3_extended_errcode(m_db), QString::fromUtf8(sqlite3_errmsg(m_db)));
    return m_lastError;
}

// Ends the outermost transaction without letting the rollback's own complaint ("no
// transaction is active" after SQLite already undid it) hide why it failed.
void CStoreConnection::rollbackKeepingError()
{
    const QString why = m_lastError;
    exec(QStringLiteral("ROLLBACK"));
    // The error from before the rollback is kept, and the no-changes-saved note is added only
    // once: "write: disk full" becomes "write: disk full; nothing of this change was saved, the
    // store is as it was".
    m_lastError = why.isEmpty() ? m_lastError : why;
    if (!m_lastError.contains(kNothingSaved))
        m_lastError += kNothingSaved;
}

// Checks an existing file or builds the tables of a new one. A file with tables of its own
// but no store marker is refused, as is a store of a newer version.
bool CStoreConnection::initialise(bool fresh, QString *error)
{
    int tables = 0;
    {
        // This first statement is also the first real read of the file, so its failure is
        // explained by openFailure().
        CStatement st(*m_statements, m_db, QStringLiteral("SELECT count(*) FROM sqlite_master"));
        if (!st.ok() || st.step() != SQLITE_ROW) {
            *error = openFailure();
            return false;
        }
        tables = int(st.int64(0));
    }
    if (tables > 0) {
        CStatement st(*m_statements, m_db, QStringLiteral("SELECT value FROM meta WHERE key = 'magic'"));
        if (!st.ok() || st.step() != SQLITE_ROW || st.text(0) != CStoreSchema::Magic) {
            *error = QStringLiteral("not a store file (left untouched)");
            return false;
        }
        const int version = schemaVersion();
        // A user_version that cannot be read (-1) is refused along with newer versions.
        if (version < 0 || version > CStoreSchema::Version) {
            *error = QStringLiteral("store of a newer version");
            return false;
        }
    } else if (!fresh) {
        // An existing, empty database: made a store below, like a new file.
    }
    // Reads through a memory map and a page cache that holds a large store whole.
    exec(QStringLiteral("PRAGMA mmap_size=268435456"));
    exec(QStringLiteral("PRAGMA cache_size=-65536"));
    if (!exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !exec(QStringLiteral("PRAGMA synchronous=NORMAL"))) {
        *error = m_lastError + QStringLiteral(" (left untouched)");
        return false;
    }
    // An existing store is upgraded if needed and is then ready; the table building below is only
    // for empty databases.
    if (tables > 0) {
        // Later versions add columns that every read names: an old file that cannot be
        // upgraded now (read-only, busy) is refused rather than misread.
        if (!upgrade()) {
            *error = QStringLiteral("store of an older version that cannot be upgraded now (%1; left untouched)")
                         .arg(m_lastError.remove(kNothingSaved));
            return false;
        }
        return true;
    }
    // BEGIN IMMEDIATE takes the write lock before the check below, so two processes cannot both
    // build the tables.
    if (!exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        *error = m_lastError;
        return false;
    }
    // Another process may have built the store while this one waited for the lock.
    CStatement again(*m_statements, m_db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'meta'"));
    if (again.ok() && again.step() == SQLITE_ROW && again.int64(0) > 0) {
        exec(QStringLiteral("COMMIT"));
        return true;
    }
    // The tables, the magic text, the identifier high-water mark of 0 and the version are written
    // in one transaction, so a failure leaves the file empty.
    QStringList statements = CStoreSchema::createStatements();
    statements << QStringLiteral("INSERT INTO meta VALUES ('magic', '%1')").arg(CStoreSchema::Magic)
               << QStringLiteral("INSERT INTO meta VALUES ('oid_hwm', 0)")
               << QStringLiteral("PRAGMA user_version = %1").arg(CStoreSchema::Version);
    for (const QString &sql : statements) {
        if (!exec(sql)) {
            rollbackKeepingError();
            *error = m_lastError;
            return false;
        }
    }
    if (!exec(QStringLiteral("COMMIT"))) {
        *error = m_lastError;
        return false;
    }
    return true;
}

// Why the first read of an existing file failed: a folder the journal files cannot be made
// in, a file without read or write permission, or a damaged file.
QString CStoreConnection::openFailure() const
{
    const int code = sqlite3_extended_errcode(m_db);
    const QString text = QString::fromUtf8(sqlite3_errmsg(m_db));
    const QFileInfo info(m_path);
    // The folder is checked first, because WAL needs to create its files beside the store even
    // when the store file itself is writable.
    if (!QFileInfo(info.absolutePath()).isWritable())
        return QStringLiteral("read-only folder: its journal files cannot be made in %1 (%2; left untouched)")
            .arg(info.absolutePath(), text);
    if (!info.isWritable() || (code & 0xFF) == SQLITE_READONLY)
        return QStringLiteral("permission denied: the store cannot be written (%1; left untouched)").arg(text);
    if ((code & 0xFF) == SQLITE_CANTOPEN)
        return describeFailure(m_db, code, text) + QStringLiteral(" (left untouched)");
    return QStringLiteral("damaged or not a store (%1; left untouched)").arg(describeFailure(m_db, code, text));
}

int CStoreConnection::schemaVersion()
{
    CStatement ver(*m_statements, m_db, QStringLiteral("PRAGMA user_version"));
    // -1 means the version could not be read, which both callers treat as refusal.
    return ver.ok() && ver.step() == SQLITE_ROW ? int(ver.int64(0)) : -1;
}

// Brings a store of an older version to the current one in one transaction: all of it or,
// when a step fails, nothing.
bool CStoreConnection::upgrade()
{
    if (schemaVersion() >= CStoreSchema::Version)
        return true;
    if (!exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    const int from = schemaVersion(); // another process may have upgraded it meanwhile
    bool ok = from >= 0;
    // From a negative version nothing is run, and the transaction is rolled back below.
    if (ok && from < CStoreSchema::Version) {
        QStringList statements = CStoreSchema::upgradeStatements(from);
        statements << QStringLiteral("PRAGMA user_version = %1").arg(CStoreSchema::Version);
        // The && stops at the first failing statement, so later statements are not run and the
        // error stays that of the first failure.
        for (const QString &sql : std::as_const(statements))
            ok = ok && exec(sql);
    }
    if (!ok || !exec(QStringLiteral("COMMIT"))) {
        rollbackKeepingError();
        return false;
    }
    return true;
}

// The connection's lock is taken by begin() and held until the matching commit() or
// rollback(), so that no other thread reads or writes in the middle of a transaction.
bool CStoreConnection::begin()
{
    // Each nesting level locks m_mutex once more on this thread (saveRow already holds it when it
    // calls begin()); commit() or rollback() releases that level's hold.
    m_mutex.lock();
    if (m_depth > 0) {
        // Once an inner level has rolled back, no new level may start inside the same outer
        // transaction.
        if (m_failed) {
            m_mutex.unlock();
            return false;
        }
        ++m_depth;
        return true;
    }
    // Per-transaction state is reset only at the outermost begin(): the failure flag, the
    // once-per-transaction trim of the change log, and the cached category table.
    m_failed = false;
    m_trimmed = false;
    m_knownCategories.reset();
    if (!exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        m_mutex.unlock(); // nothing was opened: the caller ends nothing
        return false;
    }
    m_depth = 1;
    return true;
}

bool CStoreConnection::commit()
{
    // The guard keeps the mutex held for the rest of this call, while the unlock below drops the
    // hold taken by begin() for this level.
    const Lock lock(m_mutex);
    if (m_depth == 0)
        return false;
    m_mutex.unlock(); // the level's lock from begin()
    // An inner commit writes nothing; it only reports whether the transaction is still good.
    if (--m_depth > 0)
        return !m_failed;
    m_knownCategories.reset();
    // If any inner level rolled back, the outermost commit rolls everything back and reports
    // failure.
    if (m_failed) {
        rollbackKeepingError();
        m_failed = false;
        return false;
    }
    if (!exec(QStringLiteral("COMMIT"))) {
        rollbackKeepingError();
        return false;
    }
    // The counter of this connection's own commits.
    ++m_localCommits;
    return true;
}

void CStoreConnection::rollback()
{
    const Lock lock(m_mutex);
    if (m_depth == 0)
        return;
    m_mutex.unlock(); // the level's lock from begin()
    m_knownCategories.reset();
    // An inner rollback cannot undo only part of the work, so it marks the whole transaction as
    // failed for the outermost commit().
    if (--m_depth > 0) {
        m_failed = true;
        return;
    }
    rollbackKeepingError();
    m_failed = false;
}

QString CStoreConnection::lastError() const
{
    const Lock lock(m_mutex);
    return m_lastError;
}

std::optional<CStoreRow> CStoreConnection::readRow(const CTableDef &def, ObjectId oid)
{
    const QList<CStoreRow> rows = selectRows(def, QStringLiteral("WHERE oid = ?1"), {qlonglong(oid)}, nullptr);
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

QList<CStoreRow> CStoreConnection::selectRows(const CTableDef &def, const QString &where,
                                              const QVariantList &binds, bool *ok)
{
    const Lock lock(m_mutex);
    QList<CStoreRow> rows;
    // where is placed after the table name and may be a WHERE clause, an ORDER BY clause, or both.
    CStatement st(*m_statements, m_db, QStringLiteral("SELECT %1 FROM %2 %3").arg(columnList(def), def.table, where));
    if (!st.ok())
        return readFailed(ok);
    st.bindAll(binds);
    CRowDecoder decoder(def);
    int rc;
    while ((rc = st.step()) == SQLITE_ROW)
        rows.append(decoder.row(st));
    // A read that stops part way counts as a failure, and no rows are returned.
    if (rc != SQLITE_DONE)
        return readFailed(ok);
    if (ok)
        *ok = true;
    return rows;
}

// A read that stopped part way: no rows at all rather than some, and the reason kept.
QList<CStoreRow> CStoreConnection::readFailed(bool *ok)
{
    fail(QStringLiteral("read"));
    if (ok)
        *ok = false;
    return {};
}

namespace {
class CStatementReader : public CRowReader
{
public:
    explicit CStatementReader(sqlite3_stmt *st) : m_st(st) {}
    bool isNull(int col) const override { return sqlite3_column_type(m_st, col) == SQLITE_NULL; }
    qint64 int64(int col) const override { return sqlite3_column_int64(m_st, col); }
    QByteArray bytes(int col) const override
    {
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_st, col));
        // The bytes are not copied: they are valid only until the next step, so callers copy what
        // they keep.
        return p ? QByteArray::fromRawData(p, sqlite3_column_bytes(m_st, col)) : QByteArray();
    }
    QVariant value(int col) const override { return storeValue(sqlite3_column_value(m_st, col)); }

private:
    sqlite3_stmt *m_st;
};
} // namespace

bool CStoreConnection::scan(const QString &sql, const QVariantList &binds,
                            const std::function<void(const CRowReader &)> &onRow)
{
    const Lock lock(m_mutex);
    CStatement st(*m_statements, m_db, sql);
    if (!st.ok()) {
        fail(QStringLiteral("read"));
        return false;
    }
    st.bindAll(binds);
    const CStatementReader reader(st.get());
    int rc;
    // onRow runs with the connection locked, and the reader is valid only inside the call.
    while ((rc = st.step()) == SQLITE_ROW)
        onRow(reader);
    if (rc != SQLITE_DONE) {
        fail(QStringLiteral("read"));
        return false;
    }
    return true;
}

QList<CStoreRow> CStoreConnection::selectSome(const CTableDef &def, const QList<int> &columns,
                                              const QString &keyExpr, const QString &where,
                                              const QVariantList &binds, int limit, QList<QVariant> *keys, bool *ok)
{
    const Lock lock(m_mutex);
    QList<CStoreRow> rows;
    QStringList cols{QStringLiteral("oid"), keyExpr};
    for (int c : columns)
        cols << def.columns[c].column;
    CStatement st(*m_statements, m_db, QStringLiteral("SELECT %1 FROM %2 %3 LIMIT %4")
                            .arg(cols.join(QStringLiteral(", ")), def.table, where)
                            .arg(limit));
    if (!st.ok())
        return readFailed(ok);
    st.bindAll(binds);
    // keys must not be null. On a failed step the key list is cut back to its old length, so no
    // partial keys are left behind.
    const qsizetype keysBefore = keys->size();
    int rc;
    while ((rc = st.step()) == SQLITE_ROW) {
        CStoreRow row = newRow(def);
        row.oid = ObjectId(st.int64(0));
        keys->append(st.value(1));
        for (int i = 0; i < columns.size(); ++i)
            row.values[columns[i]] = st.value(i + 2);
        rows.append(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        keys->resize(keysBefore);
        return readFailed(ok);
    }
    if (ok)
        *ok = true;
    return rows;
}

QList<CStoreRow> CStoreConnection::appointmentsBetween(qint64 fromUtc, qint64 toUtc, bool instances, bool *ok)
{
    const Lock lock(m_mutex);
    const CTableDef &def = CStoreSchema::appointments();
    // A (0, 0) window means no bounds; any other pair is the half-open range [fromUtc, toUtc) in
    // UTC seconds.
    const bool bounded = fromUtc != 0 || toUtc != 0;
    // Without instances, a recurring series appears once, at its own start_utc.
    if (!instances)
        return selectRows(def,
                          bounded ? QStringLiteral("WHERE start_utc >= ?1 AND start_utc < ?2 ORDER BY start_utc, oid")
                                  : QStringLiteral("ORDER BY start_utc, oid"),
                          bounded ? QVariantList{fromUtc, toUtc} : QVariantList(), ok);

    // Instances by their key and single appointments by the start index, each already in
    // start order, merged here as the singles are read (cheaper than one sorted UNION over
    // whole rows). Each series row is read once and shared by its instances.
    const auto rangeOn = [bounded](const QString &column) {
        return bounded ? QStringLiteral("AND %1 >= ?1 AND %1 < ?2").arg(column) : QString();
    };
    const auto bindRange = [&](CStatement &st) {
        if (bounded) {
            st.bind(1, fromUtc);
            st.bind(2, toUtc);
        }
    };
    const QString inRange = rangeOn(QStringLiteral("start_utc"));
    std::vector<std::pair<qint64, ObjectId>> keys; // instance start, series
    keys.reserve(4096);
    {
        CStatement st(*m_statements, m_db,
                      QStringLiteral("SELECT start_utc, oid FROM instances WHERE 1 %1 ORDER BY start_utc, oid").arg(inRange));
        bindRange(st);
        // rc starts as an error, so a statement that failed to prepare also counts as a failed
        // read.
        int rc = SQLITE_ERROR;
        while (st.ok() && (rc = st.step()) == SQLITE_ROW)
            keys.emplace_back(st.int64(0), ObjectId(st.int64(1)));
        if (rc != SQLITE_DONE)
            return readFailed(ok);
    }
    QHash<ObjectId, CStoreRow> seriesRows;
    if (!keys.empty()) {
        bool read = true;
        // The rows of all series with an instance in the window are read in one query, not once
        // per instance.
        for (CStoreRow &row : selectRows(def, QStringLiteral("WHERE oid IN (SELECT oid FROM instances WHERE 1 %1)").arg(inRange),
                                         bounded ? QVariantList{fromUtc, toUtc} : QVariantList(), &read))
            seriesRows.insert(row.oid, std::move(row));
        if (!read)
            return readFailed(ok);
    }
    QList<CStoreRow> rows;
    rows.reserve(qsizetype(keys.size() + keys.size() / 2 + 64));
    auto nextKey = keys.cbegin();
    // Appends the instances that come before a single starting at `start` with `oid`.
    const auto instancesBefore = [&](qint64 start, ObjectId oid) {
        for (; nextKey != keys.cend(); ++nextKey) {
            // The instance goes first when it starts earlier, or when it starts at the same time
            // with a smaller oid; for example, an instance (100, series 7) comes before a single
            // (100, oid 9).
            if (nextKey->first > start || (nextKey->first == start && nextKey->second >= oid))
                return;
            const auto it = seriesRows.constFind(nextKey->second);
            // An instance whose series row was not read is skipped.
            if (it == seriesRows.constEnd())
                continue;
            CStoreRow row = *it;
            row.isInstance = true;
            row.instanceStart = nextKey->first;
            rows.append(std::move(row));
        }
    };
    // Singles are the rows with no rule or an empty one. The extra start_utc column comes after
    // oid and every table column, at index columns + 1.
    const QString single = QStringLiteral("SELECT %1, a.start_utc FROM appointments a WHERE ifnull(a.rrule, '') = '' %2 "
                                          "ORDER BY a.start_utc, a.oid")
                               .arg(columnList(def, QStringLiteral("a.")), rangeOn(QStringLiteral("a.start_utc")));
    const int atCol = int(def.columns.size()) + 1;
    {
        CStatement st(*m_statements, m_db, single);
        bindRange(st);
        CRowDecoder decoder(def);
        int rc = SQLITE_ERROR;
        while (st.ok() && (rc = st.step()) == SQLITE_ROW) {
            CStoreRow row = decoder.row(st);
            row.instanceStart = st.int64(atCol);
            instancesBefore(row.instanceStart, row.oid);
            rows.append(std::move(row));
        }
        if (rc != SQLITE_DONE)
            return readFailed(ok);
    }
    // Once the singles are done, every remaining stored instance is appended.
    instancesBefore(std::numeric_limits<qint64>::max(), kNoObject);
    auto before = [](const CStoreRow &a, const CStoreRow &b) {
        return a.instanceStart != b.instanceStart ? a.instanceStart < b.instanceStart : a.oid < b.oid;
    };
    // Live instances are added only for a bounded window, so an unbounded read lists the stored
    // instances alone. The stable sort then orders them among the rest by start and oid.
    if (bounded) {
        bool read = true;
        QList<CStoreRow> live = liveInstances(fromUtc, toUtc, &read);
        if (!read)
            return readFailed(ok);
        if (!live.isEmpty()) {
            rows += live;
            std::stable_sort(rows.begin(), rows.end(), before);
        }
    }
    if (ok)
        *ok = true;
    return rows;
}

// Instances of series whose stored instances end before the window (unbounded rules).
QList<CStoreRow> CStoreConnection::liveInstances(qint64 fromUtc, qint64 toUtc, bool *ok)
{
    QList<CStoreRow> out;
    const CTableDef &def = CStoreSchema::appointments();
    // Only series whose stored instances stop before the end of the window need to be expanded
    // here.
    const QList<CStoreRow> open = selectRows(def, QStringLiteral("WHERE inst_horizon IS NOT NULL AND inst_horizon < ?1"),
                                             {toUtc}, ok);
    for (const CStoreRow &s : open) {
        const QString tz = s.value(QStringLiteral("tzid")).toString();
        // Expansion starts just after the horizon, so stored instances are not listed twice.
        const qint64 from = std::max(fromUtc, s.value(QStringLiteral("inst_horizon")).toLongLong() + 1);
        const QDateTime wallStart = utcToWall(s.value(QStringLiteral("start_utc")).toLongLong(), tz);
        const QList<QDateTime> starts =
            CRecurrence::expand(s.value(QStringLiteral("rrule")).toString(), wallStart,
                                s.value(QStringLiteral("all_day")).toInt() != 0,
                                CRecurrence::parseExceptions(s.value(QStringLiteral("exdates")).toString()),
                                utcToWall(from, tz).addDays(-1), utcToWall(toUtc, tz).addDays(1), 100000);
        for (const QDateTime &wall : starts) {
            const qint64 utc = wallToUtc(wall, tz);
            if (utc < from || utc >= toUtc)
                continue;
            CStoreRow row = s;
            row.isInstance = true;
            row.instanceStart = utc;
            out.append(row);
        }
    }
    return out;
}

CStoreRow CStoreConnection::newRow(const CTableDef &def)
{
    CStoreRow row;
    row.def = &def;
    // Every column starts as an invalid QVariant, which is stored as NULL.
    row.values.resize(def.columns.size());
    return row;
}

ObjectId CStoreConnection::allocateOid()
{
    CStatement st(*m_statements, m_db, QStringLiteral("SELECT value FROM meta WHERE key = 'oid_hwm'"));
    if (!st.ok() || st.step() != SQLITE_ROW) {
        fail(QStringLiteral("write"));
        return kNoObject;
    }
    // The next identifier is the high-water mark plus one: a mark of 41 gives 42. The mark only
    // grows, so identifiers are never reused.
    const qint64 next = st.int64(0) + 1;
    if (next > kMaxOid) {
        m_lastError = QStringLiteral("the store has used up its object identifiers");
        return kNoObject;
    }
    CStatement up(*m_statements, m_db, QStringLiteral("UPDATE meta SET value = ?1 WHERE key = 'oid_hwm'"));
    up.bind(1, next);
    if (up.step() != SQLITE_DONE) {
        fail(QStringLiteral("write"));
        return kNoObject;
    }
    return ObjectId(next);
}

bool CStoreConnection::logChange(std::uint32_t dbId, ObjectId oid, int message)
{
    // Old entries go at the first change of a transaction, never the entries of the
    // transaction itself, so that watchers see every change of a large import.
    if (!m_trimmed) {
        m_trimmed = true;
        // Only the newest 10000 sequence numbers of the log are kept: with a maximum seq of 25000,
        // entries up to 15000 are deleted.
        CStatement trim(*m_statements, m_db, QStringLiteral("DELETE FROM changes WHERE seq <= (SELECT max(seq) FROM changes) - ?1"));
        trim.bind(1, 10000);
        trim.step();
    }
    CStatement st(*m_statements, m_db, QStringLiteral("INSERT INTO changes (db, oid, kind) VALUES (?1, ?2, ?3)"));
    st.bind(1, qlonglong(dbId));
    st.bind(2, qlonglong(oid));
    st.bind(3, message);
    if (st.step() == SQLITE_DONE)
        return true;
    fail(QStringLiteral("write"));
    return false;
}

bool CStoreConnection::saveRow(CStoreRow &row)
{
    const Lock lock(m_mutex);
    // The whole save is one transaction. On any failure the row's oid is set back, so a new row
    // still reads as new.
    if (!row.def || !begin())
        return false;
    const ObjectId before = row.oid;
    bool created = false;
    bool ok = true;
    const bool appt = row.def == &CStoreSchema::appointments();
    const int catIndex = row.def->indexOfColumn(QStringLiteral("categories"));
    // Category names used by the row are created first, so their numbers exist before the row
    // refers to them.
    if (catIndex >= 0 && row.def != &CStoreSchema::categories())
        ok = ensureCategories(row.values[catIndex].toString());
    // keepDetached must run before the write, because it compares against the start that is still
    // in the store.
    ok = ok && (!appt || keepDetached(row));
    ok = ok && writeRow(row, &created);
    // attachToSeries runs only for a newly created row, once it has its oid.
    ok = ok && (!appt || !created || attachToSeries(row));
    ok = ok && logChange(row.def->dbId, row.oid, created ? StoreNotify::RecordCreated : StoreNotify::RecordChanged);
    if (!ok) {
        rollback();
        row.oid = before;
        return false;
    }
    if (!commit()) {
        row.oid = before;
        return false;
    }
    return true;
}

namespace {
const QString kSeriesOid = QStringLiteral("series_oid");
const QString kOccurrence = QStringLiteral("occurrence_t");
const QString kExdates = QStringLiteral("exdates");

// Adds wall-clock starts (seconds) to a series' exceptions; false when all were there.
bool addExceptions(CStoreRow &series, const QList<qint64> &walls)
{
    QList<QDateTime> words = CRecurrence::parseExceptions(series.value(kExdates).toString());
    bool added = false;
    for (qint64 wall : walls) {
        // Wall-clock seconds are kept as a UTC QDateTime, the same form that utcToWall() gives.
        const QDateTime at = QDateTime::fromSecsSinceEpoch(wall, Qt::UTC);
        if (!words.contains(at)) {
            words.append(at);
            added = true;
        }
    }
    if (added) {
        // The list is sorted and rewritten only when something was added; the return value tells
        // callers whether the series changed.
        std::sort(words.begin(), words.end());
        series.setValue(kExdates, CRecurrence::formatExceptions(words));
    }
    return added;
}
} // namespace

// A series about to be saved: its detached occurrences move with its start, and their
// original starts stay among its exceptions, so that no occurrence shows twice.
bool CStoreConnection::keepDetached(CStoreRow &series)
{
    // New rows have nothing stored to compare with, and a detached occurrence (one that has a
    // series_oid) is not a series.
    if (series.oid == kNoObject || series.value(kSeriesOid).isValid())
        return true;
    CStatement old(*m_statements, m_db, QStringLiteral("SELECT start_utc FROM appointments WHERE oid = ?1"));
    old.bind(1, qlonglong(series.oid));
    if (!old.ok() || old.step() != SQLITE_ROW)
        return true; // a vanished row is reported by the write
    const QVariant before = old.value(0);
    const QVariant after = series.value(QStringLiteral("start_utc"));
    // When the start moves, every detached occurrence moves by the same amount: a start moved from
    // 1000 to 4600 adds 3600 to each occurrence_t.
    if (before.isValid() && after.isValid() && before.toLongLong() != after.toLongLong()) {
        CStatement move(*m_statements, m_db,
                        QStringLiteral("UPDATE appointments SET occurrence_t = occurrence_t + ?1 WHERE series_oid = ?2"));
        move.bind(1, after.toLongLong() - before.toLongLong());
        move.bind(2, qlonglong(series.oid));
        if (move.step() != SQLITE_DONE) {
            fail(QStringLiteral("write"));
            return false;
        }
    }
    QList<qint64> walls;
    CStatement st(*m_statements, m_db, QStringLiteral("SELECT occurrence_t FROM appointments WHERE series_oid = ?1"));
    st.bind(1, qlonglong(series.oid));
    int rc = SQLITE_ERROR;
    while (st.ok() && (rc = st.step()) == SQLITE_ROW)
        walls << st.int64(0);
    if (rc != SQLITE_DONE) {
        fail(QStringLiteral("write"));
        return false;
    }
    // Adding the detached occurrences' starts to the exceptions keeps the rule from producing them
    // a second time.
    addExceptions(series, walls);
    return true;
}

// A new detached occurrence (just written): its series leaves the original start out.
bool CStoreConnection::attachToSeries(const CStoreRow &detached)
{
    const QVariant seriesOid = detached.value(kSeriesOid);
    if (!seriesOid.isValid())
        return true;
    std::optional<CStoreRow> series = readRow(CStoreSchema::appointments(), ObjectId(seriesOid.toLongLong()));
    // A series that no longer exists, or that no longer has a rule, cannot take a detached
    // occurrence, so the save fails.
    if (!series || series->value(QStringLiteral("rrule")).toString().isEmpty()) {
        m_lastError = QStringLiteral("the recurring appointment of this occurrence no longer exists");
        return false;
    }
    const qint64 wall = detached.value(kOccurrence).toLongLong();
    CStatement twice(*m_statements, m_db,
                     QStringLiteral("SELECT count(*) FROM appointments WHERE series_oid = ?1 AND occurrence_t = ?2 AND oid <> ?3"));
    twice.bind(1, seriesOid);
    twice.bind(2, wall);
    twice.bind(3, qlonglong(detached.oid));
    if (!twice.ok() || twice.step() != SQLITE_ROW) {
        fail(QStringLiteral("write"));
        return false;
    }
    // Any other detached row for the same series and occurrence makes this one a duplicate, and it
    // is refused.
    if (twice.int64(0) > 0) {
        m_lastError = QStringLiteral("this occurrence has been changed already");
        return false;
    }
    // When the occurrence is already an exception, the series is not rewritten and no change is
    // logged for it.
    if (!addExceptions(*series, {wall}))
        return true;
    bool created = false;
    return writeRow(*series, &created) && logChange(StoreDbId::Appointments, series->oid, StoreNotify::RecordChanged);
}

bool CStoreConnection::writeRow(CStoreRow &row, bool *created)
{
    const CTableDef &def = *row.def;
    // A write to the categories table drops the cached category list.
    if (&def == &CStoreSchema::categories())
        m_knownCategories.reset();
    const bool appt = &def == &CStoreSchema::appointments();
    QList<QDateTime> instanceWalls;
    QString tz;
    if (appt) {
        // Materialise the instances of a recurring appointment up to a horizon.
        tz = row.value(QStringLiteral("tzid")).toString();
        // A row without a zone is given the system zone, and that zone is stored, so its wall
        // times keep their meaning later.
        if (tz.isEmpty()) {
            tz = QString::fromUtf8(QTimeZone::systemTimeZoneId());
            row.setValue(QStringLiteral("tzid"), tz);
        }
        const QString rule = row.value(QStringLiteral("rrule")).toString();
        const QVariant start = row.value(QStringLiteral("start_utc"));
        // The horizon is cleared on every write and set again only when the expansion stopped at
        // the cap. It is then the UTC start of the last stored instance, the point where
        // liveInstances() takes over.
        row.setValue(QStringLiteral("inst_horizon"), QVariant());
        if (!rule.isEmpty() && start.isValid()) {
            bool complete = true;
            instanceWalls = CRecurrence::expand(rule, utcToWall(start.toLongLong(), tz),
                                                row.value(QStringLiteral("all_day")).toInt() != 0,
                                                CRecurrence::parseExceptions(row.value(QStringLiteral("exdates")).toString()),
                                                QDateTime(), kExpansionEnd, kInstanceCap, &complete);
            if (!complete && !instanceWalls.isEmpty())
                row.setValue(QStringLiteral("inst_horizon"), wallToUtc(instanceWalls.last(), tz));
        }
    }
    *created = row.oid == kNoObject;
    if (*created) {
        row.oid = allocateOid();
        if (row.oid == kNoObject)
            return false;
    }
    QStringList cols{QStringLiteral("oid")};
    QStringList marks{QStringLiteral("?1")};
    for (int i = 0; i < def.columns.size(); ++i) {
        cols << def.columns[i].column;
        marks << QStringLiteral("?%1").arg(i + 2);
    }
    const QString sql = *created ? QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 : QStringLiteral("UPDATE %1 SET (%2) = (%3) WHERE oid = ?1");
    CStatement st(*m_statements, m_db, sql.arg(def.table, cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    if (!st.ok()) {
        fail(QStringLiteral("write"));
        return false;
    }
    st.bind(1, qlonglong(row.oid));
    for (int i = 0; i < def.columns.size(); ++i) {
        QVariant v = row.values[i];
        // An empty text is stored as NULL.
        if (v.typeId() == QMetaType::QString && v.toString().isEmpty())
            v = QVariant();
        st.bind(i + 2, v);
    }
    if (st.step() != SQLITE_DONE) {
        fail(QStringLiteral("write"));
        return false;
    }
    // An update that changed no row means the item was deleted in the meantime.
    if (!*created && sqlite3_changes(m_db) == 0) {
        m_lastError = QStringLiteral("the item no longer exists");
        return false;
    }
    if (!appt)
        return true;
    // The instances are rebuilt from scratch; an appointment without a rule ends up with none.
    CStatement del(*m_statements, m_db, QStringLiteral("DELETE FROM instances WHERE oid = ?1"));
    del.bind(1, qlonglong(row.oid));
    if (del.step() != SQLITE_DONE) {
        fail(QStringLiteral("write"));
        return false;
    }
    // INSERT OR IGNORE skips any row that would break a constraint of the instances table instead
    // of failing the save.
    CStatement ins(*m_statements, m_db, QStringLiteral("INSERT OR IGNORE INTO instances (start_utc, oid) VALUES (?1, ?2)"));
    for (const QDateTime &wall : instanceWalls) {
        // The statement is reset before each instance, because CStatement resets it only when it
        // goes out of scope.
        sqlite3_reset(ins.get());
        ins.bind(1, wallToUtc(wall, tz));
        ins.bind(2, qlonglong(row.oid));
        if (ins.step() != SQLITE_DONE) {
            fail(QStringLiteral("write"));
            return false;
        }
    }
    return true;
}

bool CStoreConnection::deleteRow(const CTableDef &def, ObjectId oid)
{
    const Lock lock(m_mutex);
    if (!begin())
        return false;
    if (&def == &CStoreSchema::categories())
        m_knownCategories.reset();
    CStatement st(*m_statements, m_db, QStringLiteral("DELETE FROM %1 WHERE oid = ?1").arg(def.table));
    st.bind(1, qlonglong(oid));
    bool ok = st.step() == SQLITE_DONE;
    if (!ok)
        fail(QStringLiteral("delete"));
    else if (sqlite3_changes(m_db) == 0)
        ok = false, m_lastError = QStringLiteral("the item no longer exists");
    // For an appointment, the detached occurrences and the stored instances go too, inside the
    // same transaction.
    if (ok && &def == &CStoreSchema::appointments())
        ok = deleteDetached(oid);
    if (ok && &def == &CStoreSchema::appointments()) {
        CStatement inst(*m_statements, m_db, QStringLiteral("DELETE FROM instances WHERE oid = ?1"));
        inst.bind(1, qlonglong(oid));
        ok = inst.step() == SQLITE_DONE;
        if (!ok)
            fail(QStringLiteral("delete"));
    }
    ok = ok && logChange(def.dbId, oid, StoreNotify::RecordDeleted);
    if (!ok) {
        rollback();
        return false;
    }
    return commit();
}

// The detached occurrences of a series go with it.
bool CStoreConnection::deleteDetached(ObjectId series)
{
    QList<ObjectId> oids;
    // The oids are collected first, so that each deleted occurrence can be logged after the bulk
    // delete.
    CStatement st(*m_statements, m_db, QStringLiteral("SELECT oid FROM appointments WHERE series_oid = ?1"));
    st.bind(1, qlonglong(series));
    int rc = SQLITE_ERROR;
    while (st.ok() && (rc = st.step()) == SQLITE_ROW)
        oids << ObjectId(st.int64(0));
    if (rc != SQLITE_DONE) {
        fail(QStringLiteral("delete"));
        return false;
    }
    if (oids.isEmpty())
        return true;
    CStatement del(*m_statements, m_db, QStringLiteral("DELETE FROM appointments WHERE series_oid = ?1"));
    del.bind(1, qlonglong(series));
    if (del.step() != SQLITE_DONE) {
        fail(QStringLiteral("delete"));
        return false;
    }
    for (ObjectId oid : std::as_const(oids))
        if (!logChange(StoreDbId::Appointments, oid, StoreNotify::RecordDeleted))
            return false;
    return true;
}

QList<CStoreConnection::Category> CStoreConnection::categories(bool *ok)
{
    const Lock lock(m_mutex);
    QList<Category> out;
    CStatement st(*m_statements, m_db, QStringLiteral("SELECT oid, name, number FROM categories ORDER BY oid"));
    int rc = SQLITE_ERROR;
    while (st.ok() && (rc = st.step()) == SQLITE_ROW)
        out.append({ObjectId(st.int64(0)), st.text(1), int(st.int64(2))});
    if (rc != SQLITE_DONE) {
        fail(QStringLiteral("read"));
        out.clear();
    }
    if (ok)
        *ok = rc == SQLITE_DONE;
    return out;
}

namespace {
// Category names compare without regard to case: this is the key they are looked up by.
QString categoryKey(const QString &name)
{
    return name.toCaseFolded();
}
} // namespace

QByteArray CStoreConnection::categoryBits(const QString &names, const QList<Category> &table) const
{
    const QStringList wanted = splitNames(names);
    // The first category of each name, looked up by key: linear in names and table.
    QHash<QString, int> numbers;
    // A hash is built only when there are several names and more than eight categories; otherwise
    // each name scans the table.
    if (wanted.size() > 1 && table.size() > 8) {
        numbers.reserve(table.size());
        // The table is walked backwards because insert() overwrites: the entry left in the hash is
        // the first in oid order.
        for (auto it = table.crbegin(); it != table.crend(); ++it) // the first of equal names wins
            if (it->number >= 0)
                numbers.insert(categoryKey(it->name), it->number);
    }
    QByteArray bits;
    for (const QString &name : wanted) {
        int number = -1;
        if (!numbers.isEmpty()) {
            number = numbers.value(categoryKey(name), -1);
        } else {
            for (const Category &c : table) {
                if (c.number >= 0 && c.name.compare(name, Qt::CaseInsensitive) == 0) {
                    number = c.number;
                    break;
                }
            }
        }
        if (number < 0)
            continue;
        // Category n sets bit n % 8 of byte n / 8: number 10 grows the array to 2 bytes and sets
        // bits[1] to 0x04.
        const int byte = number / 8;
        if (bits.size() <= byte)
            bits.resize(byte + 1, '\0');
        bits[byte] = char(bits[byte] | (1 << (number % 8)));
    }
    return bits;
}

bool CStoreConnection::ensureCategories(const QString &names)
{
    const Lock lock(m_mutex);
    const QStringList wanted = splitNames(names);
    if (wanted.isEmpty())
        return true;
    // Within a transaction no other writer can add categories: the table is read once.
    bool read = true;
    // The cached table is trusted only inside a transaction, where no other writer can change it.
    QList<Category> table = m_depth > 0 && m_knownCategories ? *m_knownCategories : categories(&read);
    // The cache is cleared while the table changes and stored again only on success, so a failure
    // part way leaves no stale cache.
    m_knownCategories.reset();
    if (!read)
        return false;
    // Known names and used numbers as sets, so that many new names cost linear time.
    QSet<QString> known;
    QSet<int> used;
    known.reserve(table.size() + wanted.size());
    used.reserve(table.size() + wanted.size());
    for (const Category &c : std::as_const(table)) {
        known.insert(categoryKey(c.name));
        used.insert(c.number);
    }
    // New categories take the lowest free numbers: with 0, 1 and 3 in use, two new names get 2 and
    // 4.
    int number = 0; // the lowest number that may be free
    for (const QString &name : wanted) {
        // Names are compared case-folded, so "work" next to an existing "Work", or a name repeated
        // in the list, adds nothing.
        if (known.contains(categoryKey(name)))
            continue;
        while (used.contains(number))
            ++number;
        const ObjectId oid = allocateOid();
        if (oid == kNoObject)
            return false;
        CStatement st(*m_statements, m_db, QStringLiteral("INSERT INTO categories (oid, name, number) VALUES (?1, ?2, ?3)"));
        st.bind(1, qlonglong(oid));
        st.bind(2, name);
        st.bind(3, number);
        if (st.step() != SQLITE_DONE) {
            fail(QStringLiteral("write"));
            return false;
        }
        if (!logChange(StoreDbId::Categories, oid, StoreNotify::RecordCreated))
            return false;
        table.append({oid, name, number});
        known.insert(categoryKey(name));
        used.insert(number);
    }
    if (m_depth > 0)
        m_knownCategories = std::move(table);
    return true;
}

qint64 CStoreConnection::lastChangeSeq()
{
    const Lock lock(m_mutex);
    CStatement st(*m_statements, m_db, QStringLiteral("SELECT ifnull(max(seq), 0) FROM changes"));
    // An empty log, or a failed read, gives 0.
    return st.ok() && st.step() == SQLITE_ROW ? st.int64(0) : 0;
}

QList<CStoreChange> CStoreConnection::changesSince(qint64 seq)
{
    const Lock lock(m_mutex);
    QList<CStoreChange> out;
    CStatement st(*m_statements, m_db, QStringLiteral("SELECT seq, db, oid, kind FROM changes WHERE seq > ?1 ORDER BY seq"));
    st.bind(1, seq);
    while (st.ok() && st.step() == SQLITE_ROW)
        out.append({st.int64(0), std::uint32_t(st.int64(1)), ObjectId(st.int64(2)), int(st.int64(3))});
    return out;
}

qint64 CStoreConnection::dataVersion()
{
    const Lock lock(m_mutex);
    CStatement st(*m_statements, m_db, QStringLiteral("PRAGMA data_version"));
    // data_version changes when another connection commits to the file; -1 means it could not be
    // read.
    return st.ok() && st.step() == SQLITE_ROW ? st.int64(0) : -1;
}

qint64 CStoreConnection::wallToUtc(const QDateTime &wall, const QString &tzid)
{
    // The wall date and time are read in the series' zone and turned into UTC seconds.
    return QDateTime(wall.date(), wall.time(), zoneFor(tzid)).toSecsSinceEpoch();
}

QDateTime CStoreConnection::utcToWall(qint64 utc, const QString &tzid)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(utc, zoneFor(tzid));
    // The zone's local date and time are relabelled as UTC: utc 0 in a zone one hour ahead gives a
    // wall value of 3600 seconds.
    return QDateTime(local.date(), local.time(), Qt::UTC);
}
