// CTaskCommands: object-model writes of tasks and the view's follow-up after each.
#include "pimdata/taskcommands.h"

#include "pimdata/pimstoreaccess.h"
#include "pimdata/taskcommandhost.h"
#include "platform/store/objectmodel.h"
#include "platform/store/pimprops.h"
#include "platform/ui.h"
#include "settings/sortorder.h"

namespace {
constexpr int kOffsetDays[] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 14, 21, 30};
} // namespace

// Linear search by object identifier: the first match wins, and -1 means the task is not in the
// array.
int CTaskCommands::indexOf(const QList<CTaskItem> &tasks, ObjectId id)
{
    for (int i = 0; i < tasks.size(); ++i) {
        if (tasks[i].oid == id)
            return i;
    }
    return -1;
}

// Removes only the first element with that identifier; when none matches it returns false and
// leaves the array as it was.
bool CTaskCommands::removeFromArray(QList<CTaskItem> *tasks, ObjectId id)
{
    const int i = indexOf(*tasks, id);
    if (i < 0)
        return false;
    tasks->removeAt(i);
    return true;
}

// Shared body of both createTask overloads. The inner block bounds the session's lifetime, so the
// store write is finished before the view reloads from the store.
ObjectId CTaskCommands::writeNewTask(const QString &subject, const std::optional<QDateTime> &due,
                                     int priority)
{
    ObjectId id = kNoObject;
    {
        CPimSession session(m_factory);
        std::unique_ptr<IPimItem> item = session.newItem(ItemKind::Task);
        // A session that could not create the item ends the command here, before any reload,
        // journal entry or redraw.
        if (!item)
            return kNoObject;
        item->setProperty(PimProp::Subject, subject);
        if (due) {
            // The time is rebuilt from hour, minute and second only, so milliseconds are dropped:
            // 09:30:15.750 is written as 09:30:15.
            const QDateTime at(due->date(), QTime(due->time().hour(), due->time().minute(),
                                                  due->time().second()));
            item->setProperty(PimProp::DueDate, at);
        }
        // A priority outside 0-2 (Low to High) is not written at all, so the item keeps whatever
        // importance it was created with.
        if (priority >= CTaskItem::Low && priority <= CTaskItem::High)
            item->setProperty(PimProp::Importance, priority);
        // On a refused save, id stays kNoObject and the user sees kNotSaved; the reload and redraw
        // below still run.
        if (item->save())
            id = item->oid();
        else
            m_ui.message(kNotSaved);
    }
    // Reload comes before rebuild so the view is built from the fresh array; refresh then repaints
    // it.
    m_host.reloadTasks();
    m_host.journalItemCreated(id);
    m_host.rebuildTaskView();
    m_host.refreshTaskView();
    return id;
}

ObjectId CTaskCommands::createTask(const QString &subject, int priority)
{
    return writeNewTask(subject, std::nullopt, priority);
}

ObjectId CTaskCommands::createTask(const QString &subject, const QDateTime &due, int priority)
{
    return writeNewTask(subject, due, priority);
}

ObjectId CTaskCommands::newTask()
{
    ObjectId id = kNoObject;
    {
        CPimSession session(m_factory);
        std::unique_ptr<IPimItem> item = session.newItem(ItemKind::Task);
        if (!item)
            return kNoObject;
        // The identifier is read only after display(true) returns; the header documents it as -1
        // when the dialog was not saved.
        item->display(true);
        id = item->oid();
    }
    m_host.reloadTasks();
    // Categories are reloaded as well as tasks, the same follow-up that viewTask gives after the
    // dialog.
    m_host.reloadCategories();
    // Only a saved task sends an echo; flagging a cancelled dialog would swallow the next
    // change made by another program.
    if (id != kNoObject) {
        m_host.journalItemCreated(id);
        m_host.setSuppressNextNotification();
    }
    m_host.rebuildTaskView();
    m_host.refreshTaskView();
    return id;
}

void CTaskCommands::viewTask(ObjectId id, bool onEditPage)
{
    // Negative identifiers are never shown. When the session cannot display the task, the command
    // ends before any reload or journal entry.
    if (id < 0)
        return;
    if (!CPimSession(m_factory).display(id, onEditPage))
        return;
    m_host.reloadCategories();
    m_host.journalItemViewed(id);
    m_host.refreshTaskView();
}

ObjectId CTaskCommands::copyTask(ObjectId id)
{
    if (id < 0)
        return kNoObject;
    // The failure flag and the returned identifier are checked separately: a failure tells the
    // user, and only a real copy identifier goes on to the follow-up.
    bool copyFailed = false;
    const ObjectId copyId = CPimSession(m_factory).copy(id, &copyFailed);
    if (copyFailed)
        m_ui.message(kNotCopied);
    if (copyId == kNoObject)
        return kNoObject;
    // The suppress flag is set before the reload, so the store's echo of this copy is ignored once
    // instead of causing a second reload.
    m_host.setSuppressNextNotification();
    m_host.reloadTasks();
    m_host.journalItemCreated(copyId);
    m_host.rebuildTaskView();
    m_host.refreshTaskView();
    return copyId;
}

bool CTaskCommands::beamTask(ObjectId id)
{
    if (id < 0)
        return false;
    CPimSession session(m_factory);
    if (!session)
        return false;
    std::unique_ptr<IPimItem> item = session.app()->itemFromOid(id);
    std::unique_ptr<IPimFolder> infrared = session.app()->defaultFolder(StoreFolder::Infrared);
    // Sending happens only for an item that exists, is a task and was accepted by the infrared
    // folder; any missing piece returns false without a message.
    if (!item || item->kind() != ItemKind::Task || !infrared || !infrared->addItem(*item, ItemKind::Task))
        return false;
    return infrared->send();
}

bool CTaskCommands::removeTask(ObjectId id)
{
    if (id < 0)
        return false;
    CPimSession session(m_factory);
    if (!session)
        return false;
    // The subject for the question comes from the array; a task that is not loaded is asked about
    // with an empty name.
    const int index = indexOf(m_host.taskArray(), id);
    const QString subject = index >= 0 ? m_host.taskArray()[index].subject : QString();
    if (!m_ui.askYesNo(QStringLiteral("Are you sure you would like to delete '%1'?").arg(subject)))
        return false;
    // A task the store cannot find or delete stays in the view: showing it gone would hide
    // that it still exists.
    std::unique_ptr<IPimItem> item = session.app()->itemFromOid(id);
    if (!item || !item->remove()) {
        m_ui.message(kNotDeleted);
        return false;
    }
    // The view changes only after a successful store delete: the echo is suppressed, then the
    // array entry and its row are removed without a full rebuild.
    m_host.setSuppressNextNotification();
    m_host.journalItemRemoved(id);
    removeFromArray(&m_host.taskArray(), id);
    m_host.removeTaskRow(id);
    m_host.refreshTaskView();
    return true;
}

bool CTaskCommands::toggleCompletion(ObjectId id)
{
    // The array index is found first, so a task that is not loaded is never written to the store.
    const int index = indexOf(m_host.taskArray(), id);
    if (index < 0)
        return false;
    {
        CPimSession session(m_factory);
        std::unique_ptr<IPimItem> item = session.item(id);
        if (!item)
            return false;
        CTaskItem &task = m_host.taskArray()[index];
        // The new state is the opposite of the array's copy of the task, not of a value read from
        // the store.
        const bool done = !task.isCompleted();
        item->setProperty(PimProp::Complete, done);
        if (!item->save()) {
            m_ui.message(kNotSaved);
            return false;
        }
        // The array is updated only after the save succeeds, so a refused save leaves the array
        // unchanged.
        task.completed = done ? 1 : 0;
        m_host.setSuppressNextNotification();
    }
    // Redrawing one row is enough only when completed tasks stay visible and the order does not
    // depend on completion. Otherwise the task may move or disappear, so the whole view is
    // rebuilt.
    if (!m_host.hideCompleted() && m_host.taskSort() != TaskSort::Completion)
        m_host.redrawTask(id);
    else
        m_host.rebuildTaskView();
    return true;
}

bool CTaskCommands::quickEntry(const QString &subject, int priorityIndex)
{
    if (subject.isEmpty())
        return false;
    // priorityIndex is passed through unchanged as the priority, so 0-2 map to Low-High, and any
    // other value creates a task without a written importance.
    return createTask(subject, priorityIndex) != kNoObject;
}

int CTaskCommands::offsetDays(int offsetIndex)
{
    // The bounds come from the table itself, so the valid range is 0-11. For example, index 8
    // gives 10 days and index 12 gives -1.
    if (offsetIndex < 0 || offsetIndex >= int(std::size(kOffsetDays)))
        return -1;
    return kOffsetDays[offsetIndex];
}

void CTaskCommands::createFromMasterList(const QList<MasterEntry> &entries,
                                         const std::optional<QDateTime> &due)
{
    // Redrawing is switched off for the whole batch because each createTask call rebuilds and
    // refreshes the view.
    m_host.setTaskViewRedraw(false);
    for (const MasterEntry &entry : entries) {
        if (!due) {
            createTask(entry.subject, entry.priority);
            continue;
        }
        const int days = offsetDays(entry.offsetIndex);
        // An out-of-range offset (-1) is clamped to 0, so that entry is due on the picked date
        // itself. Index 8 with the picked date 20 May 14:00 gives 10 May 14:00.
        createTask(entry.subject, due->addDays(-qMax(0, days)), entry.priority);
    }
    m_host.setTaskViewRedraw(true);
}
