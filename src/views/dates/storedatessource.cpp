// CStoreDatesSource: the store's lists seen by the Dates and Day views.
#include "views/dates/storedatessource.h"

#include "pimdata/apptstore.h"
#include "sidefiles/categorytable.h"

const QList<CApptRecord> &CStoreDatesSource::appointments() const
{
    return m_appointments.current();
}

const QList<CApptSpanRecord> &CStoreDatesSource::spans() const
{
    return m_appointments.lists().m_spans;
}

bool CStoreDatesSource::readSpanning(int index, CApptRecord *record) const
{
    const QList<CApptSpanRecord> &list = spans();
    if (index < 0 || index >= list.size())
        return false;
    const CApptSpanRecord &span = list.at(index);
    auto find = [&](const QList<CApptRecord> &records) {
        for (const CApptRecord &r : records) {
            if (r.m_duration == span.m_duration && r.m_start == span.m_start) {
                *record = r;
                return true;
            }
        }
        return false;
    };
    const CApptLists &lists = m_appointments.lists();
    if (find(lists.current()) || find(lists.m_all))
        return true;
    for (int i = 0; i < lists.m_months.count(); ++i) {
        if (find(lists.m_months.list(i)))
            return true;
    }
    return false;
}

bool CStoreDatesSource::acceptsAppointment(const CApptRecord &record) const
{
    return !appointmentFilter || appointmentFilter(record);
}

bool CStoreDatesSource::acceptsTask(const CTaskItem &task) const
{
    return !taskFilter || taskFilter(task);
}

bool CStoreDatesSource::categoryColour(const QString &name, KColor *colour) const
{
    const int index = m_categories.indexOfName(name);
    if (index < 0)
        return false;
    *colour = m_categories.at(index).m_colour;
    return true;
}

QList<QImage> CStoreDatesSource::categoryPictures(const CApptRecord &record) const
{
    return pictures ? pictures(record) : QList<QImage>();
}
