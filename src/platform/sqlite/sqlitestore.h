// The device store on one SQLite file: the record databases and the object model of the
// organizer's store, both reading the same file. Open one with CSqliteStore::open(path).
// Change notifications of every record database opened with a receiver are polled on the
// thread that opened the first such database and delivered from its event loop.
#pragma once

#include "platform/store/objectmodel.h"
#include "platform/store/recorddatabase.h"

#include <QString>
#include <memory>

class CStoreConnection;
class CChangeWatcher;
class IClock;
class IItemDialogs;

class CSqliteStore : public IRecordDatabaseStore, public IPimApplicationFactory
{
public:
    // Opens the store file, creating it when missing. Returns null with a message naming the
    // file in *error when it is not a store, is damaged or cannot be opened (never overwritten).
    static std::unique_ptr<CSqliteStore> open(const QString &path, QString *error = nullptr);
    // Opens the default store ($XDG_DATA_HOME/KorvPIM/pim.db).
    static std::unique_ptr<CSqliteStore> openDefault(QString *error = nullptr);
    ~CSqliteStore() override;

    // IRecordDatabaseStore: names of StoreDb; sortProperty 0 or a tag of that database
    // (text sorts ignore case; an unknown or unsortable tag fails, so the caller falls back).
    std::unique_ptr<IRecordDatabase> open(const QString &name, PropTag sortProperty,
                                          IStoreNotificationReceiver *receiver) override;
    // IPimApplicationFactory
    std::unique_ptr<IPimApplication> create() override;

    QString path() const;
    // The dialogs behind IPimItem::display (installed by the widget layer; may be null). The
    // object model holds them: its application objects hand them to their folders and items.
    void setItemDialogs(IItemDialogs *dialogs);
    // The clock that gives new appointments their default start (may be null).
    void setClock(IClock *clock);
    // Infrared exchange folders (defaults: StorePaths::infraredInbox/Outbox).
    void setInfraredFolders(const QString &inbox, const QString &outbox);
    // How often other processes' changes are looked for (default 200 ms).
    void setNotificationInterval(int ms);
    // Delivers pending notifications now (tests and tools).
    int pollNotifications();

    std::shared_ptr<CStoreConnection> connection() const { return m_connection; }

private:
    explicit CSqliteStore(std::shared_ptr<CStoreConnection> connection);
    CChangeWatcher *watcher();

    std::shared_ptr<CStoreConnection> m_connection;
    std::unique_ptr<CChangeWatcher> m_watcher;
    // Shared with every application object, folder and item of the object model.
    std::shared_ptr<IItemDialogs *> m_itemDialogs = std::make_shared<IItemDialogs *>(nullptr);
    int m_interval = 200;
    QString m_inbox;
    QString m_outbox;
};
