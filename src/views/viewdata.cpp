// CViewData: the data and the schedule views of the view, and how store notifications, the
// view core and the loader reach them.
#include "views/viewdata.h"

#include "views/viewcore.h"

#include <memory>

CViewData::CViewData(CViewCore &core, IClock &clock, IUi &ui, CPimStores stores, IDatesDialogs &dialogs)
    : m_core(core), m_clock(clock), m_databases(stores.databases)
{
    m_pim = std::make_unique<CPimData>(stores.databases, stores.objectModel, ui, clock,
                                       [&core] { return core.area(); }, *this);
    m_loaderUi = std::make_unique<CLoaderUi>(access());
    m_tasks = std::make_unique<CTaskArea>(access(), m_databases, clock, *m_pim, categories());
    m_datesSource = std::make_unique<CStoreDatesSource>(appointments(), categories(), m_dateItems,
                                                        m_tasks->taskArray());
    m_datesHost = std::make_unique<CDatesStoreHost>(core, appointments(), apptCommands(), access(),
                                                    m_tasks->commands(), dialogs);
    m_datesAreas = std::make_unique<CDatesAreas>(core, clock, *m_datesSource, *m_datesHost, m_tasks.get());
    m_calendarViews = std::make_unique<CCalendarViews>(core, clock, *m_datesSource, *m_datesHost, apptCommands());
    connectNotifications();
    takeSettings();
}

CViewData::~CViewData() = default;

void CViewData::takeSettings()
{
    const CViewSettings &view = m_core.settings();
    CApptLoadOptions &o = appointments().options();
    o.showRecurring = view.showRecurring ? 1 : 0;
    o.noteText = view.noteText ? 1 : 0;
    o.showNote = view.showNote ? 1 : 0;
    o.viewAhead = view.viewAhead;
    o.schedView = m_core.scheduleView();
    o.dayDate = m_core.dayDate();
    o.weekDate = m_core.weekDate();
    o.monthDate = m_core.monthDate();
    // The view core holds TASKSORT until exit; the stored value may be older.
    m_tasks->setSettings(CTaskViewSettings::fromView(view, m_core.taskSort()));
}

void CViewData::registerWith(CViewCore &core)
{
    m_datesAreas->registerWith(core);
    m_calendarViews->registerWith(core);
    core.setAreaData(this);
    core.addSettingsListener(this);
}

// ---------------------------------------------------------------- the view core's area data

void CViewData::ensureScheduleData()
{
    m_datesHost->reloadAppointments(false);
}

void CViewData::reloadDatesData()
{
    m_datesHost->reloadAppointments(true);
}

void CViewData::taskSortChanged(int oldSort, int newSort)
{
    m_tasks->taskSortChanged(oldSort, newSort);
}

void CViewData::categoriesChanged()
{
    m_pim->reloadCategoryTable();
}

void CViewData::noteFlagsReload()
{
    reloadAppointments();
    reloadTasks();
}

void CViewData::treesRebuild()
{
    m_tasks->rebuildTaskView();
}

void CViewData::listsChanged()
{
    reloadAppointments();
    reloadTasks();
}

// Infrared In reads the current area's data again; the items received may belong to the other
// lists too, so both are read.
void CViewData::infraredIn()
{
    apptCommands().infraredIn(m_core.area());
    if (m_core.area() == Area::Tasks)
        reloadAppointments();
    else
        reloadTasks();
    m_core.refresh(RefreshScope::All);
}

// ---------------------------------------------------------------- the appointment commands' host

void CViewData::refresh(int scope)
{
    m_core.refresh(scope);
}

void CViewData::reloadCategories()
{
    m_pim->reloadCategoryTable();
}

// ---------------------------------------------------------------- notifications

// Appointments and categories are read again by CPimData itself (the appointment options keep
// the schedule's dates on show: every date move reloads through the dates host, which sets them).
void CViewData::connectNotifications()
{
    CPimNotifications *n = &notifications();
    QObject::connect(n, &CPimNotifications::reloadTasks, n, [this] { reloadTasks(); });
    QObject::connect(n, &CPimNotifications::refresh, n, [this](int scope) { m_core.refresh(scope); });
}

void CViewData::reloadAppointments()
{
    m_datesHost->reloadAppointments(true);
}

void CViewData::reloadTasks()
{
    m_tasks->reloadTasks();
    m_tasks->rebuildTaskView();
}

// ---------------------------------------------------------------- loader

std::unique_ptr<CLoadDBsThread> CViewData::makeLoader(int firstArea)
{
    takeSettings(); // the appointment step copies the options now
    std::unique_ptr<CLoadDBsThread> loader = m_pim->makeLoader(firstArea);
    const CTaskViewSettings settings = m_tasks->settings();
    loader->setStep(LoadStep::Tasks, [this, settings](CLoadContext &context) -> CLoadDBsThread::HandOver {
        // A reader of its own on this thread; the area's reader opens on the next reload.
        CTaskDatabase reader(m_databases, *m_loaderUi, m_clock);
        auto tasks = std::make_shared<QList<CTaskItem>>();
        reader.reload(settings.taskSort, settings.showNote, context.categories, tasks.get());
        return [this, tasks] {
            m_tasks->taskArray() = std::move(*tasks);
            m_tasks->rebuildTaskView();
        };
    });
    return loader;
}
