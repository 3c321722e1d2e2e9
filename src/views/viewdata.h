// CViewData: the store and the data the view shows, assembled for one run: the store file
// (or a store that opens nothing when the file cannot be opened), the store access with its
// notification routing, the category table, the appointment lists and commands, the tasks
// area, and the Dates and Day views with their data source and actions. It registers the
// schedule views and the view core's hooks, and installs the loader's steps. Lives on the
// user-interface thread; only the loader steps run on the loader thread, into objects of
// their own. Dates are local calendar dates.
#pragma once

#include "pimdata/apptcommands.h"
#include "pimdata/apptstore.h"
#include "pimdata/dateitemarray.h"
#include "pimdata/loaddbsthread.h"
#include "pimdata/pimnotifications.h"
#include "pimdata/pimstoreaccess.h"
#include "sidefiles/categorytable.h"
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
    // Opens the store's databases on this thread, holds notifications back and gives the
    // loader its steps (categories, appointments with force, tasks). Call before begin().
    void installLoadSteps(CLoadDBsThread &loader);

    CPimStoreAccess &access() { return *m_access; }
    CPimNotifications &notifications() { return *m_notifications; }
    CCategoryTable &categories() { return m_categories; }
    CApptStore &appointments() { return *m_appointments; }
    CApptCommands &apptCommands() { return *m_apptCommands; }
    CTaskArea &tasks() { return *m_tasks; }
    CDatesStoreHost &datesHost() { return *m_datesHost; }
    CDatesAreas &datesAreas() { return *m_datesAreas; }

    // Store notifications: appointments, tasks and categories read again, then the refresh.
    void reloadAppointments();
    void reloadTasks();
    void reloadCategories();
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
    std::unique_ptr<CPimNotifications> m_notifications;
    std::unique_ptr<CPimStoreAccess> m_access;
    std::unique_ptr<CLoaderUi> m_loaderUi;
    CCategoryTable m_categories;
    std::unique_ptr<CApptStore> m_appointments;
    std::unique_ptr<CApptCommands> m_apptCommands;
    CDateItemArray m_dateItems; // birthdays and anniversaries: filled by the contacts' load
    std::unique_ptr<CTaskArea> m_tasks;
    std::unique_ptr<CStoreDatesSource> m_datesSource;
    std::unique_ptr<CDatesStoreHost> m_datesHost;
    std::unique_ptr<CDatesAreas> m_datesAreas;
};
