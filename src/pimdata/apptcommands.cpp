// CApptCommands: delete, infrared, beam and the store's editor for appointments.
#include "pimdata/apptcommands.h"

#include "pimdata/pimnotifications.h"
#include "platform/store/pimprops.h"
#include "settings/area.h"
#include "platform/ui.h"

QString CApptCommands::subjectOf(ObjectId oid) const
{
    for (const CApptRecord &r : m_appointments.current()) {
        if (r.m_oid == oid)
            return r.m_subject;
    }
    return QString();
}

CApptCommands::CApptCommands(CPimStoreAccess &access, CApptStore &appointments, IApptCommandHost &host)
    : m_access(access), m_appointments(appointments), m_host(host)
{
}

bool CApptCommands::deleteAppointment(ObjectId oid)
{
    if (oid < 0)
        return false;
    const QString question = QStringLiteral("Are you sure you would like to delete '%1'?").arg(subjectOf(oid));
    if (!m_access.ui().askYesNo(question))
        return false;
    {
        CPimSession session(m_access.objectModel());
        if (!session)
            return false;
        std::unique_ptr<IPimItem> item = session.app()->itemFromOid(oid);
        if (!item) {
            m_access.ui().message(kAppointmentNotDeleted);
            return false;
        }
        // The echo of this change is ignored once; a failed delete makes no echo.
        m_access.suppressNextNotification();
        if (!item->remove()) {
            m_access.takeSuppress();
            m_access.ui().message(kAppointmentNotDeleted);
            return false;
        }
    }
    m_appointments.reloadAppointments(true);
    m_host.refresh(RefreshScope::Schedule);
    return true;
}

void CApptCommands::infraredIn(int currentArea)
{
    {
        CPimSession session(m_access.objectModel());
        if (!session)
            return;
        session.app()->receiveInfrared();
    }
    int scope = RefreshScope::Schedule;
    if (currentArea == Area::Contacts) {
        scope = RefreshScope::Contacts; // the contacts are read with their area
    } else if (currentArea == Area::Tasks) {
        m_host.reloadTasks();
        scope = RefreshScope::Tasks;
    } else {
        m_appointments.reloadAppointments(true);
    }
    m_host.refresh(scope);
}

bool CApptCommands::beamAppointment(ObjectId oid, int currentArea)
{
    if (oid < 0 || currentArea != Area::Schedule)
        return false;
    CPimSession session(m_access.objectModel());
    if (!session)
        return false;
    std::unique_ptr<IPimItem> item = session.app()->itemFromOid(oid);
    std::unique_ptr<IPimFolder> infrared = session.app()->defaultFolder(StoreFolder::Infrared);
    if (!item || !infrared || !infrared->addItem(*item, ItemKind::Appointment))
        return false;
    return infrared->send();
}

ObjectId CApptCommands::saveAppointment(const CApptRecord &record)
{
    CPimSession session(m_access.objectModel());
    std::unique_ptr<IPimItem> item = session.newItem(ItemKind::Appointment);
    if (!item)
        return kNoObject;
    item->setProperty(PimProp::Subject, record.m_subject);
    item->setProperty(PimProp::Location, record.m_location);
    item->setProperty(PimProp::AllDayEvent, record.m_allDay != 0);
    item->setProperty(PimProp::Start, record.m_start);
    item->setProperty(PimProp::Duration, record.m_duration);
    if (!item->save()) {
        m_access.ui().message(kAppointmentNotSaved);
        return kNoObject;
    }
    m_access.suppressNextNotification();
    return item->oid();
}

ObjectId CApptCommands::addAppointment(const std::function<void(IPimItem &)> &prepare)
{
    CPimSession session(m_access.objectModel());
    std::unique_ptr<IPimItem> item = session.newItem(ItemKind::Appointment);
    if (!item)
        return kNoObject;
    if (prepare)
        prepare(*item);
    return editNew(*item) ? item->oid() : kNoObject;
}

bool CApptCommands::editNewAppointment(ObjectId oid)
{
    CPimSession session(m_access.objectModel());
    std::unique_ptr<IPimItem> item = session.item(oid);
    return item && editNew(*item);
}

bool CApptCommands::editNew(IPimItem &item)
{
    item.display(true);
    const QString subject = item.property(PimProp::Subject).toString();
    if (subject.isEmpty() || subject.compare(QStringLiteral("No subject"), Qt::CaseInsensitive) == 0) {
        if (item.oid() != kNoObject)
            item.remove();
        return false;
    }
    return item.oid() != kNoObject;
}

bool CApptCommands::openExisting(ObjectId oid, bool onEditPage)
{
    {
        CPimSession session(m_access.objectModel());
        std::unique_ptr<IPimItem> item = session.item(oid);
        if (!item)
            return false;
        item->display(onEditPage);
    }
    m_host.reloadCategories();
    return true;
}

bool CApptCommands::editAppointment(ObjectId oid)
{
    return oid >= 0 && openExisting(oid, true);
}

bool CApptCommands::viewAppointment(ObjectId oid)
{
    return oid >= 0 && openExisting(oid, false);
}
