// CDatesStoreHost: the Dates and Day views' actions on the view core and the store.
#include "views/dates/datesstorehost.h"

#include "pimdata/apptcommands.h"
#include "pimdata/apptstore.h"
#include "pimdata/pimstoreaccess.h"
#include "platform/store/objectmodel.h"
#include "platform/store/pimprops.h"
#include "views/dates/datesstate.h"
#include "views/viewcore.h"

namespace {
constexpr int kScopeSchedule = 0;
} // namespace

void CDatesStoreHost::reloadAppointments(bool force)
{
    CApptLoadOptions &o = m_appointments.options();
    o.schedView = m_core.scheduleView();
    o.dayDate = m_core.dayDate();
    o.weekDate = m_core.weekDate();
    o.monthDate = m_core.monthDate();
    m_appointments.reloadAppointments(force);
}

void CDatesStoreHost::refresh(int scope)
{
    m_core.refresh(scope);
}

void CDatesStoreHost::scheduleViewChanged()
{
    if (frameBars)
        frameBars();
}

void CDatesStoreHost::viewItem(int kind, ObjectId id)
{
    if (kind == CDatesSelection::kAppointment) {
        m_access.setSelection(id, kind);
        m_commands.viewSelected();
    } else if (viewOtherItem) {
        viewOtherItem(kind, id);
    }
}

void CDatesStoreHost::editAppointment(ObjectId id)
{
    m_commands.editAppointment(id);
}

void CDatesStoreHost::removeAppointment(ObjectId id)
{
    m_access.setSelection(id, CDatesSelection::kAppointment);
    m_commands.deleteSelected();
}

void CDatesStoreHost::beamAppointment(ObjectId id)
{
    m_access.setSelection(id, CDatesSelection::kAppointment);
    m_commands.beamSelected(m_core.area());
}

void CDatesStoreHost::toggleTaskCompletion(ObjectId id)
{
    if (toggleTask)
        toggleTask(id);
}

bool CDatesStoreHost::returnToSearchPosition()
{
    return searchPosition && searchPosition();
}

bool CDatesStoreHost::chooseDate(QDate *date)
{
    return dateDialog && dateDialog(date);
}

IDatesHost::QuickEntry CDatesStoreHost::quickAppointmentEntry(CApptRecord *record)
{
    return quickEntryDialog ? quickEntryDialog(record) : QuickEntry::Cancel;
}

ObjectId CDatesStoreHost::saveNewAppointment(const CApptRecord &record)
{
    CPimSession session(m_access.objectModel());
    if (!session)
        return kNoObject;
    std::unique_ptr<IPimItem> item = session.app()->createItem(ItemKind::Appointment);
    if (!item)
        return kNoObject;
    item->setProperty(PimProp::Subject, record.m_subject);
    item->setProperty(PimProp::Location, record.m_location);
    item->setProperty(PimProp::AllDayEvent, record.m_allDay != 0);
    item->setProperty(PimProp::Start, record.m_start);
    item->setProperty(PimProp::Duration, record.m_duration);
    if (!item->save())
        return kNoObject;
    m_access.suppressNextNotification();
    const ObjectId id = item->oid();
    session.close();
    reloadAppointments(true);
    m_core.refresh(kScopeSchedule);
    return id;
}

void CDatesStoreHost::editNewAppointment(ObjectId id)
{
    m_commands.editNewAppointment(id);
}

void CDatesStoreHost::newAppointmentInEditor(QDate startDay)
{
    m_commands.addAppointment([startDay](IPimItem &item) {
        if (!startDay.isValid())
            return;
        const QDateTime start = item.property(PimProp::Start).toDateTime();
        item.setProperty(PimProp::Start, QDateTime(startDay, start.isValid() ? start.time() : QTime(8, 0)));
    });
}
