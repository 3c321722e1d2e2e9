// CDateItemArray: the sorted insert of birthdays and anniversaries.
#include "pimdata/dateitemarray.h"

#include "sidefiles/archivereader.h"
#include "sidefiles/archivewriter.h"

#include <algorithm>

void CDateItemArray::insertSorted(const CDateItem &item)
{
    // upper_bound: after every item on the same day, so equal dates keep their arrival order.
    const auto at = std::upper_bound(m_items.begin(), m_items.end(), item,
                                     [](const CDateItem &a, const CDateItem &b) { return a.sortsBefore(b); });
    m_items.insert(at, item);
}

void CDateItemArray::write(CArchiveWriter &out) const
{
    out.writeCount(m_items.size());
    for (const CDateItem &item : m_items)
        item.write(out);
}

bool CDateItemArray::read(CArchiveReader &in)
{
    m_items.clear();
    // Smallest item: a one-byte string length, two integers and eight words.
    const int count = in.readCount(1 + 8 + 16);
    for (int i = 0; i < count && in.ok(); ++i) {
        CDateItem item;
        if (item.read(in))
            m_items.append(item);
    }
    return in.ok();
}
