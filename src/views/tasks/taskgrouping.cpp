// CTaskGrouping: one pass over the tasks per grouping; category membership is indexed by the
// case-folded name so that a large table does not rescan every task per category.
#include "views/tasks/taskgrouping.h"

#include "sidefiles/categorytable.h"

#include <QHash>

#include <algorithm>

namespace {
using Group = CTaskGrouping::Group;
using Icon = CTaskGrouping::Icon;

QList<Group> byCategory(const QList<CTaskItem> &tasks, const CTaskViewSettings &s,
                        const CCategoryTable &categories)
{
    // Names that differ only in case share one key, so they fall into the same group.
    QHash<QString, QList<int>> members; // case-folded name -> task indexes
    QList<int> uncategorised;
    for (int i = 0; i < tasks.size(); ++i) {
        const CTaskItem &task = tasks[i];
        if (!CTaskGrouping::isShown(task, s))
            continue;
        if (task.categories.isEmpty()) {
            uncategorised.append(i);
            continue;
        }
        for (int c = 0; c < task.categories.size(); ++c) {
            const QString key = task.categories[c].toCaseFolded();
            QList<int> &list = members[key];
            // Tasks are visited in increasing index, so a repeated name within one task can only
            // meet its own index as the list's last entry.
            if (list.isEmpty() || list.last() != i) // a name twice in one task counts once
                list.append(i);
        }
    }
    QList<Group> groups;
    groups.reserve(categories.count() + 1);
    // One group per table category in table order, then <No Category> last. Members under names
    // absent from the table are never read, so a task whose categories are all unknown is in no
    // group. HIDEEMPTYCAT on marks these groups as left out when empty.
    for (const CCategoryItem &category : categories.items())
        groups.append({category.m_name, Icon::Folder,
                       members.value(category.m_name.toCaseFolded()), !s.hideEmptyCat});
    groups.append({CTaskGrouping::kNoCategory, Icon::Folder, uncategorised, !s.hideEmptyCat});
    return groups;
}

template <typename Pred>
QList<int> select(const QList<CTaskItem> &tasks, const CTaskViewSettings &s, Pred pred)
{
    // Members come out in array order, each shown task tested once against the predicate.
    QList<int> out;
    for (int i = 0; i < tasks.size(); ++i) {
        if (CTaskGrouping::isShown(tasks[i], s) && pred(tasks[i]))
            out.append(i);
    }
    return out;
}

// The Name order: by subject with case ignored; tasks of equal subjects keep store order.
QList<int> bySubject(const QList<CTaskItem> &tasks, const CTaskViewSettings &s)
{
    QList<int> out = select(tasks, s, [](const CTaskItem &) { return true; });
    std::stable_sort(out.begin(), out.end(), [&tasks](int a, int b) {
        return tasks[a].subject.compare(tasks[b].subject, Qt::CaseInsensitive) < 0;
    });
    return out;
}
} // namespace

bool CTaskGrouping::isShown(const CTaskItem &task, const CTaskViewSettings &settings)
{
    // Either rule alone hides a task: private with HIDEPRIVATE on, or completed with HIDECOMPLETED
    // on.
    return !(settings.hidePrivate && task.isPrivateTask()) &&
           !(settings.hideCompleted && task.isCompleted());
}

QList<CTaskGrouping::Group> CTaskGrouping::groups(const QList<CTaskItem> &tasks,
                                                  const CTaskViewSettings &s,
                                                  const CCategoryTable &categories)
{
    switch (s.taskSort) {
    case TaskSort::Category:
        return byCategory(tasks, s, categories);
    // Each priority group takes only tasks equal to that value, so a task with any other priority
    // is in none. These groups, like the Sensitivity and Completion ones, keep the default
    // alwaysShown and appear even when empty.
    case TaskSort::Priority: {
        auto of = [&](int p) { return select(tasks, s, [p](const CTaskItem &t) { return t.priority == p; }); };
        return {{QStringLiteral("High Priority"), Icon::High, of(CTaskItem::High)},
                {QStringLiteral("Normal Priority"), Icon::Normal, of(CTaskItem::Normal)},
                {QStringLiteral("Low Priority"), Icon::Low, of(CTaskItem::Low)}};
    }
    // The two groups are complementary: each shown task is in exactly one of them.
    case TaskSort::Sensitivity:
        return {{QStringLiteral("Normal"), Icon::Folder,
                 select(tasks, s, [](const CTaskItem &t) { return !t.isPrivateTask(); })},
                {QStringLiteral("Private"), Icon::Folder,
                 select(tasks, s, [](const CTaskItem &t) { return t.isPrivateTask(); })}};
    case TaskSort::Completion:
        return {{QStringLiteral("Completed"), Icon::Folder,
                 select(tasks, s, [](const CTaskItem &t) { return t.isCompleted(); })},
                {QStringLiteral("Not Completed"), Icon::Folder,
                 select(tasks, s, [](const CTaskItem &t) { return !t.isCompleted(); })}};
    case TaskSort::Name:
        return {{QString(), Icon::None, bySubject(tasks, s)}};
    // Any other order gives one untitled group of all shown tasks in array order, i.e. the order
    // the reader loaded them in.
    default:
        return {{QString(), Icon::None, select(tasks, s, [](const CTaskItem &) { return true; })}};
    }
}
