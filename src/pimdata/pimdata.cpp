// CPimData: constructing and wiring the store state of the view.
#include "pimdata/pimdata.h"

#include "pimdata/loadsteps.h"

// Members are built in declaration order, so m_access and m_categories exist before m_appointments
// takes them, and m_appointments before m_commands.
CPimData::CPimData(IRecordDatabaseStore &databases, IPimApplicationFactory &objectModel, IUi &ui, const IClock &clock,
                   std::function<int()> currentArea, IApptCommandHost &host, QObject *parent)
    : QObject(parent), m_clock(clock), m_access(databases, objectModel, ui), m_appointments(m_access, m_categories, clock),
      m_notifications(m_access, std::move(currentArea)), m_commands(m_access, m_appointments, host)
{
    // Only databases opened after this call report to m_notifications, since m_access was built
    // without a receiver.
    m_access.setNotificationReceiver(&m_notifications);
    connect(&m_notifications, &CPimNotifications::reloadAppointments, this,
            [this] { m_appointments.reloadAppointments(true); });
    connect(&m_notifications, &CPimNotifications::reloadCategories, this, &CPimData::reloadCategoryTable);
}

CPimData::~CPimData() = default;

void CPimData::reloadCategoryTable()
{
    // Saving before reading puts this run's changes into the side file, so loadStored merges them
    // back instead of losing them.
    saveCategories();
    m_access.readCategoryDatabase(&m_categories);
    m_categories.loadStored(m_sideFiles);
}

std::unique_ptr<CLoadDBsThread> CPimData::makeLoader(int firstArea)
{
    // Opened here, on the owner thread, so the loader's steps find the databases open and do not
    // block on this thread.
    m_access.openStoreDatabases();
    auto loader = std::make_unique<CLoadDBsThread>(firstArea);
    // The steps keep references to m_access, m_sideFiles, m_clock and the target tables, so this
    // object must outlive the loader.
    loader->setStep(LoadStep::Categories, CLoadSteps::categories(m_access, m_sideFiles, m_categories));
    loader->setStep(LoadStep::CustomIcons, CLoadSteps::sideFile(m_sideFiles, m_customIcons));
    loader->setStep(LoadStep::Filters, CLoadSteps::sideFile(m_sideFiles, m_filters));
    loader->setStep(LoadStep::Appointments, CLoadSteps::appointments(m_access, m_clock, m_appointments));
    loader->holdNotifications(&m_notifications);
    return loader;
}
