// Delivers the store's change log to the registered notification receivers. A timer on the
// thread that created the watcher polls PRAGMA data_version (which moves when any other
// connection, in this or another process, commits) and this connection's own commit count;
// when either moved, the new rows of the change log go out in order, one call per change.
#pragma once

#include "platform/store/recorddatabase.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <memory>

class CStoreConnection;

class CChangeWatcher : public QObject
{
    Q_OBJECT
public:
    // intervalMs: how often the store is looked at (changes arrive within that time).
    explicit CChangeWatcher(std::shared_ptr<CStoreConnection> connection, int intervalMs = 200);
    void addReceiver(std::uint32_t dbId, IStoreNotificationReceiver *receiver);
    void removeReceiver(std::uint32_t dbId, IStoreNotificationReceiver *receiver);
    // Looks for new changes now and delivers them; returns how many were delivered.
    int poll();

private:
    struct Entry
    {
        std::uint32_t dbId;
        IStoreNotificationReceiver *receiver;
    };
    bool isRegistered(const Entry &e) const;
    std::shared_ptr<CStoreConnection> m_connection;
    QTimer m_timer;
    QList<Entry> m_receivers;
    qint64 m_lastSeq = 0;
    qint64 m_dataVersion = -1;
    quint64 m_localCommits = 0;
};
