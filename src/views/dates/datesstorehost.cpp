// CDatesStoreHost: the Dates and Day views' actions on the view core and the store.
#include "views/dates/datesstorehost.h"

#include "pimdata/apptcommands.h"
#include "pimdata/apptstore.h"
#include "pimdata/pimstoreaccess.h"
#include "pimdata/taskcommands.h"
#include "platform/store/objectmodel.h"
#include "platform/store/pimprops.h"
#include "settings/viewcommands.h"
#include "views/dates/datesdialogs.h"
#include "views/dates/datesstate.h"
#include "views/viewhost.h"
#include "views/viewarea.h"
#include "views/viewcore.h"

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

// A new schedule view: the frame's bars and menus follow it.
void CDatesStoreHost::scheduleViewChanged()
{
    m_core.host().areaMenusChanged();
    m_core.host().viewMenuChanged();
}

void CDatesStoreHost::viewItem(int kind, ObjectId id)
{
    // Selecting an appointment sets the day date to the day it was selected on, which names
    // the occurrence of a recurring one.
    if (kind == SelectedKind::Appointment)
        m_commands.viewAppointment(id, m_core.dayDate());
    else if (kind == SelectedKind::Task)
        m_dialogs.viewTask(id);
    else if (kind == SelectedKind::ContactDate && m_core.registeredArea(Area::Contacts))
        // The birthday's contact is the view's selection: the contacts area shows it.
        m_core.registeredArea(Area::Contacts)->command(ViewCommand::View);
}

void CDatesStoreHost::editAppointment(ObjectId id)
{
    m_commands.editAppointment(id, m_core.dayDate());
}

void CDatesStoreHost::removeAppointment(ObjectId id)
{
    m_commands.deleteAppointment(id, m_core.dayDate());
}

void CDatesStoreHost::beamAppointment(ObjectId id)
{
    m_commands.beamAppointment(id, m_core.area());
}

void CDatesStoreHost::toggleTaskCompletion(ObjectId id)
{
    m_tasks.toggleCompletion(id);
    m_core.refresh(RefreshScope::Tasks);
}

bool CDatesStoreHost::chooseDate(QDate *date)
{
    return m_dialogs.chooseDate(date);
}

IDatesHost::QuickEntry CDatesStoreHost::quickAppointmentEntry(CApptRecord *record)
{
    return m_dialogs.quickAppointmentEntry(record);
}

ObjectId CDatesStoreHost::saveNewAppointment(const CApptRecord &record)
{
    const ObjectId id = m_commands.saveAppointment(record);
    if (id == kNoObject)
        return kNoObject;
    reloadAppointments(true);
    m_core.refresh(RefreshScope::Schedule);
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
