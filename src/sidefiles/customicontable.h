// CCustomIconTable: the custom category pictures, kept in ascending order of key with at most
// one entry per key, and their side file CustomIcons.kpd (a count, then each CCustomCatIcon).
// The file is written only after it was loaded, and a file found damaged is not overwritten
// with less until the table was changed.
#pragma once

#include "sidefiles/customcaticon.h"

#include <QList>

class CSideFileFolder;

class CCustomIconTable
{
public:
    static const QString &fileName(); // "CustomIcons.kpd"

    // Replaces the path of the entry with that key, or inserts a new entry in key order.
    void upsert(const CCustomCatIcon &icon);
    // The path stored for that key; empty when there is none.
    QString pathFor(ObjectId key) const;

    void load(const CSideFileFolder &folder);
    // False when it was not written (not loaded yet, damaged and unchanged, or a write error).
    bool save(const CSideFileFolder &folder) const;

    const QList<CCustomCatIcon> &items() const { return m_items; }
    bool loaded() const { return m_loaded; }

private:
    QList<CCustomCatIcon> m_items;
    bool m_loaded = false;
    bool m_damaged = false; // the last load stopped early
    bool m_changed = false; // changed since the last load
};
