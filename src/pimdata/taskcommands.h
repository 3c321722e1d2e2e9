// CTaskCommands: the writes of tasks to the store through its object model (create, new,
// view, edit, copy, remove, toggle completion, quick entry and creation from a master list)
// and what the view does after each. Every write: create the application object, log on, act,
// log off; a failed creation or logon ends the command silently.
// Due dates are local wall-clock date-times (seconds kept, milliseconds dropped).
#pragma once

#include "pimdata/taskitem.h"

#include <QList>
#include <optional>

class IPimApplicationFactory;
class ITaskCommandHost;
class IUi;

class CTaskCommands
{
public:
    // What the user is told when the store refuses a write.
    static inline const QString kNotSaved = QStringLiteral("Unable to save the task");
    static inline const QString kNotCopied = QStringLiteral("Unable to copy the task");
    static inline const QString kNotDeleted = QStringLiteral("Unable to delete the task");

    // One entry of a master task list as the creation needs it.
    struct MasterEntry
    {
        QString subject;
        int priority = CTaskItem::Normal;
        int offsetIndex = 0; // 0-11: the "When:" choice
    };

    CTaskCommands(IPimApplicationFactory &factory, IUi &ui, ITaskCommandHost &host)
        : m_factory(factory), m_ui(ui), m_host(host)
    {
    }

    // Writes a new undated (or dated) task of that priority (0 low, 1 normal, 2 high), then
    // reloads, journals and rebuilds. Returns the new identifier, -1 when nothing was written.
    ObjectId createTask(const QString &subject, int priority);
    ObjectId createTask(const QString &subject, const QDateTime &due, int priority);

    // The store's own task dialog for a new task, opened on its editing page. Returns its
    // identifier (-1: not saved).
    ObjectId newTask();
    // Opens that task in the store's dialog (edit starts on the editing page).
    void viewTask(ObjectId id, bool onEditPage = false);
    // Copies that task in the store; returns the copy's identifier or -1.
    ObjectId copyTask(ObjectId id);
    // "Beam": writes that task into the infrared outbox as Beam does for an appointment;
    // false when nothing was sent.
    bool beamTask(ObjectId id);
    // Asks "Are you sure you would like to delete '%s'?" and deletes that task.
    // Returns true when the store deleted it.
    bool removeTask(ObjectId id);
    // Flips the completion of that task in the store and the array. Returns false when the
    // task is not in the array or the store could not be reached.
    bool toggleCompletion(ObjectId id);

    // The quick entry bar's add button: an empty subject creates nothing. Returns true when a
    // task was created (the bar then empties its edit).
    bool quickEntry(const QString &subject, int priorityIndex);

    // Creates one task per master-list entry in order: undated when `due` is empty, otherwise
    // due at `due` minus the entry's offset in days.
    void createFromMasterList(const QList<MasterEntry> &entries, const std::optional<QDateTime> &due);
    // Days before the picked date for each "When:" choice, -1 for an index out of range.
    static int offsetDays(int offsetIndex);

    // Deletes the first element with that identifier from the array.
    static bool removeFromArray(QList<CTaskItem> *tasks, ObjectId id);
    static int indexOf(const QList<CTaskItem> &tasks, ObjectId id);

private:
    ObjectId writeNewTask(const QString &subject, const std::optional<QDateTime> &due, int priority);

    IPimApplicationFactory &m_factory;
    IUi &m_ui;
    ITaskCommandHost &m_host;
};
