// CFilterTable: the category filters in menu order and their side file Filters.kpd (a count,
// then each CFilterCategoryItem), with the filter test of the schedule views. The file is
// written only after it was loaded, and a file found damaged is not overwritten with less
// until the filters were changed.
#pragma once

#include "sidefiles/filtercategoryitem.h"

#include <QList>
#include <QStringList>

class CSideFileFolder;

class CFilterTable
{
public:
    static const QString &fileName(); // "Filters.kpd"

    // Whether an item with these category names is shown under filter `current`: -1, or a
    // number past the list, is no filter and shows everything; an item without categories is
    // hidden by any filter; otherwise any name in common (ignoring case) shows it.
    bool passes(int current, const QStringList &categories) const;

    QStringList names() const;
    const QList<CFilterCategoryItem> &items() const { return m_items; }
    int count() const { return int(m_items.size()); }
    // The dialog's working copy replaces the filters.
    void replace(const QList<CFilterCategoryItem> &items);

    void load(const CSideFileFolder &folder);
    // False when it was not written (not loaded yet, damaged and unchanged, or a write error).
    bool save(const CSideFileFolder &folder) const;
    bool loaded() const { return m_loaded; }

private:
    QList<CFilterCategoryItem> m_items;
    bool m_loaded = false;
    bool m_damaged = false;
    bool m_changed = false;
};
