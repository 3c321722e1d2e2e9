// Application object and folders of the object model (see sqlitepimapplication.h,
// sqlitepimfolder.h).
#include "platform/sqlite/sqlitepimapplication.h"

#include "platform/clock.h"
#include "platform/sqlite/infraredexchange.h"
#include "platform/sqlite/sqlitepimfolder.h"
#include "platform/sqlite/sqlitepimitem.h"
#include "platform/sqlite/sqlitepimitems.h"

CSqlitePimApplication::CSqlitePimApplication(std::shared_ptr<CStoreConnection> connection, QString inbox,
                                             QString outbox, ItemDialogsRef dialogs)
    : m_connection(std::move(connection)), m_inbox(std::move(inbox)), m_outbox(std::move(outbox)), m_dialogs(dialogs)
{
}

// Logged on only when a connection exists and reports a data version of zero or more.
bool CSqlitePimApplication::logOn()
{
    m_loggedOn = m_connection && m_connection->dataVersion() >= 0;
    return m_loggedOn;
}

void CSqlitePimApplication::logOff()
{
    m_loggedOn = false;
}

// Each known folder number gets a fresh folder sharing this connection and dialogs. The infrared
// folder is the one with a null table definition, which addItem and send use to tell it apart.
// Unknown numbers give null.
std::unique_ptr<IPimFolder> CSqlitePimApplication::defaultFolder(int folderNumber)
{
    switch (folderNumber) {
    case StoreFolder::Calendar:
        return std::make_unique<CSqlitePimFolder>(m_connection, &CStoreSchema::appointments(), m_outbox, m_dialogs);
    case StoreFolder::Contacts:
        return std::make_unique<CSqlitePimFolder>(m_connection, &CStoreSchema::contacts(), m_outbox, m_dialogs);
    case StoreFolder::Tasks:
        return std::make_unique<CSqlitePimFolder>(m_connection, &CStoreSchema::tasks(), m_outbox, m_dialogs);
    case StoreFolder::Infrared:
        return std::make_unique<CSqlitePimFolder>(m_connection, nullptr, m_outbox, m_dialogs);
    default:
        return nullptr;
    }
}

std::unique_ptr<IPimItem> CSqlitePimApplication::createItem(ItemKind kind)
{
    // Without a clock on the connection, now is invalid, and create then leaves a new
    // appointment's start unset.
    const QDateTime now = m_connection->clock ? m_connection->clock->now() : QDateTime();
    return CSqlitePimItem::create(m_connection, kind, now, m_dialogs);
}

// Looks the id up in appointments, then tasks, then contacts, and the first table holding a row
// wins. Ids of zero or below are refused without a query.
std::unique_ptr<IPimItem> CSqlitePimApplication::itemFromOid(ObjectId id)
{
    if (id <= 0)
        return nullptr;
    for (const CTableDef *def : {&CStoreSchema::appointments(), &CStoreSchema::tasks(), &CStoreSchema::contacts()}) {
        std::optional<CStoreRow> row = m_connection->readRow(*def, id);
        if (row)
            return std::make_unique<CSqlitePimItem>(m_connection, std::move(*row), m_dialogs);
    }
    return nullptr;
}

// Builds an instance of a recurring appointment. The series row is read and reused, marked as an
// instance starting at the given moment, so the item's oid is the series' oid. This happens only
// when the rule produces an occurrence at exactly that second.
std::unique_ptr<IPimItem> CSqlitePimApplication::occurrence(ObjectId series, const QDateTime &start)
{
    if (series <= 0 || !start.isValid())
        return nullptr;
    std::optional<CStoreRow> row = m_connection->readRow(CStoreSchema::appointments(), series);
    const qint64 utc = start.toSecsSinceEpoch();
    if (!row || !CSqlitePimItem::occursAt(*row, utc))
        return nullptr;
    row->isInstance = true;
    row->instanceStart = utc;
    return std::make_unique<CSqlitePimItem>(m_connection, std::move(*row), m_dialogs);
}

// Uses a fresh exchange per receive. The receipt keeps success, the item count and the first
// message, but not the file count.
CInfraredReceipt CSqlitePimApplication::receiveInfrared()
{
    CInfraredExchange exchange(m_connection, m_inbox, m_outbox);
    const CInfraredExchange::Result r = exchange.receive();
    return {r.ok, r.items, r.message};
}

CSqlitePimFolder::CSqlitePimFolder(std::shared_ptr<CStoreConnection> connection, const CTableDef *def,
                                   QString outbox, ItemDialogsRef dialogs)
    : m_connection(std::move(connection)), m_def(def), m_outbox(std::move(outbox)), m_dialogs(dialogs)
{
}

std::unique_ptr<IPimItems> CSqlitePimFolder::items()
{
    return std::make_unique<CSqlitePimItems>(m_connection, m_def, m_dialogs);
}

// Only the infrared folder accepts items, and only saved ones that have an oid. They are queued by
// id.
bool CSqlitePimFolder::addItem(IPimItem &item, ItemKind asKind)
{
    if (m_def || item.oid() == kNoObject)
        return false;
    m_beam << item.oid();
    m_beamKinds << asKind;
    return true;
}

// Every queued id is beamed even after a failure, because beam() comes before && and is never
// short-circuited. The result is false if any beam failed. The queue is cleared either way, so
// failed ids are not retried. The inbox is left empty because beaming only writes the outbox.
bool CSqlitePimFolder::send()
{
    if (m_def)
        return false;
    CInfraredExchange exchange(m_connection, QString(), m_outbox);
    bool ok = true;
    for (ObjectId id : m_beam)
        ok = exchange.beam(id) && ok;
    m_beam.clear();
    m_beamKinds.clear();
    return ok;
}
