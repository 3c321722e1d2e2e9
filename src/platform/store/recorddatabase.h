// The store's record databases: open one by name with a sort property, seek, and read a
// given list of properties record by record, each value flagged as found or not.
// Change notifications for every open database go to the receiver given at open.
#pragma once

#include "platform/store/storetypes.h"

#include <QList>
#include <memory>

class IStoreNotificationReceiver
{
public:
    virtual ~IStoreNotificationReceiver() = default;
    // message: StoreNotify::RecordCreated / RecordDeleted / RecordChanged. Called on the thread
    // that opened the database, from its event loop.
    virtual void storeNotification(int message, std::uint32_t databaseId, ObjectId recordId) = 0;
};

class IRecordDatabase
{
public:
    virtual ~IRecordDatabase() = default;
    virtual std::uint32_t databaseId() const = 0;
    // Moves to the first record; returns the position reached (0 on success, -1 on failure).
    virtual int seekToBeginning() = 0;
    // Moves to the record with that identifier; false when there is none.
    virtual bool seekToRecord(ObjectId id) = 0;
    // Reads the record at the position and advances. Returns its identifier, or 0 after the
    // last record. `values` receives one entry per requested tag, in the requested order.
    virtual ObjectId readRecord(const QList<PropTag> &tags, QList<CPropValue> *values) = 0;
};

class IRecordDatabaseStore
{
public:
    virtual ~IRecordDatabaseStore() = default;
    // sortProperty 0 = store order. Returns null when the database cannot be opened
    // (the caller keeps that as its invalid handle). `receiver` may be null.
    virtual std::unique_ptr<IRecordDatabase> open(const QString &name, PropTag sortProperty,
                                                  IStoreNotificationReceiver *receiver) = 0;
};
