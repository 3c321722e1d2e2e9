// FakeStore: an in-memory store behind both store interfaces, shared by the tests. Appointments
// carry local start times; the record database reports them as UTC file times. Restrictions
// are understood in the ISO date form the tests install ("yyyy-MM-dd"). Tasks have a record
// database of their own (with a switch that refuses the sorted open and counts of opens) and
// items with properties, save, delete, copy and display.
#pragma once

#include "platform/store/objectmodel.h"
#include "platform/store/pimprops.h"
#include "platform/store/recorddatabase.h"
#include "platform/scriptedui.h"

#include <QList>
#include <QMap>
#include <QVariantMap>
#include <thread>
#include <QStringList>
#include <atomic>
#include <memory>

struct FakeAppt
{
    ObjectId oid = 0;
    QString subject;
    QString location;
    QDateTime start; // local
    int duration = 60;
    bool allDay = false;
    QString categories;  // object model: "A, B"
    QByteArray catBits;  // database: bit set over category numbers
    QString body;
    int sensitivity = 0;
    int busy = 2;
    bool recurring = false;
};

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

struct FakeCategory
{
    ObjectId oid = 0;
    QString name;
    int number = 0;
};

class FakeStore : public IRecordDatabaseStore, public IPimApplicationFactory
{
public:
    // The object model answers with these in this order (duplicates allowed, as a store that
    // expands recurrences may return them).
    QList<FakeAppt> appts;
    QList<FakeCategory> categories;
    QStringList failOpen;          // database names whose open fails
    int opens = 0;                 // every open, failed ones included
    bool failCreate = false;       // object model cannot be created
    int seekResult = 0;            // what seekToBeginning reports
    QStringList restrictions;      // every restriction text asked for
    QStringList opened;            // every database open, in order
    int creates = 0;
    int receives = 0;
    CInfraredReceipt receipt;      // what each infrared receive brings
    QList<ObjectId> beamed;
    int sends = 0;
    QList<ObjectId> displayed;     // items shown in the store's dialog
    QList<bool> displayedOnEditPage;
    bool cancelDisplay = false;    // the appointment dialog is left with Cancel
    QString subjectAfterAdd = QStringLiteral("New one"); // what the "user" types for a new item
    std::atomic<int> readsOffThread{0};
    IStoreNotificationReceiver *receiver = nullptr;
    ObjectId nextOid = 1000;
    std::thread::id home = std::this_thread::get_id();

    std::unique_ptr<IRecordDatabase> open(const QString &name, PropTag sortProperty,
                                          IStoreNotificationReceiver *receiver) override;
    std::unique_ptr<IPimApplication> create() override;

    int indexOf(ObjectId oid) const;

    // Tasks: identifier order = store order.
    ObjectId add(const FakeTask &task);
    QMap<ObjectId, FakeTask> tasks;
    bool refuseSorted = false; // the tasks' sorted open fails
    int sortedOpens = 0;
    bool failLogOn = false;
    bool failSave = false;     // tasks are not saved
    int logOns = 0;
    int logOffs = 0;
    QString displaySubject;    // a task's display(): a non-empty subject is saved
    ObjectId nextId = 100;     // the next task's identifier
    void notify(int message, std::uint32_t dbId, ObjectId oid = 0);
};
