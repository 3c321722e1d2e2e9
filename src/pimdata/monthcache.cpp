// CMonthCache: sorted (year, month) keys with one owned appointment list each.
#include "pimdata/monthcache.h"

#include <algorithm>

int CMonthCache::find(CMonthKey key) const
{
    const auto it = std::lower_bound(m_keys.begin(), m_keys.end(), key);
    return it != m_keys.end() && *it == key ? int(it - m_keys.begin()) : -1;
}

int CMonthCache::insert(CMonthKey key)
{
    // Before the first key that is later.
    const auto it = std::upper_bound(m_keys.begin(), m_keys.end(), key);
    const auto index = it - m_keys.begin();
    m_keys.insert(it, key);
    m_lists.insert(m_lists.begin() + index, std::make_unique<QList<CApptRecord>>());
    return int(index);
}

void CMonthCache::clear()
{
    m_keys.clear();
    m_lists.clear();
}
