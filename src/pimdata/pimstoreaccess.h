// CPimStoreAccess: the organizer's way into the store, shared by every reader and command.
// Record databases are opened on first use (with notifications to the receiver) and kept; a
// failed open is kept as the invalid handle and never retried. Object-model work goes through
// a short session (create, log on, act, log off). Also holds the suppress-next-notification
// flag. Lives on the user-interface thread; the loader
// thread may read through it (opens and messages are carried over to the owner thread).
#pragma once

#include "platform/store/objectmodel.h"
#include "platform/store/recorddatabase.h"

#include <map>
#include <QObject>
#include <QSet>
#include <QPointer>
#include <memory>
#include <thread>

class IUi;
class CCategoryTable;

// An object-model connection for one operation: created and logged on, logged off and
// released when it goes out of scope. `app()` is null when creation or log-on failed.
class CPimSession
{
public:
    explicit CPimSession(IPimApplicationFactory &factory);
    ~CPimSession();
    CPimSession(const CPimSession &) = delete;
    CPimSession &operator=(const CPimSession &) = delete;
    IPimApplication *app() const { return m_loggedOn ? m_app.get() : nullptr; }
    explicit operator bool() const { return app() != nullptr; }
    // Logs off and releases now (before the destructor would).
    void close();
    // A new item of that kind, or the stored item with that identifier; null when the session
    // is not logged on or the store has none.
    std::unique_ptr<IPimItem> newItem(ItemKind kind);
    std::unique_ptr<IPimItem> item(ObjectId oid);
    // Opens the store's own dialog on the stored item; false when there is none.
    bool display(ObjectId oid, bool onEditPage);
    // A saved copy of the stored item: its identifier, or kNoObject when there is no such item
    // or the store refused the copy (`copyFailed` tells the second).
    ObjectId copy(ObjectId oid, bool *copyFailed);

private:
    std::unique_ptr<IPimApplication> m_app;
    bool m_loggedOn = false;
};

class CPimStoreAccess
{
public:
    CPimStoreAccess(IRecordDatabaseStore &databases, IPimApplicationFactory &objectModel, IUi &ui,
                    IStoreNotificationReceiver *receiver = nullptr);
    ~CPimStoreAccess();

    // The database of that name: opened on the first call, kept afterwards. `wasOpen` tells
    // whether an open had been attempted before this call (the readers then seek to the start).
    // Null when the database could not be opened (now or earlier).
    IRecordDatabase *database(const QString &name, bool *wasOpen = nullptr);
    // Opens the four store databases now, on this (the owner) thread, without counting as a
    // use: call it before starting the loader, so that the loader never waits for the owner
    // thread to open one (the data-ready wait would stall it).
    void openStoreDatabases();
    // The identifier of an opened database; 0 when it is not open.
    std::uint32_t databaseId(const QString &name) const;
    // Reads "\Categories Database" into the table (opening it when needed).
    void readCategoryDatabase(CCategoryTable *table);

    // The receiver of change notifications for the databases opened from now on.
    void setNotificationReceiver(IStoreNotificationReceiver *receiver) { m_receiver = receiver; }

    IPimApplicationFactory &objectModel() { return m_objectModel; }
    IUi &ui() { return m_ui; }
    // A message box; from another thread it is shown by the owner thread (not waited for).
    void message(const QString &text);

    // Set just before the program changes the store itself, so that the echo is ignored once.
    void suppressNextNotification() { m_suppress = true; }
    // Returns the flag and clears it.
    bool takeSuppress();
    bool suppressSet() const { return m_suppress; }

private:
    void openOnOwnerThread(const QString &name);

    IRecordDatabaseStore &m_databases;
    IPimApplicationFactory &m_objectModel;
    IUi &m_ui;
    IStoreNotificationReceiver *m_receiver;
    std::unique_ptr<QObject> m_owner; // lives on the constructing thread
    std::thread::id m_ownerThread;
    std::map<QString, std::unique_ptr<IRecordDatabase>> m_opened; // null: the invalid handle
    QSet<QString> m_used; // databases a reader has asked for
    bool m_suppress = false;
};
