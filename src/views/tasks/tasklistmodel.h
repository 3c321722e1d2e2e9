// CTaskListModel: the rows of the Task List with the selection and the input rules of the
// list: taps on the check-box column toggle completion, arrow keys skip special rows, a row
// can be taken away without a rebuild. Row indexes count every row, special ones included.
#pragma once

#include "pimdata/taskitem.h"
#include "views/tasks/pimlistrow.h"

#include <QHash>
#include <QList>

class CTaskListModel
{
public:
    enum class TapAction { None, Select, ToggleCompletion };
    static constexpr int kCheckColumnRight = 21; // taps at x 0..21 toggle completion

    void setRows(QList<CPimListRow> rows);
    // The task array the rows refer to (not owned); indexed by identifier for drawing.
    void setTasks(const QList<CTaskItem> *tasks);
    const QList<CPimListRow> &rows() const { return m_rows; }
    int rowCount() const { return int(m_rows.size()); }
    const CTaskItem *task(ObjectId id) const;
    const CTaskItem *taskOfRow(int row) const;

    int selectedRow() const { return m_selected; } // -1: none
    // The selected row's value, -1 when nothing or a special row is selected.
    ObjectId selectedValue() const;
    // Selects an item row; special rows and rows outside the list are refused.
    bool select(int row);
    void clearSelection() { m_selected = -1; }

    // A tap at x (pixels from the row's left edge) on a row.
    TapAction tap(int row, int x);
    // The next item row before (step -1) or after (step 1) `from`; -1 when there is none.
    int nextItemRow(int from, int step) const;
    // Moves the selection to the next item row; false when there is none.
    bool moveSelection(int step);

    int rowOf(ObjectId id) const;
    // Removes the row of that task; a selection on it is cleared, one below it moves up with
    // its row. False when the task has no row.
    bool removeRowOf(ObjectId id);

private:
    QList<CPimListRow> m_rows;
    const QList<CTaskItem> *m_tasks = nullptr;
    QHash<ObjectId, int> m_taskIndex;
    int m_selected = -1;
};
