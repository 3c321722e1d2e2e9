// CTaskListModel: selection and input rules of the Task List.
#include "views/tasks/tasklistmodel.h"

void CTaskListModel::setRows(QList<CPimListRow> rows)
{
    m_rows = std::move(rows);
    // New rows make any old row index meaningless, so the selection is cleared.
    m_selected = -1;
}

void CTaskListModel::setTasks(const QList<CTaskItem> *tasks)
{
    m_tasks = tasks;
    m_taskIndex.clear();
    if (!tasks)
        return;
    m_taskIndex.reserve(tasks->size());
    // Inserting from the back lets earlier entries overwrite later ones in the hash. For example,
    // equal identifiers at indexes 2 and 5 end up mapped to 2.
    for (int i = int(tasks->size()) - 1; i >= 0; --i) // the first of equal identifiers wins
        m_taskIndex.insert((*tasks)[i].oid, i);
}

const CTaskItem *CTaskListModel::task(ObjectId id) const
{
    const auto it = m_taskIndex.constFind(id);
    if (it == m_taskIndex.constEnd() || !m_tasks)
        return nullptr;
    // The stored index can lie past the end if the array shrank after setTasks indexed it.
    if (*it >= m_tasks->size())
        return nullptr;
    const CTaskItem &found = (*m_tasks)[*it];
    // A matching identifier at the stored index is the fast path. Otherwise a linear scan returns
    // the first task with that identifier.
    if (found.oid == id)
        return &found;
    for (const CTaskItem &t : *m_tasks) { // the array changed since it was indexed
        if (t.oid == id)
            return &t;
    }
    return nullptr;
}

const CTaskItem *CTaskListModel::taskOfRow(int row) const
{
    if (row < 0 || row >= m_rows.size() || !m_rows[row].isItem())
        return nullptr;
    return task(m_rows[row].value);
}

ObjectId CTaskListModel::selectedValue() const
{
    if (m_selected < 0 || m_selected >= m_rows.size() || !m_rows[m_selected].isItem())
        return kNoObject;
    return m_rows[m_selected].value;
}

bool CTaskListModel::select(int row)
{
    if (row < 0 || row >= m_rows.size() || !m_rows[row].isItem())
        return false;
    m_selected = row;
    return true;
}

CTaskListModel::TapAction CTaskListModel::tap(int row, int x)
{
    if (!select(row))
        return TapAction::None;
    // The row is selected first, whatever x is. Then x decides: 0 to kCheckColumnRight inclusive
    // toggles completion, and any other x only selects.
    return x >= 0 && x <= kCheckColumnRight ? TapAction::ToggleCompletion : TapAction::Select;
}

int CTaskListModel::nextItemRow(int from, int step) const
{
    for (int row = from + step; row >= 0 && row < m_rows.size(); row += step) {
        if (m_rows[row].isItem())
            return row;
    }
    return -1;
}

bool CTaskListModel::moveSelection(int step)
{
    // With nothing selected, a forward step starts from -1, so the first item row is found. A
    // backward step from -1 finds nothing and returns false.
    const int next = nextItemRow(m_selected < 0 && step > 0 ? -1 : m_selected, step);
    return next >= 0 && select(next);
}

int CTaskListModel::rowOf(ObjectId id) const
{
    // Linear scan over every row, special rows included; the first row with that value wins.
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].value == id)
            return i;
    }
    return -1;
}

bool CTaskListModel::removeRowOf(ObjectId id)
{
    const int row = rowOf(id);
    if (row < 0)
        return false;
    m_rows.removeAt(row);
    // Keeps the selection on the same row. For example, removing row 2 while row 5 is selected
    // leaves the selection at 4.
    if (m_selected == row)
        m_selected = -1;
    else if (m_selected > row)
        --m_selected;
    return true;
}
