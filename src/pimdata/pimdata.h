// CPimData: the view's store state in one place, wired and ready: store access (databases,
// suppress flag), the category table, the appointment lists, the change
// notifications and the appointment commands, plus the start-up loader with this folder's
// steps installed. The view owns one and connects its refreshes and the other areas' reloads.
#pragma once

#include "pimdata/apptcommands.h"
#include "pimdata/apptstore.h"
#include "pimdata/categoryreload.h"
#include "pimdata/loaddbsthread.h"
#include "pimdata/pimnotifications.h"
#include "pimdata/pimstoreaccess.h"
#include "sidefiles/categorytable.h"
#include "sidefiles/customicontable.h"
#include "sidefiles/filtertable.h"
#include "sidefiles/sidefilefolder.h"

#include <QObject>
#include <functional>
#include <memory>

class CPimData : public QObject, public ICategoryReload
{
    Q_OBJECT
public:
    // `currentArea` gives the view's area (Area); `host` serves the appointment commands.
    CPimData(IRecordDatabaseStore &databases, IPimApplicationFactory &objectModel, IUi &ui, const IClock &clock,
             std::function<int()> currentArea, IApptCommandHost &host, QObject *parent = nullptr);
    ~CPimData() override;

    CPimStoreAccess &access() { return m_access; }
    CCategoryTable &categories() { return m_categories; }
    CCustomIconTable &customIcons() { return m_customIcons; }
    CFilterTable &filters() { return m_filters; }
    // The side files' folder follows this MYDOCS value (it must outlive this object).
    void setMyDocs(const int *myDocs) { m_sideFiles = CSideFileFolder(myDocs); }
    const CSideFileFolder &sideFiles() const { return m_sideFiles; }
    // cgyinfo.kpd, CustomIcons.kpd and Filters.kpd; false when not written (see their tables' guards).
    bool saveCategories() const { return m_categories.save(m_sideFiles); }
    bool saveCustomIcons() const { return m_customIcons.save(m_sideFiles); }
    bool saveFilters() const { return m_filters.save(m_sideFiles); }
    CApptStore &appointments() { return m_appointments; }
    CPimNotifications &notifications() { return m_notifications; }
    CApptCommands &commands() { return m_commands; }

    // Opens the store's databases and makes the loader for the first area with the category
    // and appointment steps installed and the notifications held until it ends. Add the other
    // steps (tasks, contacts, side files), connect its signals, then call begin().
    std::unique_ptr<CLoadDBsThread> makeLoader(int firstArea);

    // A category notification or an editor's close: cgyinfo.kpd is saved, then the category
    // database and the side file are read again, so no colour set in this run is lost.
    void reloadCategoryTable() override;

private:
    const IClock &m_clock;
    CPimStoreAccess m_access;
    CSideFileFolder m_sideFiles;
    CCategoryTable m_categories;
    CCustomIconTable m_customIcons;
    CFilterTable m_filters;
    CApptStore m_appointments;
    CPimNotifications m_notifications;
    CApptCommands m_commands;
};
