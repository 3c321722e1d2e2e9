// CPimNotifications: merging store change notifications into one round of reloads.
#include "pimdata/pimnotifications.h"

#include "pimdata/pimstoreaccess.h"
#include "platform/ui.h"

#include <QThread>

CPimNotifications::CPimNotifications(CPimStoreAccess &access, std::function<int()> currentArea, QObject *parent)
    : QObject(parent), m_access(access), m_currentArea(std::move(currentArea))
{
    // A zero-interval single shot fires only when the event loop next runs, so notifications that
    // arrive together end in one processPending() call.
    m_merge.setSingleShot(true);
    m_merge.setInterval(0);
    connect(&m_merge, &QTimer::timeout, this, &CPimNotifications::processPending);
}

void CPimNotifications::storeNotification(int message, std::uint32_t databaseId, ObjectId)
{
    // From another thread the call is posted to this object's thread with the record identifier
    // dropped, since the handling never uses it.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, message, databaseId] { storeNotification(message, databaseId, kNoObject); },
                                  Qt::QueuedConnection);
        return;
    }
    // Messages other than the three record ones are ignored.
    if (message != StoreNotify::RecordCreated && message != StoreNotify::RecordDeleted
        && message != StoreNotify::RecordChanged)
        return;
    // Duplicates are kept here; collect() merges them into one action each.
    m_pending.append({message, databaseId});
    schedule();
}

void CPimNotifications::setHeld(bool held)
{
    m_held = held;
    // On release this starts the timer for what piled up while held; while held, schedule() does
    // nothing.
    schedule();
}

void CPimNotifications::schedule()
{
    // The timer is started only when it is not already running, so a burst gives one timeout.
    if (!m_held && !m_pending.isEmpty() && !m_merge.isActive())
        m_merge.start();
}

void CPimNotifications::collect(const CPending &n, QList<Action> *actions, QList<int> *scopes) const
{
    auto add = [actions](Action a) {
        if (!actions->contains(a))
            actions->append(a);
    };
    auto show = [scopes](int scope) {
        if (!scopes->contains(scope))
            scopes->append(scope);
    };
    const std::uint32_t db = n.databaseId;
    // 0 is what databaseId() gives for a database that is not open; such a notification adds
    // nothing.
    if (db == 0)
        return;
    if (db == m_access.databaseId(StoreDb::Appointments)) {
        add(Action::Appointments);
        show(RefreshScope::Schedule);
    } else if (db == m_access.databaseId(StoreDb::Tasks)) {
        add(Action::Tasks);
        show(RefreshScope::Tasks);
    } else if (db == m_access.databaseId(StoreDb::Contacts)) {
        add(Action::Contacts);
        show(RefreshScope::Contacts);
    } else if (db == m_access.databaseId(StoreDb::Categories)) {
        // Example: a changed category while the schedule is on show adds the contacts, tasks and
        // appointment reloads and the Schedule refresh, then the category reload and the All
        // refresh; a created or deleted category adds only the last two.
        if (n.message == StoreNotify::RecordChanged) {
            // A renamed or recoloured category touches the items of the area on show.
            switch (m_currentArea()) {
            case 2:
                add(Action::Contacts);
                break;
            case 1:
                add(Action::Tasks);
                break;
            case 0:
                add(Action::Contacts);
                add(Action::Tasks);
                add(Action::Appointments);
                show(RefreshScope::Schedule);
                break;
            default:
                break;
            }
        }
        add(Action::Categories);
        show(RefreshScope::All);
    }
}

void CPimNotifications::processPending()
{
    // While held the pending list stays as it is; setHeld(false) starts the timer again.
    if (m_held)
        return;
    // The list is emptied before any signal goes out, so notifications caused by the handlers
    // start a new round.
    const QList<CPending> pending = std::exchange(m_pending, {});
    QList<Action> actions;
    QList<int> scopes;
    bool created = false;
    for (const CPending &n : pending) {
        // One flag cancels one notification, the first of the round, before its database is looked
        // at.
        if (m_access.takeSuppress())
            continue; // the echo of the program's own change
        created = created || n.message == StoreNotify::RecordCreated;
        collect(n, &actions, &scopes);
    }
    // When nothing matched, no cursor change and no signal happen.
    if (actions.isEmpty())
        return;
    if (created)
        m_access.ui().setWaitCursor(true);
    // Each reload goes out once, in the order first asked for, and all of them before any refresh.
    for (Action a : std::as_const(actions)) {
        switch (a) {
        case Action::Appointments:
            emit reloadAppointments();
            break;
        case Action::Tasks:
            emit reloadTasks();
            break;
        case Action::Contacts:
            emit reloadContacts();
            break;
        case Action::Categories:
            emit reloadCategories();
            break;
        }
    }
    // All covers every scope, so the others are dropped: Schedule plus All gives a single
    // refresh(All).
    if (scopes.contains(RefreshScope::All))
        scopes = {RefreshScope::All};
    for (int scope : std::as_const(scopes))
        emit refresh(scope);
    if (created)
        m_access.ui().setWaitCursor(false);
}
