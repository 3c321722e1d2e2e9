// CTaskViews: the task views as the main view hosts them: the Task List (CPimListCtrl) and
// the Task Tree (CTaskTreeCtrl) over one CTaskArea, one shown by TASKTREE. It is the area's
// display, so rebuilds, row redraws and removals reach the right control.
#pragma once

#include "views/tasks/taskdisplay.h"

#include <QWidget>

class CPimListCtrl;
class CTaskArea;
class CTaskTreeCtrl;

class CTaskViews : public QWidget, public ITaskDisplay
{
    Q_OBJECT
public:
    CTaskViews(CTaskArea &area, QWidget *parent = nullptr);
    ~CTaskViews() override;

    // Places both controls in the view's client rectangle: left edge 1 pixel right, bottom
    // 24 pixels up.
    void placeIn(const QRect &client);
    // Rebuild task view: the tree or the list, by TASKTREE.
    void rebuild();

    CPimListCtrl *list() const { return m_list; }
    CTaskTreeCtrl *tree() const { return m_tree; }
    CTaskArea &area() const { return m_area; }

    // ITaskDisplay
    void rebuilt() override { showCurrent(); }
    void refresh() override;
    void redrawTask(ObjectId id) override;
    void removeTreeNode(ObjectId id) override;
    void setRedraw(bool on) override;

signals:
    void itemMenuRequested(QPoint at); // menu 164
    void selectionChanged();           // a tap or key chose another task, row or node

private:
    void showCurrent();

    CTaskArea &m_area;
    CPimListCtrl *m_list;
    CTaskTreeCtrl *m_tree;
};
