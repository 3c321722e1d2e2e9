// Change-log polling and delivery (see changewatcher.h).
#include "platform/sqlite/changewatcher.h"

#include "platform/sqlite/storeconnection.h"

CChangeWatcher::CChangeWatcher(std::shared_ptr<CStoreConnection> connection, int intervalMs)
    : m_connection(std::move(connection))
{
    // The baselines are taken here, so log rows written before the watcher existed are never
    // delivered.
    m_lastSeq = m_connection->lastChangeSeq();
    m_dataVersion = m_connection->dataVersion();
    m_localCommits = m_connection->localCommits();
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
}

void CChangeWatcher::addReceiver(std::uint32_t dbId, IStoreNotificationReceiver *receiver)
{
    if (!receiver)
        return;
    m_receivers.append({dbId, receiver});
    // Adding the same pair twice is not refused; that receiver then gets each change twice until
    // it is removed twice, since removeReceiver drops one entry.
    if (!m_timer.isActive())
        m_timer.start();
}

void CChangeWatcher::removeReceiver(std::uint32_t dbId, IStoreNotificationReceiver *receiver)
{
    for (int i = 0; i < m_receivers.size(); ++i) {
        if (m_receivers[i].dbId == dbId && m_receivers[i].receiver == receiver) {
            m_receivers.removeAt(i);
            break;
        }
    }
    if (m_receivers.isEmpty())
        m_timer.stop();
}

bool CChangeWatcher::isRegistered(const Entry &e) const
{
    for (const Entry &r : m_receivers)
        if (r.dbId == e.dbId && r.receiver == e.receiver)
            return true;
    return false;
}

int CChangeWatcher::poll()
{
    // The baselines are left untouched, so the commit seen in the next poll is still noticed.
    if (m_connection->inTransaction())
        return 0; // a write of this connection is under way; look again next time
    const qint64 version = m_connection->dataVersion();
    const quint64 local = m_connection->localCommits();
    if (version == m_dataVersion && local == m_localCommits)
        return 0;
    m_dataVersion = version;
    m_localCommits = local;
    int delivered = 0;
    for (const CStoreChange &change : m_connection->changesSince(m_lastSeq)) {
        // The sequence advances even for changes whose dbId has no receiver, so those changes are
        // dropped rather than kept.
        m_lastSeq = change.seq;
        const QList<Entry> receivers = m_receivers; // a receiver may unregister while called
        for (const Entry &e : receivers) {
            // The copy is taken per change. A receiver removed during an earlier call is skipped
            // through isRegistered, and one added during the pass gets the next change.
            if (e.dbId != change.dbId || !isRegistered(e))
                continue;
            e.receiver->storeNotification(change.message, change.dbId, change.oid);
            ++delivered;
        }
    }
    return delivered;
}
