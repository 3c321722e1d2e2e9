// CTaskListBuilder: the rows of the Task List for each TASKSORT grouping: task rows carry the
// task's object identifier, group headers and spacers the special-row codes; the visibility
// filter (HIDEPRIVATE, HIDECOMPLETED) is applied. Also the list's column width rule.
#pragma once

#include "pimdata/taskitem.h"
#include "views/tasks/pimlistrow.h"
#include "views/tasks/taskviewsettings.h"

#include <QList>

class CCategoryTable;

class CTaskListBuilder
{
public:
    static QList<CPimListRow> build(const QList<CTaskItem> &tasks, const CTaskViewSettings &settings,
                                    const CCategoryTable &categories);

    // A task is shown unless hidden as private or as completed.
    static bool isShown(const CTaskItem &task, const CTaskViewSettings &settings);
    // 227 pixels when the rows do not fit on one page (room for the scroll bar), else 240.
    static int columnWidth(int rowCount, int rowsPerPage);

    static constexpr int kNarrowColumn = 227;
    static constexpr int kWideColumn = 240;
};
