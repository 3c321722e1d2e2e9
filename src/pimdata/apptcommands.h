// CApptCommands: the schedule's commands on the store: delete the selected appointment, receive
// by infrared, beam the selected item, and open the store's own editor to add, edit or view an
// appointment. Each opens an object-model session for its work. What belongs to other parts
// (journal, categories, tasks and contacts) is reached through the hooks.
#pragma once

#include "pimdata/apptstore.h"

#include <functional>

class CApptCommands
{
public:
    static constexpr int kCmdView = 32771;
    static constexpr int kCmdInfraredIn = 32774;
    static constexpr int kCmdBeam = 32775;
    static constexpr int kCmdRemove = 32778;

    CApptCommands(CPimStoreAccess &access, CApptStore &appointments);

    // Hooks the view fills; an empty hook is skipped.
    std::function<void(ObjectId, int kind)> journalRemoved; // automatic journal: an item was removed
    std::function<void(ObjectId, int kind)> journalEdited;  // automatic journal: an item was edited or viewed
    std::function<void()> reloadCategories;                 // category table reload after the editor
    std::function<void(int scope)> refresh;                 // RefreshScope
    std::function<void()> reloadTasks;                      // infrared in on the tasks area
    std::function<void()> reloadContacts;                   // infrared in on the contacts area
    std::function<bool(ObjectId)> beamTask;
    std::function<bool(ObjectId)> beamContact;

    // "Remove Appointment": asks "Are you sure you would like to delete '%s'?"; true when deleted.
    bool deleteSelected();
    // "Infrared In...": receives, then reloads the data of `currentArea` and refreshes it.
    void infraredIn(int currentArea);
    // "Beam": the selected contact, task or appointment by area and selection; false when
    // nothing was sent.
    bool beamSelected(int currentArea);
    // Adds through the store's editor, opened on its editing page. `prepare` may fill the new
    // item first (start, duration). A new item left without a subject, or with "No subject",
    // is deleted again. Returns the new item's identifier, or -1.
    ObjectId addAppointment(const std::function<void(IPimItem &)> &prepare = {});
    // The editor on an item just saved by the program (quick entry): the same subject rule.
    // Returns false when the item is gone or was deleted again.
    bool editNewAppointment(ObjectId oid);
    // "Full Appointment Entry": the editor on its editing page for an existing item.
    bool editAppointment(ObjectId oid);
    // "View Appointment": the editor for the selected appointment; nothing without one.
    bool viewSelected();

private:
    // Shows the new item on the editing page; deletes it again when left without a subject.
    bool editNew(IPimItem &item);
    bool openExisting(ObjectId oid, bool onEditPage);
    QString subjectOf(ObjectId oid) const;

    CPimStoreAccess &m_access;
    CApptStore &m_appointments;
};
