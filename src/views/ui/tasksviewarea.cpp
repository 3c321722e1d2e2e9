// CTasksViewArea: the task controls shown over the view and the item commands of the tasks.
#include "views/ui/tasksviewarea.h"

#include "views/tasks/taskarea.h"
#include "views/tasks/ui/taskviews.h"
#include "views/viewcommands.h"
#include "views/viewcore.h"

bool CTasksViewArea::command(int id)
{
    CTaskCommands &commands = m_area.commands();
    switch (id) {
    case ViewCommand::Add:
        commands.newTask();
        return true;
    case ViewCommand::View:
        m_area.readSelection();
        commands.viewTask();
        return true;
    case ViewCommand::Edit:
        m_area.readSelection();
        commands.viewTask(true);
        return true;
    case ViewCommand::Copy:
        m_area.readSelection();
        commands.copyTask();
        return true;
    case ViewCommand::Remove:
        m_area.readSelection();
        commands.removeTask();
        return true;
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
    m_core.setBufferSuppressed(shown);
}

void CTasksViewArea::placeIn(const QRect &client)
{
    m_views.placeIn(client);
}
