// Record-database reads over the SQLite store (see sqliterecorddatabase.h).
#include "platform/sqlite/sqliterecorddatabase.h"

#include "platform/sqlite/changewatcher.h"
#include "platform/store/pimprops.h"

namespace {
// The largest number of rows a single fetch asks for; chunks grow towards this cap.
constexpr int kChunk = 1024;

QDateTime fileTime(qint64 secs) { return QDateTime::fromSecsSinceEpoch(secs, Qt::UTC); }
} // namespace

CSqliteRecordDatabase::CSqliteRecordDatabase(std::shared_ptr<CStoreConnection> connection, const CTableDef &def,
                                             int sortColumn, CChangeWatcher *watcher,
                                             IStoreNotificationReceiver *receiver)
    : m_connection(std::move(connection)), m_def(def), m_sortColumn(sortColumn), m_watcher(watcher),
      m_receiver(receiver)
{
    // The database registers for changes only when it has both a watcher and a receiver, and the
    // destructor removes exactly this registration.
    if (m_watcher && m_receiver)
        m_watcher->addReceiver(m_def.dbId, m_receiver);
}

CSqliteRecordDatabase::~CSqliteRecordDatabase()
{
    if (m_watcher && m_receiver)
        m_watcher->removeReceiver(m_def.dbId, m_receiver);
}

int CSqliteRecordDatabase::seekToBeginning()
{
    // Resetting the position also drops the read-ahead, so the next readRecord() fetches afresh;
    // the chunk size goes back to 16 because a fresh scan may stop early.
    m_atStart = true;
    m_exhausted = false;
    m_lastSortKey = QVariant();
    m_lastOid = 0;
    m_chunk.clear();
    m_chunkPos = 0;
    m_chunkSize = 16;
    return 0;
}

bool CSqliteRecordDatabase::seekToRecord(ObjectId id)
{
    QList<QVariant> keys;
    // Reading the record's sort key here lets the keyed range in fetchChunk() start exactly at
    // this record.
    const QList<CStoreRow> rows = m_connection->selectSome(m_def, {}, sortExpression(), QStringLiteral("WHERE oid = ?1"),
                                                           {qlonglong(id)}, 1, &keys);
    if (rows.isEmpty())
        return false;
    seekToBeginning();
    m_atStart = false;
    m_lastSortKey = keys.first();
    // The range is strict on (key, oid), so a position one below id at the same key makes the
    // record itself the first one returned.
    m_lastOid = id - 1; // the next read returns this record
    return true;
}

QString CSqliteRecordDatabase::sortExpression() const
{
    if (m_sortColumn < 0)
        return QStringLiteral("oid");
    const CColumnDef &c = m_def.columns[m_sortColumn];
    // NULLs sort as an empty text or as 0, and text sorts ignore case; seekToRecord() and
    // fetchChunk() must use this same expression for their ranges to line up.
    if (c.kind == ColKind::Text)
        return QStringLiteral("ifnull(%1, '') COLLATE NOCASE").arg(c.column);
    return QStringLiteral("ifnull(%1, 0)").arg(c.column);
}

bool CSqliteRecordDatabase::fetchChunk(const QList<PropTag> &tags)
{
    // oid, sort key, then one column per requested tag that the table has.
    const QString key = sortExpression();
    QStringList select{QStringLiteral("oid"), key};
    QList<int> columnOfTag; // index into m_def.columns, -1 when the table lacks the tag
    for (PropTag tag : tags) {
        const int c = m_def.indexOfTag(tag);
        columnOfTag << c;
        if (c >= 0)
            select << m_def.columns[c].column;
    }
    QString where;
    QVariantList binds;
    if (m_sortColumn < 0) {
        where = QStringLiteral("WHERE oid > ?1 ORDER BY oid");
        // In store order the position is the oid alone; before the first read, 0 comes before
        // every oid.
        binds << qlonglong(m_atStart ? 0 : m_lastOid);
    } else if (m_atStart) {
        where = QStringLiteral("ORDER BY %1, oid").arg(key);
    } else {
        // A range on the key alone lets an index on (key, oid) seek to the position (a
        // row-value range over an expression is only filtered); the row value narrows it.
        where = QStringLiteral("WHERE %1 >= ?1 AND (%1, oid) > (?1, ?2) ORDER BY %1, oid").arg(key);
        binds << m_lastSortKey << qlonglong(m_lastOid);
    }
    // The category table is reread for each chunk and the name-to-bits cache is emptied, so a
    // chunk never mixes two versions of the table.
    m_categories = m_connection->categories();
    m_bitsByNames.clear();
    m_chunk.clear();
    m_chunkPos = 0;
    m_chunkTags = tags;
    const QString sql = QStringLiteral("SELECT %1 FROM %2 %3 LIMIT %4")
                            .arg(select.join(QStringLiteral(", ")), m_def.table, where)
                            .arg(m_chunkSize);
    m_connection->scan(sql, binds, [&](const CRowReader &row) {
        // Column 0 is the oid and column 1 the sort key; the values of the requested tags start at
        // column 2, and only tags the table has use up a column.
        Record r{ObjectId(row.int64(0)), row.value(1), {}};
        r.values.reserve(tags.size());
        int index = 2;
        for (int t = 0; t < tags.size(); ++t) {
            if (columnOfTag[t] < 0) {
                // A tag the table lacks still gets an entry, marked not found, so values line up
                // one to one with tags.
                CPropValue v;
                v.tag = tags[t];
                r.values.append(v);
                continue;
            }
            r.values.append(propValue(m_def.columns[columnOfTag[t]], tags[t], row, index++));
        }
        m_chunk.append(std::move(r));
    });
    // Each fetch makes the next one larger: 16, 64, 256, then 1024 from then on.
    m_chunkSize = std::min(kChunk, m_chunkSize * 4);
    return !m_chunk.isEmpty();
}

ObjectId CSqliteRecordDatabase::readRecord(const QList<PropTag> &tags, QList<CPropValue> *values)
{
    if (values)
        values->clear();
    // A new tag list throws away the rows read ahead, because they hold values for the old tags.
    if (tags != m_chunkTags || m_chunkPos >= m_chunk.size()) {
        if (!fetchChunk(tags))
            return 0;
    }
    Record &r = m_chunk[m_chunkPos++];
    // The position moves to the record just handed out, so the next fetch continues after it.
    m_lastSortKey = r.key;
    m_lastOid = r.oid;
    m_atStart = false;
    if (values)
        *values = std::move(r.values);
    return r.oid;
}

CPropValue CSqliteRecordDatabase::propValue(const CColumnDef &col, PropTag tag, const CRowReader &row, int index)
{
    CPropValue v;
    v.tag = tag;
    const bool isNull = row.isNull(index);
    switch (col.kind) {
    case ColKind::Text:
        if (!isNull) {
            // An empty text counts as not found, the same as NULL.
            v.text = QString::fromUtf8(row.bytes(index));
            v.found = !v.text.isEmpty();
        }
        break;
    case ColKind::Int:
    case ColKind::Bool:
        // Integers are cut to 32 bits.
        v.number = std::int32_t(row.int64(index));
        v.found = !isNull;
        break;
    case ColKind::AllDay:
        // This column is always reported as found: any nonzero value gives 1, while 0 or NULL
        // gives 2.
        v.number = row.int64(index) != 0 ? 1 : 2;
        v.found = true;
        break;
    case ColKind::UtcTime:
    case ColKind::WallTime:
        if (!isNull) {
            v.fileTime = fileTime(row.int64(index));
            v.found = true;
        } else if (col.column == QLatin1String("due_t")) {
            v.fileTime = QDateTime(PimProp::NoDate, QTime(0, 0), Qt::UTC);
            v.found = true;
        }
        break;
    case ColKind::Importance:
        if (!isNull) {
            const qint64 imp = row.int64(index);
            // The stored importance maps to three levels: 2 or more gives 1, 0 or less gives 3,
            // and 1 gives 2.
            v.number = imp >= 2 ? 1 : imp <= 0 ? 3 : 2;
            v.found = true;
        }
        break;
    case ColKind::Categories: {
        const QByteArray names = row.bytes(index);
        if (names.isEmpty())
            break;
        auto it = m_bitsByNames.constFind(names);
        if (it == m_bitsByNames.constEnd())
            it = m_bitsByNames.insert(QByteArray(names.constData(), names.size()),
                                      m_connection->categoryBits(QString::fromUtf8(names), m_categories));
        v.blob = *it;
        v.found = !v.blob.isEmpty();
        break;
    }
    case ColKind::Blob: {
        const QByteArray raw = row.bytes(index);
        // A deep copy of the bytes, for the same reason: the raw data is valid only for the
        // current row.
        v.blob = QByteArray(raw.constData(), raw.size());
        v.found = !v.blob.isEmpty();
        break;
    }
    case ColKind::Internal:
        break;
    }
    return v;
}
