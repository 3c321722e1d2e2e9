// CTasksViewArea: the task controls shown over the view and the item commands of the tasks.
#include "views/ui/tasksviewarea.h"

#include "views/tasks/taskarea.h"
#include "views/tasks/ui/taskviews.h"
#include "settings/viewcommands.h"
#include "views/viewcore.h"

#include <QAbstractScrollArea>

namespace {
constexpr int kQuickBarRoom = 24; // pixels the controls keep free at their bottom
} // namespace

ObjectId CTasksViewArea::commandTask() const
{
    if (m_core.area() == Area::Schedule && m_core.selection().kind == SelectedKind::Task)
        return m_core.selection().item;
    return m_area.selectedTask();
}

void CTasksViewArea::selectTask(ObjectId id)
{
    if (m_area.settings().taskTree) {
        m_area.setTreeSelection(id);
        return;
    }
    const QList<CPimListRow> &rows = m_area.list().rows();
    for (int row = 0; row < rows.size(); ++row) {
        if (rows[row].value == id) {
            m_area.list().select(row);
            return;
        }
    }
    m_area.list().clearSelection();
}

void CTasksViewArea::viewTask(ObjectId id)
{
    selectTask(id);
    m_area.commands().viewTask(id);
}

bool CTasksViewArea::command(int id)
{
    const ObjectId task = commandTask();
    CTaskCommands &commands = m_area.commands();
    switch (id) {
    case ViewCommand::Add:
        commands.newTask();
        return true;
    case ViewCommand::View:
        commands.viewTask(task);
        return true;
    case ViewCommand::Edit:
        commands.viewTask(task, true);
        return true;
    case ViewCommand::Copy:
        commands.copyTask(task);
        return true;
    case ViewCommand::Beam:
        commands.beamTask(task);
        return true;
    case ViewCommand::Remove:
        commands.removeTask(task);
        return true;
    default:
        return false;
    }
}

bool CTasksViewArea::commandEnabled(int id) const
{
    switch (id) {
    case ViewCommand::Add:
        return true;
    case ViewCommand::View:
    case ViewCommand::Edit:
    case ViewCommand::Copy:
    case ViewCommand::Beam:
    case ViewCommand::Remove:
        // In a schedule view the task selected there; else the controls' selection.
        if (m_core.area() == Area::Schedule)
            return m_core.selection().kind == SelectedKind::Task;
        return m_area.selectedTask() != kNoObject;
    default:
        return false;
    }
}

void CTasksViewArea::setShown(bool shown)
{
    m_views.setVisible(shown);
    if (shown) {
        m_views.raise();
        m_views.setFocus();
    }
    // The controls cover the client: the view's own picture is not painted under them.
    m_core.picture().setSuppressed(shown);
    // The view's own scroll bars are hidden while the controls cover it.
    const Qt::ScrollBarPolicy policy = shown ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    m_view.setHorizontalScrollBarPolicy(policy);
    m_view.setVerticalScrollBarPolicy(policy);
}

void CTasksViewArea::placeIn(const QRect &client)
{
    // The controls leave room for a bar of 24 pixels under them; here the quick entry bar is
    // a bar of the frame, outside the view, so they take the whole client.
    m_views.placeIn(client.adjusted(0, 0, 0, kQuickBarRoom));
}
