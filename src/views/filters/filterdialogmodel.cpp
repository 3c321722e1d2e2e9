// CFilterDialogModel: the working copy of the filters behind the "Category Filters" dialog.
#include "views/filters/filterdialogmodel.h"

#include "platform/ui.h"

CFilterDialogModel::CFilterDialogModel(const QList<CFilterCategoryItem> &filters, const QStringList &categoryNames,
                                       IUi &ui)
    : m_filters(filters), m_categoryNames(categoryNames), m_ui(ui), m_selected(filters.isEmpty() ? -1 : 0)
{
    loadTicks();
}

QStringList CFilterDialogModel::filterNames() const
{
    QStringList names;
    for (const CFilterCategoryItem &f : m_filters)
        names << f.m_name;
    return names;
}

void CFilterDialogModel::select(int index)
{
    // The ticks of the filter being left are written back first, so edits survive the switch. An
    // index out of range selects no filter.
    storeTicks();
    m_selected = index >= 0 && index < m_filters.size() ? index : -1;
    loadTicks();
}

void CFilterDialogModel::setTicked(int row, bool on)
{
    // Ticks change only the working list until storeTicks writes them into the selected filter.
    // They are ignored when no filter is selected.
    if (m_selected >= 0 && row >= 0 && row < m_ticks.size())
        m_ticks[row] = on;
}

bool CFilterDialogModel::addFilter(const QString &name)
{
    if (name.trimmed().isEmpty())
        return false;
    storeTicks();
    CFilterCategoryItem filter;
    filter.m_name = name;
    m_filters.append(filter);
    // The new filter has no categories, so it is selected with every tick off.
    m_selected = int(m_filters.size()) - 1;
    loadTicks();
    return true;
}

bool CFilterDialogModel::removeSelected()
{
    if (m_selected < 0) {
        m_ui.message(QStringLiteral("You must select a Filter to remove."));
        return false;
    }
    const QString name = m_filters.at(m_selected).m_name;
    if (!m_ui.askYesNo(QStringLiteral("Are you sure you want to remove the filter '%1'?").arg(name)))
        return false;
    // No storeTicks here: the removed filter's pending ticks are dropped with it, and the
    // selection falls back to the first filter.
    m_filters.removeAt(m_selected);
    m_selected = m_filters.isEmpty() ? -1 : 0;
    loadTicks();
    return true;
}

bool CFilterDialogModel::renameSelected(const QString &name)
{
    if (m_selected < 0 || name.trimmed().isEmpty())
        return false;
    m_filters[m_selected].m_name = name;
    return true;
}

QList<CFilterCategoryItem> CFilterDialogModel::result()
{
    // Pending ticks are written back first, so the last edits to the selected filter are included.
    storeTicks();
    return m_filters;
}

void CFilterDialogModel::storeTicks()
{
    if (m_selected < 0)
        return;
    QList<CCategoryItem> members;
    for (int i = 0; i < m_categoryNames.size(); ++i) {
        // value() gives false past the end of the ticks. The filter's categories are rebuilt in
        // category-table order, so categories not in the name list are dropped.
        if (m_ticks.value(i))
            members.append(CCategoryItem(m_categoryNames.at(i)));
    }
    m_filters[m_selected].m_categories = members;
}

void CFilterDialogModel::loadTicks()
{
    m_ticks.clear();
    // There is one tick per category name, on when the selected filter contains that name. All
    // ticks are off when no filter is selected.
    for (const QString &name : m_categoryNames)
        m_ticks.append(m_selected >= 0 && m_filters.at(m_selected).contains(name));
}
