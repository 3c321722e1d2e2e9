// CFilterDialogModel: the "Category Filters" dialog's rules on a working copy of the filters:
// the filter selected in the combo box, the category ticks shown for it (one per category of
// the table, in table order), new, remove and rename. Nothing reaches the program's filters
// until the caller takes result() after OK.
#pragma once

#include "sidefiles/filtercategoryitem.h"

#include <QList>
#include <QStringList>

class IUi;

class CFilterDialogModel
{
public:
    CFilterDialogModel(const QList<CFilterCategoryItem> &filters, const QStringList &categoryNames, IUi &ui);

    QStringList filterNames() const;
    int selected() const { return m_selected; } // -1 none
    // The ticks of the categories for the selected filter (all clear with none selected).
    const QList<bool> &ticks() const { return m_ticks; }
    const QStringList &categoryNames() const { return m_categoryNames; }

    // The ticks so far are stored into the selected filter, then `index` is selected.
    void select(int index);
    void setTicked(int row, bool on);
    // A filter with that name and no categories is appended and selected; false for an empty name.
    bool addFilter(const QString &name);
    // Asks first; false when nothing was removed.
    bool removeSelected();
    bool renameSelected(const QString &name);
    // The working filters with the selected filter's ticks stored.
    QList<CFilterCategoryItem> result();

private:
    void storeTicks();
    void loadTicks();

    QList<CFilterCategoryItem> m_filters;
    QStringList m_categoryNames;
    IUi &m_ui;
    int m_selected = -1;
    QList<bool> m_ticks;
};
