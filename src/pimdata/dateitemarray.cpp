// CDateItemArray: the sorted insert of birthdays and anniversaries.
#include "pimdata/dateitemarray.h"

#include <algorithm>

void CDateItemArray::insertSorted(const CDateItem &item)
{
    // upper_bound: after every item on the same day, so equal dates keep their arrival order.
    const auto at = std::upper_bound(m_items.begin(), m_items.end(), item,
                                     [](const CDateItem &a, const CDateItem &b) { return a.sortsBefore(b); });
    m_items.insert(at, item);
}
