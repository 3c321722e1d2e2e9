// CPimStoreAccess: lazily opened record databases, object-model sessions, the suppress flag.
#include "pimdata/pimstoreaccess.h"

#include "platform/ui.h"
#include "sidefiles/categorytable.h"


CPimSession::CPimSession(IPimApplicationFactory &factory) : m_app(factory.create())
{
    // Log-on is tried only when the factory gave an application; when m_loggedOn is false, app()
    // is null.
    m_loggedOn = m_app && m_app->logOn();
}

CPimSession::~CPimSession()
{
    close();
}

void CPimSession::close()
{
    // Log-off is called only when log-on had succeeded; a second close() finds m_loggedOn false
    // and does nothing more.
    if (m_loggedOn)
        m_app->logOff();
    m_loggedOn = false;
    m_app.reset();
}

std::unique_ptr<IPimItem> CPimSession::newItem(ItemKind kind)
{
    return app() ? app()->createItem(kind) : nullptr;
}

std::unique_ptr<IPimItem> CPimSession::item(ObjectId oid)
{
    return app() ? app()->itemFromOid(oid) : nullptr;
}

bool CPimSession::display(ObjectId oid, bool onEditPage)
{
    std::unique_ptr<IPimItem> stored = item(oid);
    if (!stored)
        return false;
    stored->display(onEditPage);
    return true;
}

ObjectId CPimSession::copy(ObjectId oid, bool *copyFailed)
{
    *copyFailed = false;
    std::unique_ptr<IPimItem> stored = item(oid);
    if (!stored)
        return kNoObject;
    std::unique_ptr<IPimItem> copied = stored->copy();
    *copyFailed = !copied;
    return copied ? copied->oid() : kNoObject;
}

CPimStoreAccess::CPimStoreAccess(IRecordDatabaseStore &databases, IPimApplicationFactory &objectModel,
                                 IUi &ui, IStoreNotificationReceiver *receiver)
    : m_databases(databases), m_objectModel(objectModel), m_ui(ui), m_receiver(receiver),
      m_owner(std::make_unique<QObject>()), m_ownerThread(std::this_thread::get_id())
{
}

CPimStoreAccess::~CPimStoreAccess() = default;

void CPimStoreAccess::openOnOwnerThread(const QString &name)
{
    // A null handle is stored too, so the name counts as opened and database() does not try it
    // again.
    m_opened[name] = m_databases.open(name, 0, m_receiver);
}

IRecordDatabase *CPimStoreAccess::database(const QString &name, bool *wasOpen)
{
    // Taken from m_used, not m_opened, so a database opened by openStoreDatabases() still reads as
    // not used before.
    if (wasOpen)
        *wasOpen = m_used.contains(name);
    m_used.insert(name);
    if (m_opened.count(name) == 0) {
        // Notifications come to the thread that opened the database: always the owner's.
        if (std::this_thread::get_id() == m_ownerThread)
            openOnOwnerThread(name);
        else
            QMetaObject::invokeMethod(m_owner.get(), [this, name] { openOnOwnerThread(name); },
                                      Qt::BlockingQueuedConnection);
    }
    return m_opened.at(name).get();
}

void CPimStoreAccess::openStoreDatabases()
{
    Q_ASSERT(std::this_thread::get_id() == m_ownerThread);
    // Names already in m_opened, failed ones included, are skipped.
    for (const QString &name : {StoreDb::Appointments, StoreDb::Tasks, StoreDb::Contacts, StoreDb::Categories}) {
        if (m_opened.count(name) == 0)
            openOnOwnerThread(name);
    }
}

std::uint32_t CPimStoreAccess::databaseId(const QString &name) const
{
    const auto it = m_opened.find(name);
    // 0 both for a name never opened and for one whose open failed.
    return it != m_opened.end() && it->second ? it->second->databaseId() : 0;
}

void CPimStoreAccess::readCategoryDatabase(CCategoryTable *table)
{
    bool wasOpen = false;
    IRecordDatabase *db = database(StoreDb::Categories, &wasOpen);
    // The reader's messages go through message(), so when it runs on the loader thread they are
    // posted to the owner thread.
    table->readDatabase(db, wasOpen, [this](const QString &text) { message(text); });
}

void CPimStoreAccess::message(const QString &text)
{
    if (std::this_thread::get_id() == m_ownerThread)
        m_ui.message(text);
    else
        QMetaObject::invokeMethod(m_owner.get(), [this, text] { m_ui.message(text); }, Qt::QueuedConnection);
}

bool CPimStoreAccess::takeSuppress()
{
    // Reading and clearing together make one suppress cancel exactly one notification.
    const bool was = m_suppress;
    m_suppress = false;
    return was;
}
