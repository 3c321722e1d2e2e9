// CApptCommands: the schedule's commands on the store: delete an appointment, receive by
// infrared, beam an appointment, and open the store's own editor to add, edit or view one.
// Each opens an object-model session for its work and acts on the identifier it is given.
// What belongs to other parts (refresh, tasks, categories) is reached through the host.
#pragma once

#include "pimdata/apptcommandhost.h"
#include "pimdata/apptstore.h"
#include "platform/store/objectmodel.h"

#include <functional>

// What the user is told when the store refuses a write.
inline const QString kAppointmentNotSaved = QStringLiteral("Unable to save the appointment");
inline const QString kSeriesNotMoved =
    QStringLiteral("All occurrences of a recurring appointment can not be moved by dragging. Open the appointment to "
                   "change its recurrence.");
inline const QString kAppointmentNotDeleted = QStringLiteral("Unable to delete the appointment");

class CApptCommands
{
public:
    CApptCommands(CPimStoreAccess &access, CApptStore &appointments, IApptCommandHost &host);

    // The item commands take the appointment's identifier and the day it was selected on: for
    // a recurring appointment that day names the occurrence, and the user is asked whether the
    // command is for this occurrence or for all of them.
    //
    // "Remove Appointment": asks "Are you sure you would like to delete '%s'?" (an occurrence:
    // this occurrence, all occurrences or Cancel); true when something was deleted.
    bool deleteAppointment(ObjectId oid, QDate day = QDate());
    // Moves the appointment that starts on `day` to `newDay`, keeping its time of day (one
    // save; its echo is ignored). An occurrence of a recurring appointment asks "this
    // occurrence" or "all": this one becomes an exception of its series; the whole series is
    // not moved by a drop (its rule may name weekdays), which the user is told.
    bool moveAppointment(ObjectId oid, QDate day, QDate newDay);
    // "Infrared In...": receives, tells how many items arrived (and the first problem), then
    // reloads the data of `currentArea` and refreshes it.
    void infraredIn(int currentArea);
    // The message after a receive.
    static QString receivedText(const CInfraredReceipt &receipt);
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
    // The editor on an item just saved by the program (quick entry): the same subject rule, and
    // Cancel deletes it again (it is still new to the user). Returns false when the item is
    // gone or was deleted again.
    bool editNewAppointment(ObjectId oid);
    // "Full Appointment Entry": the editor on its editing page for an existing item. For an
    // occurrence, "this occurrence" opens the editor on the occurrence made an appointment of
    // its own (nothing is stored unless it is saved), "all occurrences" on the series.
    bool editAppointment(ObjectId oid, QDate day = QDate());
    // "View Appointment": the editor on that appointment; nothing without one. Its dialog can
    // change the item, so an occurrence asks as Edit does.
    bool viewAppointment(ObjectId oid, QDate day = QDate());

    // The question's answers for an occurrence.
    static inline const QString kThisOccurrence = QStringLiteral("This occurrence");
    static inline const QString kAllOccurrences = QStringLiteral("All occurrences");

private:
    enum class Scope { Cancel, This, All };

    // Shows the new item on the editing page; deletes it again when left without a subject or
    // cancelled.
    bool editNew(IPimItem &item);
    bool openExisting(ObjectId oid, QDate day, bool onEditPage);
    // The occurrence of recurring appointment `oid` listed on `day`; null for other items.
    std::unique_ptr<IPimItem> occurrenceOn(CPimSession &session, ObjectId oid, QDate day) const;
    // "This occurrence" or "all occurrences" for a command on an occurrence.
    Scope askScope(const QString &verb, const QString &subject);
    // Deletes the item (or only the occurrence); the store's echo is ignored once.
    bool removeItem(IPimItem &item, bool occurrenceOnly);
    QString subjectOf(ObjectId oid) const;

    CPimStoreAccess &m_access;
    CApptStore &m_appointments;
    IApptCommandHost &m_host;
};
