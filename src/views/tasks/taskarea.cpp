// CTaskArea: task array, rebuilds and the task commands' view side.
#include "views/tasks/taskarea.h"

#include "pimdata/pimstoreaccess.h"
#include "platform/clock.h"
#include "pimdata/categoryreload.h"
#include "platform/ui.h"
#include "views/tasks/tasklinepainter.h"
#include "views/tasks/tasklistbuilder.h"


// Members are built in declaration order, not in the order of this list; m_readerUi is declared
// before m_database, so the reader gets an already built interface, and m_commands is handed this
// area as its host before this constructor's body has run.
CTaskArea::CTaskArea(CPimStoreAccess &access, IRecordDatabaseStore &databases, const IClock &clock,
                     ICategoryReload &categoryReload, CCategoryTable &categories)
    : m_access(access), m_clock(clock), m_categoryReload(categoryReload), m_categories(categories),
      m_readerUi(access), m_database(databases, m_readerUi, clock),
      m_commands(access.objectModel(), access.ui(), *this)
{
}

// Built anew on each call, so changed settings, fonts or the date take effect on the next paint.
// The pictures pointer keeps the Context default, the shared set.
CTaskElementsPainter::Context CTaskArea::paintContext() const
{
    CTaskElementsPainter::Context c;
    c.settings = &m_settings;
    c.categories = &m_categories;
    c.linked = &m_linked;
    c.categoryPictures = m_categoryPictures;
    c.today = m_clock.now().date();
    c.rowFont = CTaskElementsPainter::rowFont(m_settings);
    c.smallFont = CTaskElementsPainter::smallFont(m_settings);
    return c;
}

int CTaskArea::paintTaskLine(ICanvas &canvas, int clientWidth, const CTaskItem &task, int x, int y,
                             bool even, bool draw) const
{
    // One painter per line; its context points at this area's members and must not outlive the
    // area.
    return CTaskLinePainter(paintContext()).paint(canvas, clientWidth, task, x, y, even, draw);
}

ObjectId CTaskArea::selectedTask() const
{
    // In tree mode the stored node data is the answer: 0 (root or group node) and negative data
    // map to kNoObject. List mode asks the list model.
    if (m_settings.taskTree)
        return m_treeSelection > 0 ? m_treeSelection : kNoObject;
    return m_list.selectedValue();
}

void CTaskArea::listTap(int row, int x)
{
    // The model decides from the row and x what the tap means; the toggle acts on selectedValue()
    // as read after tap(), i.e. the selection the tap left.
    const CTaskListModel::TapAction action = m_list.tap(row, x);
    if (action == CTaskListModel::TapAction::ToggleCompletion)
        m_commands.toggleCompletion(m_list.selectedValue());
    else if (action == CTaskListModel::TapAction::Select && m_display)
        m_display->refresh();
}

void CTaskArea::taskSortChanged(int oldSort, int newSort)
{
    // The reload decision needs the old sort, so it is asked before TASKSORT is overwritten; the
    // reload then reads in the new order, and a rebuild follows in every case.
    const bool reload = m_database.sortChangeNeedsReload(oldSort, newSort);
    m_settings.taskSort = newSort;
    if (reload)
        reloadTasks();
    rebuildTaskView();
}

void CTaskArea::reloadTasks()
{
    // The array is refilled in place, so the list model is handed it again after every reload.
    m_database.reload(m_settings.taskSort, m_settings.showNote, m_categories, &m_tasks);
    m_list.setTasks(&m_tasks);
}

void CTaskArea::reloadCategories()
{
    m_categoryReload.reloadCategoryTable();
}

void CTaskArea::setSuppressNextNotification()
{
    m_access.suppressNextNotification();
}

void CTaskArea::rebuildTaskView()
{
    m_list.setTasks(&m_tasks);
    // The nodes or rows are built anew, so an old tree selection is dropped. Only the structure of
    // the current mode is rebuilt; the other keeps its previous contents.
    m_treeSelection = 0;
    if (m_settings.taskTree) {
        m_tree = CTaskTreeBuilder::build(m_tasks, m_settings, m_categories);
    } else {
        m_list.setRows(CTaskListBuilder::build(m_tasks, m_settings, m_categories));
    }
    if (m_display)
        m_display->rebuilt();
}

void CTaskArea::refreshTaskView()
{
    if (m_display)
        m_display->refresh();
}

void CTaskArea::redrawTask(ObjectId id)
{
    if (m_display)
        m_display->redrawTask(id);
    else
        refreshTaskView();
}

void CTaskArea::removeTaskRow(ObjectId id)
{
    m_list.setTasks(&m_tasks);
    // In tree mode only the display's node is removed; m_tree keeps it until the next rebuild, and
    // a selection on that task is cleared.
    if (m_settings.taskTree) {
        if (m_display)
            m_display->removeTreeNode(id);
        if (m_treeSelection == id)
            m_treeSelection = 0;
        return;
    }
    m_list.removeRowOf(id);
}

int CTaskArea::columnWidth() const
{
    return CTaskListBuilder::columnWidth(m_list.rowCount(), m_rowsPerPage);
}

void CTaskArea::setTaskViewRedraw(bool on)
{
    if (m_display)
        m_display->setRedraw(on);
}

// ---------------------------------------------------------------- the automatic journal

void CTaskArea::logJournal(CAutoJournal::Action action, ObjectId id)
{
    if (!m_autoJournal)
        return;
    // An id not found in the array is logged with an empty subject.
    QString subject;
    for (const CTaskItem &task : m_tasks) {
        if (task.oid == id) {
            subject = task.subject;
            break;
        }
    }
    m_autoJournal->log(action, JournalType::Task, id, subject);
}

void CTaskArea::journalItemCreated(ObjectId id)
{
    logJournal(CAutoJournal::Action::Added, id);
}

void CTaskArea::journalItemViewed(ObjectId id)
{
    logJournal(CAutoJournal::Action::Viewed, id);
}

// Called before the array loses the task, so that its subject can still be found.
void CTaskArea::journalItemRemoved(ObjectId id)
{
    logJournal(CAutoJournal::Action::Removed, id);
}
