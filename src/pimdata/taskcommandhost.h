// ITaskCommandHost: what the task commands ask of the view that owns the task array: the
// array itself, reloads, the suppress-next-notification flag, the journal
// hooks and the redraw of the task views. The view implements it; tests use a fake.
#pragma once

#include "pimdata/taskitem.h"

#include <QList>

class ITaskCommandHost
{
public:
    virtual ~ITaskCommandHost() = default;

    virtual QList<CTaskItem> &taskArray() = 0;
    virtual int taskSort() const = 0;          // TASKSORT
    virtual bool hideCompleted() const = 0;    // HIDECOMPLETED

    virtual void reloadTasks() = 0;
    virtual void reloadCategories() = 0;
    // The store's echo of the program's own next change is to be ignored once.
    virtual void setSuppressNextNotification() = 0;

    // The journal's automatic entries; empty until the journal is wired in.
    virtual void journalItemCreated(ObjectId) {}
    virtual void journalItemViewed(ObjectId) {}
    virtual void journalItemRemoved(ObjectId) {}

    virtual void rebuildTaskView() = 0;
    virtual void refreshTaskView() = 0;
    // Redraws only the row or node of that task.
    virtual void redrawTask(ObjectId id) = 0;
    // Takes that task's row (list) or node (tree) away without rebuilding the view.
    virtual void removeTaskRow(ObjectId id) = 0;
    // Switches the task view's redrawing off and on around a batch of changes.
    virtual void setTaskViewRedraw(bool) {}
};
