// CViewData: the store, the data and the schedule views of the view, and how store
// notifications, the view core's hooks and the loader reach them.
#include "views/viewdata.h"

#include "platform/sqlite/sqlitestore.h"
#include "settings/settingsaccess.h"
#include "views/unopenedstore.h"
#include "views/viewcore.h"

#include <memory>

CViewData::CViewData(CViewCore &core, IClock &clock, IUi &ui, const QString &storePath)
    : m_core(core), m_clock(clock)
{
    openStore(storePath);
    m_pim = std::make_unique<CPimData>(*m_databases, *m_objectModel, ui, clock, [&core] { return core.area(); });
    m_loaderUi = std::make_unique<CLoaderUi>(access());
    m_tasks = std::make_unique<CTaskArea>(access(), *m_databases, clock, core.store(), categories());
    m_datesSource = std::make_unique<CStoreDatesSource>(appointments(), categories(), m_dateItems,
                                                        m_tasks->taskArray());
    m_datesHost = std::make_unique<CDatesStoreHost>(core, appointments(), apptCommands(), access());
    m_datesAreas = std::make_unique<CDatesAreas>(
        core, clock, *m_datesSource, *m_datesHost, &access(),
        [this](ICanvas &canvas, int width, const CTaskItem &task, int x, int y, bool highlighted, bool draw) {
            return m_tasks->paintTaskLine(canvas, width, task, x, y, highlighted, draw);
        });

    apptCommands().refresh = [&core](int scope) { core.refresh(scope); };
    apptCommands().reloadTasks = [this] { reloadTasks(); };
    m_tasks->display().reloadCategories = [this] { m_pim->reloadCategoryTable(); };
    m_datesHost->toggleTask = [this, &core](ObjectId id) {
        if (m_tasks->toggleCompletion(id))
            core.refresh(RefreshScope::Schedule);
    };
    connectNotifications();
    takeSettings();
}

CViewData::~CViewData() = default;

void CViewData::openStore(const QString &path)
{
    m_sqlite = CSqliteStore::open(path, &m_openError);
    if (m_sqlite) {
        m_sqlite->setClock(&m_clock);
        m_databases = m_sqlite.get();
        m_objectModel = m_sqlite.get();
        return;
    }
    if (m_openError.isEmpty())
        m_openError = path;
    m_unopened = std::make_unique<CUnopenedStore>();
    m_databases = m_unopened.get();
    m_objectModel = m_unopened.get();
}

void CViewData::takeSettings()
{
    const CViewSettings &view = m_core.settings();
    CApptLoadOptions &o = appointments().options();
    o.showRecurring = CSettingsAccess::readInt(m_core.store(), SettingId::ShowRecurring);
    o.noteText = CSettingsAccess::readInt(m_core.store(), SettingId::NoteText);
    o.showNote = view.showNote ? 1 : 0;
    o.viewAhead = view.viewAhead;
    o.schedView = m_core.scheduleView();
    o.dayDate = m_core.dayDate();
    o.weekDate = m_core.weekDate();
    o.monthDate = m_core.monthDate();
    // The view core holds TASKSORT until exit; the stored value may be older.
    CTaskViewSettings tasks = CTaskViewSettings::fromView(view, m_core.store());
    tasks.taskSort = m_core.taskSort();
    m_tasks->setSettings(tasks);
}

// ---------------------------------------------------------------- registration and hooks

void CViewData::registerWith(CViewCore &core)
{
    m_datesAreas->registerWith(core);
    core.setHooks(hooks());
}

CViewCore::Hooks CViewData::hooks()
{
    CViewCore::Hooks h = m_core.hooks();
    h.ensureScheduleData = [this] { m_datesHost->reloadAppointments(false); };
    h.reloadDatesData = [this] { m_datesHost->reloadAppointments(true); };
    h.taskSortChanged = [this](int oldSort, int newSort) { m_tasks->taskSortChanged(oldSort, newSort); };
    h.toggleTaskCompletion = [this](int id) { m_tasks->toggleCompletion(id); };
    h.storeNotification = [this](int message, int database, int objectId) {
        notifications().storeNotification(message, std::uint32_t(database), objectId);
    };
    h.listsChanged = [this] {
        takeSettings();
        reloadAppointments();
        reloadTasks();
    };
    h.categoriesChanged = [this] { m_pim->reloadCategoryTable(); };
    h.noteFlagsReload = [this] {
        takeSettings();
        reloadAppointments();
        reloadTasks();
    };
    h.treesRebuild = [this] {
        takeSettings();
        m_tasks->rebuildTaskView();
    };
    return h;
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
        CTaskDatabase reader(*m_databases, *m_loaderUi, m_clock);
        auto tasks = std::make_shared<QList<CTaskItem>>();
        reader.reload(settings.taskSort, settings.showNote, context.categories, tasks.get());
        return [this, tasks] {
            m_tasks->taskArray() = std::move(*tasks);
            m_tasks->rebuildTaskView();
        };
    });
    return loader;
}
