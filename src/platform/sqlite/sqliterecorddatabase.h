// One open record database of the SQLite store: records in store order (by identifier) or
// by a sort property, read in chunks by key so that a full scan stays one pass. File-time
// values come out as QDateTime in UTC (see storeschema.h for task and contact dates).
#pragma once

#include "platform/sqlite/storeconnection.h"
#include "platform/store/recorddatabase.h"

class CChangeWatcher;

class CSqliteRecordDatabase : public IRecordDatabase
{
public:
    // sortColumn: index into def.columns, or -1 for store order.
    CSqliteRecordDatabase(std::shared_ptr<CStoreConnection> connection, const CTableDef &def, int sortColumn,
                          CChangeWatcher *watcher, IStoreNotificationReceiver *receiver);
    ~CSqliteRecordDatabase() override;

    std::uint32_t databaseId() const override { return m_def.dbId; }
    int seekToBeginning() override;
    bool seekToRecord(ObjectId id) override;
    ObjectId readRecord(const QList<PropTag> &tags, QList<CPropValue> *values) override;


private:
    bool fetchChunk(const QList<PropTag> &tags);
    // The value of one column of the current row as the record database gives it.
    CPropValue propValue(const CColumnDef &col, PropTag tag, const CRowReader &row, int index);
    QString sortExpression() const;

    std::shared_ptr<CStoreConnection> m_connection;
    const CTableDef &m_def;
    int m_sortColumn;
    CChangeWatcher *m_watcher;
    IStoreNotificationReceiver *m_receiver;

    // Position: the key of the last record handed out (none before the first).
    bool m_atStart = true;
    QVariant m_lastSortKey;
    ObjectId m_lastOid = 0;
    bool m_exhausted = false;

    // Records read ahead, with the tag list they were read for.
    QList<PropTag> m_chunkTags;
    struct Record
    {
        ObjectId oid;
        QVariant key;
        QList<CPropValue> values;
    };
    QList<Record> m_chunk;
    int m_chunkPos = 0;
    QList<CStoreConnection::Category> m_categories;
    QHash<QByteArray, QByteArray> m_bitsByNames; // category text (UTF-8) -> bit set, for this chunk
    int m_chunkSize = 16; // grows while reading on, so that a seek reads little
};
