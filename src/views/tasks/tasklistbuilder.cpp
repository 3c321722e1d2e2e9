// CTaskListBuilder: rows from the groups of CTaskGrouping, with the list's header and spacer
// rules.
#include "views/tasks/tasklistbuilder.h"

#include "views/tasks/taskgrouping.h"

bool CTaskListBuilder::isShown(const CTaskItem &task, const CTaskViewSettings &settings)
{
    // Delegates to the grouping's filter, so the list uses the same visibility test as the
    // grouping it is built from.
    return CTaskGrouping::isShown(task, settings);
}

int CTaskListBuilder::columnWidth(int rowCount, int rowsPerPage)
{
    return rowCount > rowsPerPage ? kNarrowColumn : kWideColumn;
}

QList<CPimListRow> CTaskListBuilder::build(const QList<CTaskItem> &tasks,
                                           const CTaskViewSettings &settings,
                                           const CCategoryTable &categories)
{
    QList<CPimListRow> rows;
    // An empty task array yields a single Empty row, which CTaskRowPainter paints as the "No
    // Items" message.
    if (tasks.isEmpty()) {
        rows.append(CPimListRow{PimRow::Empty, {}, {}});
        return rows;
    }
    const QList<CTaskGrouping::Group> groups = CTaskGrouping::groups(tasks, settings, categories);
    const bool flat = CTaskGrouping::isFlat(settings.taskSort);
    // Reserves room for every task plus three extra rows per group. reserve only sizes the buffer
    // and adds no rows.
    rows.reserve(tasks.size() + 3 * groups.size());
    bool first = true;
    for (const CTaskGrouping::Group &group : groups) {
        // Flat sorts get no headers. Otherwise a group gets a header when it has members or is
        // marked alwaysShown, and a spacer comes before every header except the first.
        if (!flat && (group.alwaysShown || !group.members.isEmpty())) {
            if (!first)
                rows.append(CPimListRow{PimRow::Spacer, {}, {}});
            rows.append(CPimListRow{PimRow::Header, group.title, {}});
            first = false;
        }
        // Group members are indexes into tasks, and the row stores that task's object identifier.
        for (int index : group.members)
            rows.append(CPimListRow{tasks[index].oid, {}, {}});
    }
    // The trailing PrivateHidden row follows all groups, and only when grouping by sensitivity
    // with private tasks hidden.
    if (settings.taskSort == TaskSort::Sensitivity && settings.hidePrivate)
        rows.append(CPimListRow{PimRow::PrivateHidden, {}, {}});
    return rows;
}
