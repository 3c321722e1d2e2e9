// CApptLists: the appointment data of the schedule: the all-appointments list, the month
// cache, which of them is current, the last dated-load anchor (-1 = none), the loaded flag and
// the day-spanning list. A movable value, so that a loader can fill one and hand it over whole.
#pragma once

#include "pimdata/apptspanrecord.h"
#include "pimdata/monthcache.h"

#include <optional>

class CApptLists
{
public:
    // The list every schedule view draws from.
    const QList<CApptRecord> &current() const;
    QList<CApptRecord> &current();
    bool allIsCurrent() const { return !m_currentMonth.has_value(); }
    void makeAllCurrent() { m_currentMonth.reset(); }
    void makeMonthCurrent(CMonthKey key) { m_currentMonth = key; }

    void clearAnchor() { m_anchorYear = m_anchorMonth = m_anchorDay = -1; }

    QList<CApptRecord> m_all;
    CMonthCache m_months;
    int m_anchorYear = -1;
    int m_anchorMonth = -1;
    int m_anchorDay = -1;
    bool m_loaded = false;
    QList<CApptSpanRecord> m_spans;

private:
    std::optional<CMonthKey> m_currentMonth; // none: the all-appointments list is current
};
