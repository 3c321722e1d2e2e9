// CTaskTreeBuilder: group nodes with their pictures and expansion rules over CTaskGrouping.
#include "views/tasks/tasktreebuilder.h"

#include "views/tasks/taskgrouping.h"

namespace {
int imageOf(CTaskGrouping::Icon icon)
{
    // Any group icon other than High, Low and Normal falls back to the folder picture.
    switch (icon) {
    case CTaskGrouping::Icon::High: return TaskTreeImage::High;
    case CTaskGrouping::Icon::Low: return TaskTreeImage::Low;
    case CTaskGrouping::Icon::Normal: return TaskTreeImage::Normal;
    default: return TaskTreeImage::Folder;
    }
}
} // namespace

CTaskTreeNode CTaskTreeBuilder::taskNode(const CTaskItem &task)
{
    CTaskTreeNode node;
    node.text = task.subject;
    // The check picture shows completion, and data carries the object identifier so the task can
    // be found again from the node.
    node.image = task.isCompleted() ? TaskTreeImage::CheckChecked : TaskTreeImage::CheckEmpty;
    node.data = task.oid;
    return node;
}

CTaskTreeNode CTaskTreeBuilder::build(const QList<CTaskItem> &tasks,
                                      const CTaskViewSettings &settings,
                                      const CCategoryTable &categories)
{
    CTaskTreeNode root;
    root.text = QStringLiteral("Tasks");
    root.image = TaskTreeImage::Root;
    // Without tasks, the root is returned before it is marked expanded and has no children.
    if (tasks.isEmpty())
        return root;
    root.expanded = true;

    const QList<CTaskGrouping::Group> groups = CTaskGrouping::groups(tasks, settings, categories);
    // Flat sorts put the first group's members directly under the root, with no group nodes and no
    // private-hidden node.
    if (CTaskGrouping::isFlat(settings.taskSort)) {
        root.children.reserve(groups.first().members.size());
        for (int index : groups.first().members)
            root.children.append(taskNode(tasks[index]));
        return root;
    }
    for (const CTaskGrouping::Group &group : groups) {
        // The same rule as the list's headers: an empty group is skipped unless it is alwaysShown.
        if (!group.alwaysShown && group.members.isEmpty())
            continue;
        CTaskTreeNode node;
        node.text = group.title;
        node.image = imageOf(group.icon);
        // Group nodes start expanded only when expandTrees is set, while the root is always
        // expanded once there are tasks.
        node.expanded = settings.expandTrees;
        node.children.reserve(group.members.size() + 1);
        for (int index : group.members)
            node.children.append(taskNode(tasks[index]));
        root.children.append(std::move(node));
    }
    // The hidden marker is appended to the last group node rather than to the root. In the list,
    // by contrast, the PrivateHidden row follows all the groups.
    if (settings.taskSort == TaskSort::Sensitivity && settings.hidePrivate) {
        CTaskTreeNode hidden;
        hidden.text = CTaskGrouping::kPrivateHidden;
        hidden.image = TaskTreeImage::Hidden;
        root.children.last().children.append(hidden); // under "Private"
    }
    return root;
}
