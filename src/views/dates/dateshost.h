// IDatesHost: what the Dates and Day views ask of the view and the frame around them:
// reloading and redrawing, the frame's bars, the item dialogs and the store's new items.
#pragma once

#include "pimdata/apptrecord.h"
#include "settings/refreshscope.h"

#include <QDate>

class IDatesHost
{
public:
    // Answer of the quick appointment entry.
    enum class QuickEntry { Cancel, Save, SaveAndEdit };

    virtual ~IDatesHost() = default;

    // Reload appointments (force: clear every list first).
    virtual void reloadAppointments(bool force) = 0;
    // Refresh by RefreshScope.
    virtual void refresh(int scope) = 0;
    // The schedule view changed: the frame updates its tab and tool bars.
    virtual void scheduleViewChanged() = 0;
    // The store's own dialog on an item (kind 0 appointment, 1 task, 2 contact).
    virtual void viewItem(int kind, ObjectId id) = 0;
    // The store's editor on an appointment, its removal (with the confirmation question) and
    // its infrared send.
    virtual void editAppointment(ObjectId id) = 0;
    virtual void removeAppointment(ObjectId id) = 0;
    virtual void beamAppointment(ObjectId id) = 0;
    virtual void toggleTaskCompletion(ObjectId id) = 0;
    // "Previous View" in the search results: back to the remembered position; false when none.
    virtual bool returnToSearchPosition() = 0;
    // The date dialog of "Set Top Date"; false when cancelled.
    virtual bool chooseDate(QDate *date) = 0;
    // The quick entry dialog on a new appointment; it may change the record.
    virtual QuickEntry quickAppointmentEntry(CApptRecord *record) = 0;
    // Saves a new appointment; its identifier, -1 on failure.
    virtual ObjectId saveNewAppointment(const CApptRecord &record) = 0;
    // The store's editor on a new item (deleted again when left without subject).
    virtual void editNewAppointment(ObjectId id) = 0;
    // A new appointment in the store's editor; its start moved to `startDay` when valid.
    virtual void newAppointmentInEditor(QDate startDay) = 0;
};
