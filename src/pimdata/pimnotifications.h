// CPimNotifications: the store's change notifications (StoreNotify: a record created, deleted
// or changed, each with a database identifier) turned into reload and refresh requests.
// Notifications that arrive together are merged on a zero-time timer: each reload and each
// refresh then runs once however many notifications asked for it. The suppress flag of the
// store access swallows one notification (the echo of the program's own change). While held
// (the loader is running) notifications wait and are handled after release.
#pragma once

#include "platform/store/recorddatabase.h"
#include "settings/refreshscope.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <functional>

class CPimStoreAccess;

class CPimNotifications : public QObject, public IStoreNotificationReceiver
{
    Q_OBJECT
public:
    // `currentArea` gives the view's area (0 schedule, 1 tasks, 2 contacts, ...).
    CPimNotifications(CPimStoreAccess &access, std::function<int()> currentArea, QObject *parent = nullptr);

    // From the store (any thread; handled on this object's thread).
    void storeNotification(int message, std::uint32_t databaseId, ObjectId recordId) override;

    // Holds notifications back (while the loader fills the lists); release handles them.
    void setHeld(bool held);
    bool held() const { return m_held; }
    // Handles what is pending now (the timer does this by itself).
    void processPending();
    int pendingCount() const { return int(m_pending.size()); }

signals:
    void reloadAppointments(); // with force
    void reloadTasks();
    void reloadContacts();
    void reloadCategories();
    void refresh(int scope); // RefreshScope

private:
    struct CPending
    {
        int message;
        std::uint32_t databaseId;
    };
    enum class Action { Appointments, Tasks, Contacts, Categories };
    void collect(const CPending &n, QList<Action> *actions, QList<int> *scopes) const;
    void schedule();

    CPimStoreAccess &m_access;
    std::function<int()> m_currentArea;
    QList<CPending> m_pending;
    QTimer m_merge;
    bool m_held = false;
};
