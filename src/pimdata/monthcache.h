// CMonthCache: appointment lists of the months already loaded, keyed by (year, month) with the
// keys kept in ascending order (year, then month). The cache owns its lists; list addresses
// stay valid until the cache is cleared.
#pragma once

#include "pimdata/apptrecord.h"

#include <QList>
#include <memory>
#include <vector>

struct CMonthKey
{
    int year = 0;
    int month = 0; // 1..12
    bool operator==(const CMonthKey &) const = default;
    bool operator<(const CMonthKey &o) const { return year < o.year || (year == o.year && month < o.month); }
};

class CMonthCache
{
public:
    // Index of the key, -1 when the month is not cached.
    int find(CMonthKey key) const;
    // Inserts the key at its sorted place with an empty list; returns its index.
    int insert(CMonthKey key);
    void clear();

    int count() const { return int(m_keys.size()); }
    CMonthKey key(int i) const { return m_keys[std::size_t(i)]; }
    QList<CApptRecord> &list(int i) { return *m_lists[std::size_t(i)]; }
    const QList<CApptRecord> &list(int i) const { return *m_lists[std::size_t(i)]; }

private:
    std::vector<CMonthKey> m_keys;
    std::vector<std::unique_ptr<QList<CApptRecord>>> m_lists; // same index as the key
};
