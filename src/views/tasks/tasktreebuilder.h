// CTaskTreeBuilder: the nodes of the Task Tree for each TASKSORT grouping. Node data is the
// task's object identifier for task nodes and 0 for the root and group nodes; images index
// the tree's 16 x 16 strip (TaskTreeImage).
#pragma once

#include "pimdata/taskitem.h"
#include "views/tasks/taskviewsettings.h"

#include <QList>

class CCategoryTable;

namespace TaskTreeImage {
constexpr int CheckEmpty = 0;
constexpr int CheckChecked = 1;
constexpr int Root = 4;
constexpr int High = 5;
constexpr int Low = 6;
constexpr int Normal = 7;
constexpr int Folder = 8;
constexpr int Contact = 9;
constexpr int OpenFolder = 11;
constexpr int Hidden = 12;
constexpr int Count = 13;
} // namespace TaskTreeImage

struct CTaskTreeNode
{
    QString text;
    int image = TaskTreeImage::Folder;
    ObjectId data = 0;
    bool expanded = false;
    QList<CTaskTreeNode> children;
};

class CTaskTreeBuilder
{
public:
    // The root "Tasks" with everything below it.
    static CTaskTreeNode build(const QList<CTaskItem> &tasks, const CTaskViewSettings &settings,
                               const CCategoryTable &categories);
    static CTaskTreeNode taskNode(const CTaskItem &task);
};
