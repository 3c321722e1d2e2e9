// CViewData: the store and the data the view shows, assembled for one run: the store file
// (or a store that opens nothing when the file cannot be opened), the store access with its
// notification routing, the category table, the appointment lists and commands, the tasks
// area, and the Dates and Day views with their data source and actions. It registers the
// schedule views and the view core's hooks, and installs the loader's steps. Lives on the
// user-interface thread; only the loader steps run on the loader thread, into objects of
// their own. Dates are local calendar dates.
#pragma once

#include "pimdata/dateitemarray.h"
#include "pimdata/pimdata.h"
#include "views/dates/datesareas.h"
#include "views/dates/datesstorehost.h"
#include "views/dates/storedatessource.h"
#include "views/loaderui.h"
#include "views/tasks/taskarea.h"
#include "views/viewcore.h"

#include <QString>
#include <memory>

class CSqliteStore;
class CUnopenedStore;
class IClock;
class IUi;

class CViewData
{
public:
    // Opens the store at `storePath` (created when missing). A file that is no store or
    // cannot be opened leaves every database unopened: the readers then show their messages.
    CViewData(CViewCore &core, IClock &clock, IUi &ui, const QString &storePath);
    ~CViewData();
    CViewData(const CViewData &) = delete;
    CViewData &operator=(const CViewData &) = delete;

    // The open failure of the store file; empty when it opened.
    QString openError() const { return m_openError; }
    // The SQLite store, null when the file could not be opened.
    CSqliteStore *sqliteStore() const { return m_sqlite.get(); }

    // Registers the Dates and Day views and the view core's hooks.
    void registerWith(CViewCore &core);
    // Opens the store's databases on this thread and makes the start-up loader for that area,
    // with notifications held back and its steps set (categories, appointments with force,
    // tasks). The caller connects it and calls begin().
    std::unique_ptr<CLoadDBsThread> makeLoader(int firstArea);

    CPimStoreAccess &access() { return m_pim->access(); }
    CPimNotifications &notifications() { return m_pim->notifications(); }
    CCategoryTable &categories() { return m_pim->categories(); }
    CApptStore &appointments() { return m_pim->appointments(); }
    CApptCommands &apptCommands() { return m_pim->commands(); }
    CTaskArea &tasks() { return *m_tasks; }
    CDatesStoreHost &datesHost() { return *m_datesHost; }
    CDatesAreas &datesAreas() { return *m_datesAreas; }

    // Appointments (with the schedule's dates on show) and tasks read again.
    void reloadAppointments();
    void reloadTasks();
    // The view's settings copied into the appointment load and the task views.
    void takeSettings();

private:
    void openStore(const QString &path);
    void connectNotifications();
    CViewCore::Hooks hooks();

    CViewCore &m_core;
    IClock &m_clock;
    QString m_openError;
    std::unique_ptr<CSqliteStore> m_sqlite;
    std::unique_ptr<CUnopenedStore> m_unopened;
    IRecordDatabaseStore *m_databases = nullptr;
    IPimApplicationFactory *m_objectModel = nullptr;
    std::unique_ptr<CPimData> m_pim; // store access, notifications, categories, appointments
    std::unique_ptr<CLoaderUi> m_loaderUi;
    CDateItemArray m_dateItems; // birthdays and anniversaries: filled by the contacts' load
    std::unique_ptr<CTaskArea> m_tasks;
    std::unique_ptr<CStoreDatesSource> m_datesSource;
    std::unique_ptr<CDatesStoreHost> m_datesHost;
    std::unique_ptr<CDatesAreas> m_datesAreas;
};
