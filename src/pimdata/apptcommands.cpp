// CApptCommands: delete, infrared, beam and the store's editor for appointments.
#include "pimdata/apptcommands.h"

#include "pimdata/pimnotifications.h"
#include "platform/store/pimprops.h"
#include "settings/area.h"
#include "platform/ui.h"

// Linear search of the loaded appointments for the first record with this oid. When none is loaded
// it returns an empty subject, which questions and journal entries then show as it is.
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

// Returns an item only for a recurring appointment whose loaded occurrence starts on, or runs
// into, the given day. An invalid day, a failed session or a one-off appointment gives null, and
// the callers then act on the whole item.
std::unique_ptr<IPimItem> CApptCommands::occurrenceOn(CPimSession &session, ObjectId oid, QDate day) const
{
    if (!day.isValid() || !session)
        return nullptr;
    // The occurrence that starts on that day, else one that reaches into it.
    const CApptRecord *reaching = nullptr;
    const QDateTime dayStart(day, QTime(0, 0));
    for (const CApptRecord &r : m_appointments.current()) {
        if (r.m_oid != oid || !r.m_recurring)
            continue;
        if (r.m_start.date() == day)
            return session.app()->occurrence(oid, r.m_start);
        // An occurrence runs into the day when it starts before midnight and ends after it.
        // Example: 23:00 with 120 minutes ends at 01:00 and counts, but 60 minutes ends exactly at
        // 00:00 and does not. Only the first such record is kept, and a record that starts on the
        // day still wins over it.
        if (!reaching && r.m_start < dayStart && r.m_start.addSecs(60LL * r.m_duration) > dayStart)
            reaching = &r;
    }
    return reaching ? session.app()->occurrence(oid, reaching->m_start) : nullptr;
}

CApptCommands::Scope CApptCommands::askScope(const QString &verb, const QString &subject)
{
    const QString question = QStringLiteral("'%1' is a recurring appointment. %2 this occurrence only, or all "
                                            "occurrences?").arg(subject, verb);
    // Answer 0 is this occurrence and 1 is all of them. Any other value, such as the -1 of a
    // cancelled choice, counts as Cancel.
    switch (m_access.ui().askChoice(question, {kThisOccurrence, kAllOccurrences})) {
    case 0: return Scope::This;
    case 1: return Scope::All;
    default: return Scope::Cancel;
    }
}

// The suppression is set before the remove so that the store's notice of this change does not
// trigger a second reload. On failure it is taken back: no notice will come, and the next real
// change would otherwise be swallowed.
bool CApptCommands::removeItem(IPimItem &item, bool occurrenceOnly)
{
    // The echo of this change is ignored once; a failed delete makes no echo.
    m_access.suppressNextNotification();
    if (occurrenceOnly ? item.removeOccurrence() : item.remove())
        return true;
    m_access.takeSuppress();
    m_access.ui().message(kAppointmentNotDeleted);
    return false;
}

bool CApptCommands::deleteAppointment(ObjectId oid, QDate day)
{
    if (oid < 0)
        return false;
    {
        // The session lives only in this block, so it has ended before the list is reloaded and
        // the view refreshed.
        CPimSession session(m_access.objectModel());
        if (!session)
            return false;
        const QString subject = subjectOf(oid);
        std::unique_ptr<IPimItem> item = occurrenceOn(session, oid, day);
        bool occurrenceOnly = false;
        // A known occurrence lets the user choose its scope. Anything else gets a plain yes/no
        // confirmation, and No deletes nothing.
        if (item) {
            const Scope scope = askScope(QStringLiteral("Delete"), subject);
            if (scope == Scope::Cancel)
                return false;
            occurrenceOnly = scope == Scope::This;
        } else {
            item = session.app()->itemFromOid(oid);
            // A series whose occurrence is not known here is deleted whole: the question says so.
            const bool series = item && item->property(PimProp::IsRecurring).toBool();
            const QString question = series ? QStringLiteral("Are you sure you would like to delete all occurrences of '%1'?")
                                            : QStringLiteral("Are you sure you would like to delete '%1'?");
            if (!m_access.ui().askYesNo(question.arg(subject)))
                return false;
        }
        // For a whole deletion the item is fetched again by oid, so choosing all occurrences
        // removes the series item rather than the occurrence.
        if (!occurrenceOnly)
            item = session.app()->itemFromOid(oid);
        // Reached when the oid is not in the store; the not-deleted message is shown, and no
        // journal entry is written.
        if (!item) {
            m_access.ui().message(kAppointmentNotDeleted);
            return false;
        }
        if (!removeItem(*item, occurrenceOnly))
            return false;
        // The subject was read before the delete; a failed delete logs nothing.
        m_host.journalApptRemoved(oid, subject);
    }
    m_appointments.reloadAppointments(true);
    m_host.refresh(RefreshScope::Schedule);
    return true;
}

bool CApptCommands::moveAppointment(ObjectId oid, QDate day, QDate newDay)
{
    // An invalid target or the same day is rejected before any session is opened.
    if (oid < 0 || !newDay.isValid() || day == newDay)
        return false;
    {
        CPimSession session(m_access.objectModel());
        if (!session)
            return false;
        std::unique_ptr<IPimItem> item = occurrenceOn(session, oid, day);
        if (item) {
            const Scope scope = askScope(QStringLiteral("Move"), subjectOf(oid));
            if (scope == Scope::Cancel)
                return false;
            // A series is never moved. Choosing all occurrences, or a recurring item with no known
            // occurrence on the day, only shows the not-moved message.
            if (scope == Scope::All) {
                m_access.ui().message(kSeriesNotMoved);
                return false;
            }
            // The chosen occurrence becomes an item of its own, and that item takes the new date;
            // a null result reaches the not-saved message below.
            item = item->detachOccurrence();
        } else {
            item = session.app()->itemFromOid(oid);
            if (item && item->property(PimProp::IsRecurring).toBool()) {
                m_access.ui().message(kSeriesNotMoved);
                return false;
            }
        }
        if (!item) {
            m_access.ui().message(kAppointmentNotSaved);
            return false;
        }
        // Only the date changes and the time of day is kept: 09:30 on the 3rd moved to the 5th
        // starts at 09:30 on the 5th.
        QDateTime start = item->property(PimProp::Start).toDateTime();
        start.setDate(newDay);
        item->setProperty(PimProp::Start, start);
        m_access.suppressNextNotification();
        if (!item->save()) {
            m_access.takeSuppress();
            m_access.ui().message(kAppointmentNotSaved);
            return false;
        }
    }
    m_appointments.reloadAppointments(true);
    m_host.refresh(RefreshScope::Schedule);
    return true;
}

QString CApptCommands::receivedText(const CInfraredReceipt &receipt)
{
    // Zero items and one item get their own wording; any other count is put into the plural text.
    QString text = receipt.items == 0   ? QStringLiteral("No items were received.")
                   : receipt.items == 1 ? QStringLiteral("1 item was received.")
                                        : QStringLiteral("%1 items were received.").arg(receipt.items);
    // The receipt's message is added only on failure, and only when it has text.
    if (!receipt.ok && !receipt.message.isEmpty())
        text += QStringLiteral("\n") + receipt.message;
    return text;
}

void CApptCommands::infraredIn(int currentArea)
{
    {
        // A failed session returns before any message, reload or refresh.
        CPimSession session(m_access.objectModel());
        if (!session)
            return;
        m_access.ui().message(receivedText(session.app()->receiveInfrared()));
    }
    // The refresh follows the area on show. Contacts only refresh, Tasks reload the tasks first,
    // and every other area reloads the appointments and refreshes the Schedule.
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
    // Beaming works only from the Schedule area. It fails when the item, the infrared folder or
    // adding the item to that folder fails, and otherwise returns what send returns.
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
    // The record keeps all-day as a number; any nonzero value stores true.
    item->setProperty(PimProp::AllDayEvent, record.m_allDay != 0);
    item->setProperty(PimProp::Start, record.m_start);
    item->setProperty(PimProp::Duration, record.m_duration);
    if (!item->save()) {
        m_access.ui().message(kAppointmentNotSaved);
        return kNoObject;
    }
    // Only after a successful save is one store notice suppressed and the creation journalled; the
    // new oid is returned.
    m_access.suppressNextNotification();
    m_host.journalApptCreated(item->oid(), record.m_subject);
    return item->oid();
}

ObjectId CApptCommands::addAppointment(const std::function<void(IPimItem &)> &prepare)
{
    CPimSession session(m_access.objectModel());
    std::unique_ptr<IPimItem> item = session.newItem(ItemKind::Appointment);
    if (!item)
        return kNoObject;
    // prepare may preset fields of the new item before its editor opens; an empty function is
    // skipped.
    if (prepare)
        prepare(*item);
    // The oid is returned only when editNew keeps the item; otherwise it is kNoObject.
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
    // An item that already has an oid before its editor opens was stored by the quick entry and is
    // on show in the view.
    const bool shown = item.oid() != kNoObject; // the quick entry stored it and the view shows it
    const bool saved = item.display(true);
    const QString subject = item.property(PimProp::Subject).toString();
    // A subject that is empty, or equal to No subject in any letter case, counts as none, so the
    // item is not kept.
    const bool noSubject = subject.isEmpty() || subject.compare(QStringLiteral("No subject"), Qt::CaseInsensitive) == 0;
    if (saved && !noSubject) {
        // An item the quick entry stored was logged when it was saved.
        if (!shown)
            m_host.journalApptCreated(item.oid(), subject);
        return true;
    }
    // Cancelled or left without a subject: the new item is gone again.
    if (item.oid() == kNoObject)
        return false;
    // An item stored only by this editor was never shown, so it is removed directly, with no
    // suppression, reload or refresh.
    if (!shown) {
        item.remove();
        return false;
    }
    // A quick entry the view already shows goes through removeItem, and only after a successful
    // removal are the list reloaded and the Schedule refreshed.
    if (removeItem(item, false)) {
        m_appointments.reloadAppointments(true);
        m_host.refresh(RefreshScope::Schedule);
    }
    return false;
}

bool CApptCommands::openExisting(ObjectId oid, QDate day, bool onEditPage)
{
    {
        CPimSession session(m_access.objectModel());
        std::unique_ptr<IPimItem> item = occurrenceOn(session, oid, day);
        if (item) {
            // For a recurring occurrence the user chooses between the detached occurrence and the
            // whole series item.
            const Scope scope = askScope(QStringLiteral("Change"), subjectOf(oid));
            if (scope == Scope::Cancel)
                return false;
            // The detached occurrence is stored only when its editor saves it.
            item = scope == Scope::This ? item->detachOccurrence() : session.item(oid);
            if (!item) {
                m_access.ui().message(kAppointmentNotSaved);
                return false;
            }
        } else {
            item = session.item(oid);
        }
        // A missing item returns false without a message.
        if (!item)
            return false;
        item->display(onEditPage);
    }
    // After the editor is closed the category table is read again, and the viewing is journalled
    // with the subject of the loaded record.
    m_host.reloadCategories();
    m_host.journalApptViewed(oid, subjectOf(oid));
    return true;
}

bool CApptCommands::editAppointment(ObjectId oid, QDate day)
{
    // Negative oids are rejected. Edit passes true to display and view passes false.
    return oid >= 0 && openExisting(oid, day, true);
}

bool CApptCommands::viewAppointment(ObjectId oid, QDate day)
{
    return oid >= 0 && openExisting(oid, day, false);
}
