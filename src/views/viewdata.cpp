// CViewData: the data and the schedule views of the view, and how store notifications, the
// view core and the loader reach them.
#include "views/viewdata.h"

#include "platform/store/pimprops.h"
#include "pimdata/pimstoreaccess.h"
#include "views/viewcore.h"

#include <memory>

CViewData::CViewData(CViewCore &core, IClock &clock, IUi &ui, CPimStores stores, IDatesDialogs &dialogs)
    : m_core(core), m_clock(clock), m_databases(stores.databases)
{
    // CPimData must exist first: the category pictures, the filters and the task and contact areas
    // are all built from its parts. The lambda reads the core's area at each call, so the core
    // must outlive CPimData.
    m_pim = std::make_unique<CPimData>(stores.databases, stores.objectModel, ui, clock,
                                       [&core] { return core.area(); }, *this);
    m_pim->setMyDocs(&core.settings().myDocs);
    m_categoryPictures = std::make_unique<CCategoryPictures>(m_pim->customIcons());
    m_loaderUi = std::make_unique<CLoaderUi>(access());
    m_tasks = std::make_unique<CTaskArea>(access(), m_databases, clock, *m_pim, categories());
    // This canvas paints into the member image and is handed to the contact area.
    m_measure = std::make_unique<CPainterCanvas>(m_measureImage);
    m_contacts = std::make_unique<CContactArea>(core, access(), m_databases, *m_loaderUi, *m_pim, categories(),
                                                m_dateItems, *m_measure);
    // This step needs the task area already built, because it takes the task array.
    m_datesSource = std::make_unique<CStoreDatesSource>(appointments(), categories(), m_dateItems,
                                                        m_tasks->taskArray());
    m_tasks->setCategoryPictures(m_categoryPictures.get());
    m_datesSource->setCategoryPictures(m_categoryPictures.get());
    m_datesSource->setFilters(&m_pim->filters(), &core.settings());
    m_contacts->setCategoryPictures(m_categoryPictures.get());
    // The dates host needs the task area's commands, and the two schedule parts need both the
    // source and the host, so this order must stay.
    m_datesHost = std::make_unique<CDatesStoreHost>(core, appointments(), apptCommands(), access(),
                                                    m_tasks->commands(), dialogs);
    m_datesAreas = std::make_unique<CDatesAreas>(core, clock, *m_datesSource, *m_datesHost, m_tasks.get());
    m_calendarViews = std::make_unique<CCalendarViews>(core, clock, *m_datesSource, *m_datesHost, apptCommands());
    connectNotifications();
    // Settings are copied last, once every part they go to exists.
    takeSettings();
}

CViewData::~CViewData() = default;

void CViewData::takeCategorySetup(const CCategorySetupModel &page)
{
    // An unmodified page changes nothing, and nothing is saved.
    if (!page.modified())
        return;
    categories() = page.categories();
    m_pim->customIcons() = page.icons();
    // This is called after the new icon table is in place, then both files are saved.
    m_categoryPictures->forgetCustom();
    m_pim->saveCategories();
    // The custom picture's file name is kept at once too: a category marked custom without
    // its entry would show no picture after a crash.
    m_pim->saveCustomIcons();
    // All three lists are read again; reloadContacts() already does a full refresh, and the
    // refresh after it repeats that.
    listsChanged();
    m_core.refresh(RefreshScope::All);
}

void CViewData::takeFilters(const QList<CFilterCategoryItem> &filters)
{
    // The filters are saved at once, and only the schedule is refreshed.
    m_pim->filters().replace(filters);
    m_pim->saveFilters();
    m_core.refresh(RefreshScope::Schedule);
}

void CViewData::saveSideFilesToNewFolder()
{
    // All three side files are written again, whether or not they changed.
    m_pim->saveCategories();
    m_pim->saveCustomIcons();
    m_pim->saveFilters();
}

void CViewData::takeSettings()
{
    const CViewSettings &view = m_core.settings();
    CApptLoadOptions &o = appointments().options();
    // The flags are stored as 1 or 0 in the appointment options.
    o.showRecurring = view.showRecurring ? 1 : 0;
    o.noteText = view.noteText ? 1 : 0;
    o.showNote = view.showNote ? 1 : 0;
    o.viewAhead = view.viewAhead;
    // The schedule view and the three dates come from the core at call time; makeLoader() calls
    // this again so the loader sees current values.
    o.schedView = m_core.scheduleView();
    o.dayDate = m_core.dayDate();
    o.weekDate = m_core.weekDate();
    o.monthDate = m_core.monthDate();
    // The view core holds TASKSORT until exit; the stored value may be older.
    m_tasks->setSettings(CTaskViewSettings::fromView(view, m_core.taskSort()));
    m_contacts->takeSettings();
}

void CViewData::registerWith(CViewCore &core)
{
    // The dates and calendar parts register themselves; the contact area registers directly as the
    // Contacts area. This object also becomes the core's area data and a settings listener.
    m_datesAreas->registerWith(core);
    core.registerArea(Area::Contacts, m_contacts.get());
    m_calendarViews->registerWith(core);
    core.setAreaData(this);
    core.addSettingsListener(this);
}

// ---------------------------------------------------------------- the view core's area data

void CViewData::ensureScheduleData()
{
    // This is the same reload as reloadDatesData() and reloadAppointments(), with false passed
    // instead of true.
    m_datesHost->reloadAppointments(false);
}

void CViewData::reloadDatesData()
{
    m_datesHost->reloadAppointments(true);
}

void CViewData::taskSortChanged(int oldSort, int newSort)
{
    // Both the old and the new order are passed on.
    m_tasks->taskSortChanged(oldSort, newSort);
}

void CViewData::contactSortChanged(int oldSort, int newSort)
{
    m_contacts->contactSortChanged(oldSort, newSort);
}

void CViewData::categoriesChanged()
{
    m_pim->reloadCategoryTable();
}

void CViewData::noteFlagsReload()
{
    // Contacts are not read again here.
    reloadAppointments();
    reloadTasks();
}

void CViewData::treesRebuild()
{
    // The views are rebuilt from the arrays already held; nothing is reloaded.
    m_tasks->rebuildTaskView();
    m_contacts->rebuildContactView();
}

void CViewData::listsChanged()
{
    reloadAppointments();
    reloadTasks();
    reloadContacts();
}

// Infrared In reads the current area's data again; the items received may belong to the other
// lists too, so both are read.
void CViewData::infraredIn()
{
    apptCommands().infraredIn(m_core.area());
    // In Tasks the appointments are read again; in every other area the tasks are, and a full
    // refresh follows either way.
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

// ---------------------------------------------------------------- the automatic journal

void CViewData::setAutoJournal(CAutoJournal *journal)
{
    m_autoJournal = journal;
    tasks().setAutoJournal(journal);
    contacts().setAutoJournal(journal);
}

std::optional<QString> CViewData::itemName(int type, ObjectId id)
{
    // Each type returns nullopt when the item is not found.
    switch (type) {
    case JournalType::Appointment: {
        // Appointments are read through a new session; a session that does not open gives nullopt.
        CPimSession session(m_pim->access().objectModel());
        const std::unique_ptr<IPimItem> item = session ? session.item(id) : nullptr;
        if (!item)
            return std::nullopt;
        return item->property(PimProp::Subject).toString();
    }
    case JournalType::Task:
        // The task array is searched linearly, and the first task with a matching id wins.
        for (const CTaskItem &task : tasks().taskArray())
            if (task.oid == id)
                return task.subject;
        return std::nullopt;
    case JournalType::Contact:
        // The name follows the contact area's current name format.
        if (const CContactItem *contact = contacts().findContact(id))
            return contact->displayName(contacts().nameFormat());
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

void CViewData::journalApptCreated(ObjectId id, const QString &subject)
{
    // Nothing is logged until setAutoJournal() supplies a journal; the same holds for viewed and
    // removed.
    if (m_autoJournal)
        m_autoJournal->log(CAutoJournal::Action::Added, JournalType::Appointment, id, subject);
}

void CViewData::journalApptViewed(ObjectId id, const QString &subject)
{
    if (m_autoJournal)
        m_autoJournal->log(CAutoJournal::Action::Viewed, JournalType::Appointment, id, subject);
}

void CViewData::journalApptRemoved(ObjectId id, const QString &subject)
{
    if (m_autoJournal)
        m_autoJournal->log(CAutoJournal::Action::Removed, JournalType::Appointment, id, subject);
}

// ---------------------------------------------------------------- notifications

// Appointments and categories are read again by CPimData itself (the appointment options keep
// the schedule's dates on show: every date move reloads through the dates host, which sets them).
void CViewData::connectNotifications()
{
    // Each connection uses the notifications object as its context, so Qt drops it when that
    // object is destroyed; the lambdas use this, so this object must stay alive while the
    // connections exist.
    CPimNotifications *n = &notifications();
    QObject::connect(n, &CPimNotifications::reloadTasks, n, [this] { reloadTasks(); });
    QObject::connect(n, &CPimNotifications::reloadContacts, n, [this] { reloadContacts(); });
    QObject::connect(n, &CPimNotifications::refresh, n, [this](int scope) { m_core.refresh(scope); });
}

void CViewData::reloadAppointments()
{
    m_datesHost->reloadAppointments(true);
}

void CViewData::reloadContacts()
{
    m_contacts->reloadContacts();
    m_core.refresh(RefreshScope::All); // birthdays and anniversaries reach the schedule too
}

void CViewData::taskViewRebuild()
{
    m_tasks->rebuildTaskView();
}

void CViewData::reloadTasks()
{
    // Reading the tasks alone is not enough; the view is rebuilt from the new array.
    m_tasks->reloadTasks();
    m_tasks->rebuildTaskView();
}

// ---------------------------------------------------------------- loader

std::unique_ptr<CLoadDBsThread> CViewData::makeLoader(int firstArea)
{
    takeSettings(); // the appointment step copies the options now
    std::unique_ptr<CLoadDBsThread> loader = m_pim->makeLoader(firstArea);
    // The settings are copied into the step, so the step uses values taken now rather than later
    // changes.
    const CTaskViewSettings settings = m_tasks->settings();
    loader->setStep(LoadStep::Tasks, [this, settings](CLoadContext &context) -> CLoadDBsThread::HandOver {
        // A reader of its own on this thread; the area's reader opens on the next reload.
        CTaskDatabase reader(m_databases, *m_loaderUi, m_clock);
        // The step fills this list; it reaches the task array only when the returned handover
        // runs, and the view is then rebuilt from it.
        auto tasks = std::make_shared<QList<CTaskItem>>();
        reader.reload(settings.taskSort, settings.showNote, context.categories, tasks.get());
        return [this, tasks] {
            m_tasks->taskArray() = std::move(*tasks);
            m_tasks->rebuildTaskView();
        };
    });
    addContactsStep(*loader);
    return loader;
}

void CViewData::addContactsStep(CLoadDBsThread &loader)
{
    // The contact options are read once, when the loader is built, and captured by value.
    const CContactDatabase::Options options = m_contacts->readOptions();
    loader.setStep(LoadStep::Contacts, [this, options](CLoadContext &context) -> CLoadDBsThread::HandOver {
        CContactDatabase reader(m_databases, *m_loaderUi);
        auto contacts = std::make_shared<QList<CContactItem>>();
        auto dates = std::make_shared<CDateItemArray>();
        reader.reload(options, context.categories, contacts.get(), dates.get());
        // The contact list is moved into the area, and the date items are passed along with it.
        return [this, contacts, dates] { m_contacts->adopt(std::move(*contacts), *dates); };
    });
}
