// CApptCommands: the schedule's commands on the store: delete an appointment, receive by
// infrared, beam an appointment, and open the store's own editor to add, edit or view one.
// Each opens an object-model session for its work and acts on the identifier it is given.
// What belongs to other parts (refresh, tasks, categories) is reached through the host.
#pragma once

#include "pimdata/apptcommandhost.h"
#include "pimdata/apptstore.h"

#include <functional>

// What the user is told when the store refuses a write.
inline const QString kAppointmentNotSaved = QStringLiteral("Unable to save the appointment");
inline const QString kAppointmentNotDeleted = QStringLiteral("Unable to delete the appointment");

class CApptCommands
{
public:
    CApptCommands(CPimStoreAccess &access, CApptStore &appointments, IApptCommandHost &host);

    // "Remove Appointment": asks "Are you sure you would like to delete '%s'?"; true when deleted.
    bool deleteAppointment(ObjectId oid);
    // "Infrared In...": receives, then reloads the data of `currentArea` and refreshes it.
    void infraredIn(int currentArea);
    // "Beam" on an appointment of the schedule area; false when nothing was sent (the other
    // areas beam their own items).
    bool beamAppointment(ObjectId oid, int currentArea);
    // Saves a new appointment with the record's subject, location, all-day flag, start and
    // duration; its echo from the store is ignored once. Its identifier, or kNoObject.
    ObjectId saveAppointment(const CApptRecord &record);
    // Adds through the store's editor, opened on its editing page. `prepare` may fill the new
    // item first (start, duration). A new item left without a subject, or with "No subject",
    // is deleted again. Returns the new item's identifier, or -1.
    ObjectId addAppointment(const std::function<void(IPimItem &)> &prepare = {});
    // The editor on an item just saved by the program (quick entry): the same subject rule.
    // Returns false when the item is gone or was deleted again.
    bool editNewAppointment(ObjectId oid);
    // "Full Appointment Entry": the editor on its editing page for an existing item.
    bool editAppointment(ObjectId oid);
    // "View Appointment": the editor on that appointment; nothing without one.
    bool viewAppointment(ObjectId oid);

private:
    // Shows the new item on the editing page; deletes it again when left without a subject.
    bool editNew(IPimItem &item);
    bool openExisting(ObjectId oid, bool onEditPage);
    QString subjectOf(ObjectId oid) const;

    CPimStoreAccess &m_access;
    CApptStore &m_appointments;
    IApptCommandHost &m_host;
};
