// CViewData: the data the view shows, assembled for one run over the store it is handed: the
// store access with its notification routing, the category table, the appointment lists and
// commands, the tasks area, and the Dates and Day views with their data source and actions.
// It is the view core's area data and the appointment commands' host, registers the schedule
// views, and installs the loader's steps. Lives on the user-interface thread; only the loader
// steps run on the loader thread, into objects of their own. Dates are local calendar dates.
#pragma once

#include "pimdata/apptcommandhost.h"
#include "pimdata/dateitemarray.h"
#include "pimdata/pimdata.h"
#include "platform/qt/paintercanvas.h"
#include "settings/viewsettingslistener.h"
#include "views/areadata.h"
#include "views/categorypictures.h"
#include "views/categorysetupmodel.h"
#include "views/contacts/contactarea.h"
#include "views/dates/datesareas.h"
#include "views/dates/datesstorehost.h"
#include "views/dates/storedatessource.h"
#include "views/journal/journallookup.h"
#include "views/loaderui.h"
#include "views/month/calendarviews.h"
#include "views/pimstores.h"
#include "views/tasks/taskarea.h"

#include <QImage>

#include <memory>

class CViewCore;
class IClock;
class IDatesDialogs;
class IUi;

class CViewData : public IAreaData, public IApptCommandHost, public IViewSettingsListener, public IJournalLookup
{
public:
    CViewData(CViewCore &core, IClock &clock, IUi &ui, CPimStores stores, IDatesDialogs &dialogs);
    ~CViewData() override;
    CViewData(const CViewData &) = delete;
    CViewData &operator=(const CViewData &) = delete;

    // Registers the schedule views and this object as the view core's area data.
    void registerWith(CViewCore &core);
    // Opens the store's databases on this thread and makes the start-up loader for that area,
    // with notifications held back and its steps set (categories, appointments with force,
    // tasks). The caller connects it and calls begin().
    std::unique_ptr<CLoadDBsThread> makeLoader(int firstArea);

    CPimStoreAccess &access() { return m_pim->access(); }
    CPimNotifications &notifications() { return m_pim->notifications(); }
    CCategoryTable &categories() { return m_pim->categories(); }
    CPimData &pim() { return *m_pim; }
    CCategoryPictures &categoryPictures() { return *m_categoryPictures; }
    // Every side file saved into the folder MYDOCS names now (after MYDOCS changed), in the
    // folder-change order; the files in the old folder stay as they are.
    void saveSideFilesToNewFolder();
    // OK on the options sheet: the "Categories" page's tables, when it changed something,
    // replace the program's, are saved, and the schedule and the tasks are read again.
    void takeCategorySetup(const CCategorySetupModel &page);
    // OK in "Category Filters": the working filters replace the program's and are saved at
    // once (a crash must not lose confirmed filters); the schedule is drawn again.
    void takeFilters(const QList<CFilterCategoryItem> &filters);
    CApptStore &appointments() { return m_pim->appointments(); }
    CApptCommands &apptCommands() { return m_pim->commands(); }
    CTaskArea &tasks() { return *m_tasks; }
    CContactArea &contacts() { return *m_contacts; }
    CDatesStoreHost &datesHost() { return *m_datesHost; }
    CDatesAreas &datesAreas() { return *m_datesAreas; }
    CCalendarViews &calendarViews() { return *m_calendarViews; }

    // Appointments (with the schedule's dates on show) and tasks read again.
    void reloadAppointments() override;
    void reloadTasks() override;
    void reloadContacts() override;
    void taskViewRebuild() override;
    // The appointment load and the task views follow the view's settings and the schedule
    // state: their bundles are worked out again from the one settings object (on every
    // settings notice, and before the loader takes its copy).
    void takeSettings();
    // IViewSettingsListener
    void viewSettingsChanged() override { takeSettings(); }

    // IAreaData
    void ensureScheduleData() override;
    void reloadDatesData() override;
    void taskSortChanged(int oldSort, int newSort) override;
    void contactSortChanged(int oldSort, int newSort) override;
    void categoriesChanged() override;
    void noteFlagsReload() override;
    void treesRebuild() override;
    void listsChanged() override;
    void infraredIn() override;
    QStringList filterNames() const override { return m_pim->filters().names(); }

    // IApptCommandHost
    void refresh(int scope) override;
    void reloadCategories() override;
    void journalApptCreated(ObjectId id, const QString &subject) override;
    void journalApptViewed(ObjectId id, const QString &subject) override;
    void journalApptRemoved(ObjectId id, const QString &subject) override;
    // The automatic journal entries of every area (not owned); none until the journal exists.
    void setAutoJournal(CAutoJournal *journal);
    // IJournalLookup
    std::optional<QString> itemName(int type, ObjectId id) override;

private:
    void connectNotifications();
    void addContactsStep(CLoadDBsThread &loader);

    CViewCore &m_core;
    IClock &m_clock;
    CAutoJournal *m_autoJournal = nullptr;
    IRecordDatabaseStore &m_databases;
    std::unique_ptr<CPimData> m_pim; // store access, notifications, categories, appointments
    std::unique_ptr<CLoaderUi> m_loaderUi;
    CDateItemArray m_dateItems; // birthdays and anniversaries: filled by the contacts' load
    std::unique_ptr<CCategoryPictures> m_categoryPictures;
    std::unique_ptr<CTaskArea> m_tasks;
    QImage m_measureImage{8, 8, QImage::Format_RGB32};
    std::unique_ptr<CPainterCanvas> m_measure; // the contact list's row height
    std::unique_ptr<CContactArea> m_contacts;
    std::unique_ptr<CStoreDatesSource> m_datesSource;
    std::unique_ptr<CDatesStoreHost> m_datesHost;
    std::unique_ptr<CDatesAreas> m_datesAreas;
    std::unique_ptr<CCalendarViews> m_calendarViews; // Month, Week, Bar Week
};
