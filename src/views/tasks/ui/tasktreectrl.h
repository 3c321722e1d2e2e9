// CTaskTreeCtrl: the Task Tree: one node per task under group nodes, with the 13-picture strip
// of 16 x 16 images. A tap on the check-box image of a task node flips it at once and asks the
// view to toggle that task's completion (ViewMessage::ToggleTaskDone with the task's identifier).
#pragma once

#include "views/tasks/tasktreebuilder.h"

#include <QTreeWidget>

class CTaskTreeCtrl : public QTreeWidget
{
    Q_OBJECT
public:
    static constexpr int kControlId = 1086;
    static constexpr int kDataRole = Qt::UserRole;     // node data: task id, 0 for groups
    static constexpr int kImageRole = Qt::UserRole + 1; // index into the strip

    explicit CTaskTreeCtrl(QWidget *parent = nullptr);

    // Replaces every node; the selection is lost.
    void build(const CTaskTreeNode &root);
    // Data of the selected node, 0 when none.
    ObjectId selectedData() const;
    // Sets a task node's check image from its completion.
    void setTaskDone(ObjectId id, bool done);
    // Takes that task's node away (nothing when it has none).
    void removeNode(ObjectId id);
    QTreeWidgetItem *findTask(ObjectId id) const;

signals:
    void toggleTaskDone(ObjectId id); // ViewMessage::ToggleTaskDone
    void viewTaskRequested(ObjectId id);
    void selectionDataChanged(ObjectId data);
    void itemMenuRequested(QPoint at);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QTreeWidgetItem *makeItem(const CTaskTreeNode &node) const;
    void setImage(QTreeWidgetItem *item, int image) const;
    QList<QIcon> m_icons;
};
