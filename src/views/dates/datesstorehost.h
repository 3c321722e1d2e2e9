// CDatesStoreHost: the Dates and Day views' actions carried out on the view core and the store:
// reloads with the schedule dates on show, refreshes, the store's appointment commands, the
// task commands for a task line's check box, and saving a quick entry. Dialogs come from
// IDatesDialogs.
#pragma once

#include "views/dates/dateshost.h"

class CApptCommands;
class CApptStore;
class CPimStoreAccess;
class CTaskCommands;
class CViewCore;
class IDatesDialogs;

class CDatesStoreHost : public IDatesHost
{
public:
    CDatesStoreHost(CViewCore &core, CApptStore &appointments, CApptCommands &commands, CPimStoreAccess &access,
                    CTaskCommands &tasks, IDatesDialogs &dialogs)
        : m_core(core), m_appointments(appointments), m_commands(commands), m_access(access), m_tasks(tasks),
          m_dialogs(dialogs) {}

    void reloadAppointments(bool force) override;
    void refresh(int scope) override;
    void scheduleViewChanged() override;
    void viewItem(int kind, ObjectId id) override;
    void editAppointment(ObjectId id) override;
    void removeAppointment(ObjectId id) override;
    void beamAppointment(ObjectId id) override;
    // The task commands toggle it; the schedule is refreshed once.
    void toggleTaskCompletion(ObjectId id) override;
    // No position to return to until the search area exists.
    bool returnToSearchPosition() override { return false; }
    bool chooseDate(QDate *date) override;
    QuickEntry quickAppointmentEntry(CApptRecord *record) override;
    // Creates the item through the object model; the program's own change is then reloaded
    // here and its echo from the store is ignored once.
    ObjectId saveNewAppointment(const CApptRecord &record) override;
    void editNewAppointment(ObjectId id) override;
    void newAppointmentInEditor(QDate startDay) override;

private:
    CViewCore &m_core;
    CApptStore &m_appointments;
    CApptCommands &m_commands;
    CPimStoreAccess &m_access;
    CTaskCommands &m_tasks;
    IDatesDialogs &m_dialogs;
};
