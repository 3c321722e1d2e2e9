// CApptLists: choosing the current appointment list.
#include "pimdata/apptlists.h"

const QList<CApptRecord> &CApptLists::current() const
{
    // A current month that the cache no longer holds falls back to the all-appointments list
    // instead of failing.
    if (m_currentMonth) {
        const int i = m_months.find(*m_currentMonth);
        if (i >= 0)
            return m_months.list(i);
    }
    return m_all;
}

QList<CApptRecord> &CApptLists::current()
{
    return const_cast<QList<CApptRecord> &>(std::as_const(*this).current());
}
