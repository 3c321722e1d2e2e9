// CDatesStoreHost: the Dates and Day views' actions carried out on the view core and the store:
// reloads with the schedule dates on show, refreshes, the store's appointment commands, and
// saving a quick entry. Dialogs and what belongs to other areas come in through hooks.
#pragma once

#include "views/dates/dateshost.h"

#include <functional>

class CApptCommands;
class CApptStore;
class CPimStoreAccess;
class CViewCore;

class CDatesStoreHost : public IDatesHost
{
public:
    CDatesStoreHost(CViewCore &core, CApptStore &appointments, CApptCommands &commands, CPimStoreAccess &access)
        : m_core(core), m_appointments(appointments), m_commands(commands), m_access(access) {}

    void reloadAppointments(bool force) override;
    void refresh(int scope) override;
    void scheduleViewChanged() override;
    void viewItem(int kind, ObjectId id) override;
    void editAppointment(ObjectId id) override;
    void removeAppointment(ObjectId id) override;
    void beamAppointment(ObjectId id) override;
    void toggleTaskCompletion(ObjectId id) override;
    bool returnToSearchPosition() override;
    bool chooseDate(QDate *date) override;
    QuickEntry quickAppointmentEntry(CApptRecord *record) override;
    // Creates the item through the object model; the program's own change is then reloaded
    // here and its echo from the store is ignored once.
    ObjectId saveNewAppointment(const CApptRecord &record) override;
    void editNewAppointment(ObjectId id) override;
    void newAppointmentInEditor(QDate startDay) override;

    // Hooks (empty ones do nothing): the frame's tab and tool bars, the date dialog of
    // "Set Top Date", the quick entry dialog, the task and contact items, the search position.
    std::function<void()> frameBars;
    std::function<bool(QDate *)> dateDialog;
    std::function<QuickEntry(CApptRecord *)> quickEntryDialog;
    std::function<void(ObjectId)> toggleTask;
    std::function<void(int kind, ObjectId)> viewOtherItem;
    std::function<bool()> searchPosition;

private:
    CViewCore &m_core;
    CApptStore &m_appointments;
    CApptCommands &m_commands;
    CPimStoreAccess &m_access;
};
