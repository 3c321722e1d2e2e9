// CTaskArea: the tasks area of the view as plain state: the task array and its reader, the
// task commands, the Task List rows and the Task Tree nodes built from them, the selection and
// the sort commands. The view owns one; the widgets (CPimListCtrl, CTaskTreeCtrl) show its
// rows and nodes and report taps back. It is the ITaskCommandHost of the task commands.
// The task reader keeps its own handle on the tasks database (its sort order changes with
// TASKSORT); change notifications come through the store access's handle, so this one is
// opened without a receiver. Reload may run on the loader thread: its messages go through
// the store access, which shows them on the user-interface thread.
#pragma once

#include "pimdata/taskcommandhost.h"
#include "pimdata/taskcommands.h"
#include "pimdata/taskdatabase.h"
#include "views/dates/datescontext.h"
#include "views/journal/autojournal.h"
#include "views/loaderui.h"
#include "views/tasks/taskdisplay.h"
#include "views/tasks/taskelementspainter.h"
#include "views/tasks/tasklistmodel.h"
#include "views/tasks/tasktreebuilder.h"
#include "views/tasks/taskviewsettings.h"

class CCategoryTable;
class CPimStoreAccess;
class ICategoryReload;
class IClock;

class CTaskArea : public ITaskCommandHost, public ITaskLinePainter
{
public:
    CTaskArea(CPimStoreAccess &access, IRecordDatabaseStore &databases, const IClock &clock,
              ICategoryReload &categoryReload, CCategoryTable &categories);

    CTaskViewSettings &settings() { return m_settings; }
    void setSettings(const CTaskViewSettings &settings) { m_settings = settings; }
    // The controls that show the rows and nodes (not owned); none until they exist.
    void setDisplay(ITaskDisplay *display) { m_display = display; }
    CTaskCommands &commands() { return m_commands; }
    CTaskDatabase &database() { return m_database; }
    CTaskListModel &list() { return m_list; }
    const CTaskTreeNode &tree() const { return m_tree; }
    const CCategoryTable &categories() const { return m_categories; }
    // Painting context for rows and task lines (today from the clock).
    CTaskElementsPainter::Context paintContext() const;
    // The schedule's task line with this area's settings, categories and links (today from
    // the clock); returns the line height. Signature of the Dates and Day views' line painter.
    int paintTaskLine(ICanvas &canvas, int clientWidth, const CTaskItem &task, int x, int y,
                      bool even, bool draw) const override;
    QSet<ObjectId> &linkedItems() { return m_linked; }
    // The category pictures (not owned); none until the custom icons exist.
    void setCategoryPictures(const CTaskElementsPainter::ICategoryPictures *pictures) { m_categoryPictures = pictures; }

    // The task the list or tree has selected; -1 for none (or a group node).
    ObjectId selectedTask() const;
    // The tree's selected node data (0 = root or group) as the widget reports it.
    void setTreeSelection(ObjectId data) { m_treeSelection = data; }

    // A tap on list row `row` at x pixels from its left edge (toggles completion at 0..21).
    void listTap(int row, int x);
    // The tree's check box (ViewMessage::ToggleTaskDone) and the schedule's task lines.
    bool toggleCompletion(ObjectId id) { return m_commands.toggleCompletion(id); }
    // TASKSORT changed elsewhere (the view core's sort commands write it): reloads when the
    // due-date order is entered or left, then rebuilds.
    void taskSortChanged(int oldSort, int newSort);

    // ITaskCommandHost
    QList<CTaskItem> &taskArray() override { return m_tasks; }

    int taskSort() const override { return m_settings.taskSort; }
    bool hideCompleted() const override { return m_settings.hideCompleted; }
    void reloadTasks() override;
    void reloadCategories() override;
    void setSuppressNextNotification() override;
    void rebuildTaskView() override;
    void refreshTaskView() override;
    void redrawTask(ObjectId id) override;
    void removeTaskRow(ObjectId id) override;
    void setTaskViewRedraw(bool on) override;
    // The automatic journal entries (not owned); none until the journal exists.
    void setAutoJournal(CAutoJournal *journal) { m_autoJournal = journal; }
    void journalItemCreated(ObjectId id) override;
    void journalItemViewed(ObjectId id) override;
    void journalItemRemoved(ObjectId id) override;

    // Rows per page of the list, for the column width (227 or 240).
    void setRowsPerPage(int rows) { m_rowsPerPage = rows; }
    // 227 when the rows do not fit on one page, else 240.
    int columnWidth() const;

private:
    void logJournal(CAutoJournal::Action action, ObjectId id);

    CPimStoreAccess &m_access;
    const IClock &m_clock;
    ICategoryReload &m_categoryReload;
    CCategoryTable &m_categories;
    CTaskViewSettings m_settings;
    QList<CTaskItem> m_tasks;
    CLoaderUi m_readerUi; // the reader may run on the loader thread
    CTaskDatabase m_database;
    CTaskCommands m_commands;
    CTaskListModel m_list;
    CTaskTreeNode m_tree;
    QSet<ObjectId> m_linked;
    const CTaskElementsPainter::ICategoryPictures *m_categoryPictures = nullptr;
    ITaskDisplay *m_display = nullptr;
    CAutoJournal *m_autoJournal = nullptr;
    ObjectId m_treeSelection = 0;
    int m_rowsPerPage = 20;
};
