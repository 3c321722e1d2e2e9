// CDateItemArray: birthdays and anniversaries kept in order of month and day; items on the
// same day keep the order in which they were inserted.
#pragma once

#include "pimdata/dateitem.h"

#include <QList>

class CArchiveReader;
class CArchiveWriter;

class CDateItemArray
{
public:
    // Inserts before the first item that falls on a later month or day; appends otherwise.
    void insertSorted(const CDateItem &item);
    void removeAll() { m_items.clear(); }
    const CDateItem &at(int i) const { return m_items.at(i); }
    int count() const { return int(m_items.size()); }
    const QList<CDateItem> &items() const { return m_items; }

    // Archive form: the count, then each item. Reading empties the array first and appends
    // in stored order; it stops at the first item the archive cannot give (returns false).
    void write(CArchiveWriter &out) const;
    bool read(CArchiveReader &in);

private:
    QList<CDateItem> m_items;
};
