// The SQLite store object (see sqlitestore.h).
#include "platform/sqlite/sqlitestore.h"

#include "platform/sqlite/changewatcher.h"
#include "platform/sqlite/sqlitepimapplication.h"
#include "platform/sqlite/sqliterecorddatabase.h"
#include "platform/sqlite/storeconnection.h"
#include "platform/store/storepaths.h"

std::unique_ptr<CSqliteStore> CSqliteStore::open(const QString &path, QString *error)
{
    // Every check and creation of the file happens in the connection; a failure leaves its message
    // in *error and returns null here too.
    std::shared_ptr<CStoreConnection> conn = CStoreConnection::open(path, error);
    if (!conn)
        return nullptr;
    return std::unique_ptr<CSqliteStore>(new CSqliteStore(std::move(conn)));
}

std::unique_ptr<CSqliteStore> CSqliteStore::openDefault(QString *error)
{
    return open(StorePaths::defaultStore(), error);
}

CSqliteStore::CSqliteStore(std::shared_ptr<CStoreConnection> connection)
    : m_connection(std::move(connection)), m_inbox(StorePaths::infraredInbox()), m_outbox(StorePaths::infraredOutbox())
{
}

CSqliteStore::~CSqliteStore() = default;

QString CSqliteStore::path() const
{
    return m_connection->path();
}

void CSqliteStore::setItemDialogs(IItemDialogs *dialogs)
{
    *m_itemDialogs = dialogs;
}

void CSqliteStore::setClock(IClock *clock)
{
    m_connection->clock = clock;
}

void CSqliteStore::setInfraredFolders(const QString &inbox, const QString &outbox)
{
    m_inbox = inbox;
    m_outbox = outbox;
}

void CSqliteStore::setNotificationInterval(int ms)
{
    m_interval = ms;
}

CChangeWatcher *CSqliteStore::watcher()
{
    // The watcher is made on first need with the interval set at that moment;
    // setNotificationInterval() has no effect on a watcher that already exists.
    if (!m_watcher)
        m_watcher = std::make_unique<CChangeWatcher>(m_connection, m_interval);
    return m_watcher.get();
}

int CSqliteStore::pollNotifications()
{
    // Until some database has been opened with a receiver there is no watcher, and nothing is
    // delivered.
    return m_watcher ? m_watcher->poll() : 0;
}

std::unique_ptr<IRecordDatabase> CSqliteStore::open(const QString &name, PropTag sortProperty,
                                                    IStoreNotificationReceiver *receiver)
{
    const CTableDef *def = CStoreSchema::byName(name);
    if (!def)
        return nullptr;
    int sortColumn = -1;
    // A sort property of 0 means store order. Otherwise the property must be a column of the
    // table, and category or blob columns cannot be sorted on.
    if (sortProperty != 0) {
        sortColumn = def->indexOfTag(sortProperty);
        if (sortColumn < 0)
            return nullptr;
        const ColKind kind = def->columns[sortColumn].kind;
        if (kind == ColKind::Categories || kind == ColKind::Blob)
            return nullptr;
    }
    // The watcher is created only for a database that is given a receiver.
    return std::make_unique<CSqliteRecordDatabase>(m_connection, *def, sortColumn, receiver ? watcher() : nullptr,
                                                   receiver);
}

std::unique_ptr<IPimApplication> CSqliteStore::create()
{
    return std::make_unique<CSqlitePimApplication>(m_connection, m_inbox, m_outbox, m_itemDialogs);
}
