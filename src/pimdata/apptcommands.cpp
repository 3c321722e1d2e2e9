// CApptCommands: delete, infrared, beam and the store's editor for appointments.
#include "pimdata/apptcommands.h"

#include "pimdata/pimnotifications.h"
#include "platform/store/pimprops.h"
#include "platform/ui.h"

QString CApptCommands::subjectOf(ObjectId oid) const
{
    for (const CApptRecord &r : m_appointments.current()) {
        if (r.m_oid == oid)
            return r.m_subject;
    }
    return QString();
}

CApptCommands::CApptCommands(CPimStoreAccess &access, CApptStore &appointments)
    : m_access(access), m_appointments(appointments)
{
}

bool CApptCommands::deleteSelected()
{
    const ObjectId oid = m_access.selectedOid();
    if (m_access.selectedKind() != SelKind::Appointment || oid < 0)
        return false;
    const QString question = QStringLiteral("Are you sure you would like to delete '%1'?").arg(subjectOf(oid));
    if (!m_access.ui().askYesNo(question))
        return false;
    {
        CPimSession session(m_access.objectModel());
        if (!session)
            return false;
        std::unique_ptr<IPimItem> item = session.app()->itemFromOid(oid);
        if (!item)
            return false;
        // The echo of this change is ignored once; a failed delete makes no echo.
        m_access.suppressNextNotification();
        if (!item->remove()) {
            m_access.takeSuppress();
            return false;
        }
    }
    if (journalRemoved)
        journalRemoved(oid, SelKind::Appointment);
    m_appointments.reloadAppointments(true);
    if (refresh)
        refresh(RefreshScope::Schedule);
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
    if (currentArea == 2) {
        if (reloadContacts)
            reloadContacts();
        scope = RefreshScope::Contacts;
    } else if (currentArea == 1) {
        if (reloadTasks)
            reloadTasks();
        scope = RefreshScope::Tasks;
    } else {
        m_appointments.reloadAppointments(true);
    }
    if (refresh)
        refresh(scope);
}

bool CApptCommands::beamSelected(int currentArea)
{
    const ObjectId oid = m_access.selectedOid();
    if (oid < 0)
        return false;
    int kind = m_access.selectedKind();
    if (currentArea == 2)
        kind = SelKind::Contact;
    else if (currentArea == 1)
        kind = SelKind::Task;
    else if (currentArea != 0)
        return false;
    if (kind == SelKind::Contact)
        return beamContact && beamContact(oid);
    if (kind == SelKind::Task)
        return beamTask && beamTask(oid);
    if (kind != SelKind::Appointment)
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

ObjectId CApptCommands::addAppointment(const std::function<void(IPimItem &)> &prepare)
{
    CPimSession session(m_access.objectModel());
    if (!session)
        return kNoObject;
    std::unique_ptr<IPimItem> item = session.app()->createItem(ItemKind::Appointment);
    if (!item)
        return kNoObject;
    if (prepare)
        prepare(*item);
    return editNew(*item) ? item->oid() : kNoObject;
}

bool CApptCommands::editNewAppointment(ObjectId oid)
{
    CPimSession session(m_access.objectModel());
    if (!session)
        return false;
    std::unique_ptr<IPimItem> item = session.app()->itemFromOid(oid);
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
        if (!session)
            return false;
        std::unique_ptr<IPimItem> item = session.app()->itemFromOid(oid);
        if (!item)
            return false;
        item->display(onEditPage);
    }
    if (journalEdited)
        journalEdited(oid, SelKind::Appointment);
    if (reloadCategories)
        reloadCategories();
    return true;
}

bool CApptCommands::editAppointment(ObjectId oid)
{
    return oid >= 0 && openExisting(oid, true);
}

bool CApptCommands::viewSelected()
{
    if (m_access.selectedKind() != SelKind::Appointment || m_access.selectedOid() < 0)
        return false;
    return openExisting(m_access.selectedOid(), false);
}
