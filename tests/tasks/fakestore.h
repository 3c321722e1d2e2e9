// A small in-memory task store for the task tests: the record-database side (with a switch
// that refuses the sorted open, and counts of opens and seeks) and the object-model side
// (items with properties, save, delete, copy, display).
#pragma once

#include "platform/store/objectmodel.h"
#include "platform/store/pimprops.h"
#include "platform/store/recorddatabase.h"

#include <QHash>
#include <QMap>
#include <QVariantMap>

struct FakeTask
{
    QString subject;
    int complete = 0;
    QDateTime due;     // invalid: the store's "no date"
    int priority = 2;  // stored value: 1 high, 2 normal, 3 low
    int reminder = 0;
    int sensitivity = 0;
    QByteArray categoryBits;
    bool recurring = false;
    bool note = false;
};

class FakeTaskStore : public IRecordDatabaseStore, public IPimApplicationFactory
{
public:
    // Record side.
    ObjectId add(const FakeTask &task);
    QMap<ObjectId, FakeTask> tasks; // identifier order = store order
    bool refuseSorted = false;
    bool failOpen = false;
    int opens = 0;
    int sortedOpens = 0;
    int seekResult = 0; // what seekToBeginning reports

    std::unique_ptr<IRecordDatabase> open(const QString &name, PropTag sortProperty,
                                          IStoreNotificationReceiver *receiver) override;

    // Object-model side.
    bool failLogOn = false;
    bool failSave = false;
    int logOns = 0;
    int logOffs = 0;
    QString displaySubject; // display(): a non-empty subject is saved as a new task
    std::unique_ptr<IPimApplication> create() override;

    ObjectId nextId = 100;
};
