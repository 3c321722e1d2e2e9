// CTaskItem: predicates over one task. Day comparisons look at the calendar day only.
#include "pimdata/taskitem.h"

QDateTime CTaskItem::zeroDate()
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
}

bool CTaskItem::hasCategory(const QString &name) const
{
    for (const QString &own : categories) {
        if (own.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool CTaskItem::subjectContains(const QString &lowerText) const
{
    return subject.toLower().contains(lowerText);
}

bool CTaskItem::isDueBeforeOrUndated(const QDate &day) const
{
    return !hasDue() || day < dueDay();
}

bool CTaskItem::isOverdue(const QDate &day) const
{
    return hasDue() && day > dueDay();
}
