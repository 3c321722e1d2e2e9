// CTaskViews: wiring between the tasks area and its two controls.
#include "views/tasks/ui/taskviews.h"

#include "views/tasks/taskarea.h"
#include "views/tasks/ui/pimlistctrl.h"
#include "views/tasks/ui/tasktreectrl.h"

CTaskViews::CTaskViews(CTaskArea &area, QWidget *parent)
    : QWidget(parent), m_area(area), m_list(new CPimListCtrl(this)), m_tree(new CTaskTreeCtrl(this))
{
    // The list is shown first and the tree hidden. The widget registers as the area's display, so
    // the area's rebuilds and redraws come back through the ITaskDisplay methods; the destructor
    // unregisters it.
    m_list->setTaskArea(&m_area);
    m_tree->hide();

    m_area.setDisplay(this);

    connect(m_list, &CPimListCtrl::viewTaskRequested, this, [this](ObjectId id) {
        m_area.commands().viewTask(id);
    });
    connect(m_tree, &CTaskTreeCtrl::viewTaskRequested, this, [this](ObjectId id) {
        m_area.commands().viewTask(id);
    });
    connect(m_tree, &CTaskTreeCtrl::selectionDataChanged, this,
            [this](ObjectId data) {
                // The area learns the tree selection before selectionChanged is emitted, so
                // listeners read the new value.
                m_area.setTreeSelection(data);
                emit selectionChanged();
            });
    connect(m_list, &CPimListCtrl::selectionChanged, this, &CTaskViews::selectionChanged);
    connect(m_tree, &CTaskTreeCtrl::toggleTaskDone, this,
            [this](ObjectId id) { m_area.toggleCompletion(id); });
    connect(m_list, &CPimListCtrl::itemMenuRequested, this, &CTaskViews::itemMenuRequested);
    connect(m_tree, &CTaskTreeCtrl::itemMenuRequested, this, &CTaskViews::itemMenuRequested);
}

CTaskViews::~CTaskViews()
{
    m_area.setDisplay(nullptr);
}

void CTaskViews::refresh()
{
    m_list->rowsChanged(); // rows may have been taken away
    // The tree is only repainted here; its nodes are not rebuilt.
    m_tree->viewport()->update();
}

void CTaskViews::redrawTask(ObjectId id)
{
    // In list mode the task's row is repainted. In tree mode the task's completion is looked up
    // and every node of that task gets the matching check image.
    if (!m_area.settings().taskTree) {
        m_list->redrawTask(id);
        return;
    }
    for (const CTaskItem &task : m_area.taskArray()) {
        if (task.oid == id)
            m_tree->setTaskDone(id, task.isCompleted());
    }
}

void CTaskViews::removeTreeNode(ObjectId id)
{
    m_tree->removeNode(id);
}

void CTaskViews::setRedraw(bool on)
{
    m_list->setUpdatesEnabled(on);
    m_tree->setUpdatesEnabled(on);
}

void CTaskViews::placeIn(const QRect &client)
{
    setGeometry(client);
    // For example, a 240 x 300 client gives both controls a 239 x 276 area at x 1.
    const QRect inner(1, 0, client.width() - 1, client.height() - 24);
    m_list->setGeometry(inner);
    m_tree->setGeometry(inner);
}

void CTaskViews::rebuild()
{
    m_area.rebuildTaskView();
}

void CTaskViews::showCurrent()
{
    const bool tree = m_area.settings().taskTree;
    // The tree is rebuilt only when it is the control shown. The list is refreshed either way,
    // which also resets its scroll range.
    if (tree)
        m_tree->build(m_area.tree());
    m_tree->setVisible(tree);
    m_list->setVisible(!tree);
    m_list->rowsChanged();
}
