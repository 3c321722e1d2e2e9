// CKorvPIMApp: start-up, single instance, Help, About, shut-down and the screenshot run.
#include "app/ui/korvpimapp.h"

#include "app/artwork.h"
#include "app/filetyperegistration.h"
#include "app/korvpimdoc.h"
#include "app/pimstorefile.h"
#include "app/singleinstance.h"
#include "app/terminationwatcher.h"
#include "app/unattendedui.h"
#include "app/ui/aboutbox.h"
#include "app/ui/mainframe.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/qt/iniregistry.h"
#include "platform/qt/settingsprofilestore.h"
#include "platform/sqlite/sqlitestore.h"
#include "platform/store/storepaths.h"
#include "platform/ui/itemdialogs.h"
#include "platform/ui/qtui.h"
#include "sidefiles/categorytable.h"
#include "sidefiles/customicontable.h"
#include "sidefiles/journal.h"
#include "sidefiles/filtertable.h"
#include "views/ui/korvpimview.h"
#include "views/viewdata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

CKorvPIMApp::CKorvPIMApp(int &argc, char **argv, const CKorvCommandLineInfo &commandLine)
    : QApplication(argc, argv), m_commandLine(commandLine)
{
    setOrganizationName(QStringLiteral("Halvorix"));
    setApplicationName(QStringLiteral("KorvPIM"));
    // No display name: the platform would append it to every dialog's title. The main window
    // sets its own title.
    setQuitOnLastWindowClosed(false); // only the shut-down ends the program
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
}

CKorvPIMApp::~CKorvPIMApp()
{
    if (m_pimStore && m_pimStore->sqlite())
        m_pimStore->sqlite()->setItemDialogs(nullptr);
    m_itemDialogs.reset();
    m_frame.reset();
}

QString CKorvPIMApp::storePath() const
{
    return m_commandLine.databasePath().isEmpty() ? StorePaths::defaultStore()
                                                  : m_commandLine.databasePath();
}

IUi &CKorvPIMApp::ui()
{
    if (m_unattendedUi)
        return *m_unattendedUi;
    return *m_ui;
}

QSize CKorvPIMApp::screenSize() const
{
    const QSize size = m_commandLine.landscape() ? QSize(320, 240) : QSize(240, 320);
    return m_commandLine.large() ? size * 2 : size;
}

bool CKorvPIMApp::becomeSingleInstance()
{
    m_instance = new CSingleInstance(QString(), this);
    if (m_instance->listen())
        return true;
    // Another organizer runs: hand it the area and stop here.
    if (CSingleInstance::sendWakeUp(m_startArea))
        return false;
    return true; // nobody took it: run without the single-instance socket
}

int CKorvPIMApp::run()
{
    // The start area from the command line.
    m_startArea = m_commandLine.requestedArea();
    for (const QString &ignored : m_commandLine.ignoredSwitches())
        std::fprintf(stderr, "KorvPIM: ignoring unknown switch %s\n", qPrintable(ignored));

    // --db names a store file; only the default store's folder is made when missing.
    const QString databasePath = m_commandLine.databasePath();
    if (!databasePath.isEmpty() && !QFileInfo(QFileInfo(databasePath).absolutePath()).isDir()) {
        std::fprintf(stderr, "KorvPIM: the folder %s does not exist\n",
                     qPrintable(QFileInfo(databasePath).absolutePath()));
        return 2;
    }

    const bool screenshot = !m_commandLine.screenshotPath().isEmpty();
    if (!screenshot && !becomeSingleInstance())
        return 0;

    // The settings store under "Halvorix", the adapters and the store file.
    m_store = std::make_unique<CSettingsProfileStore>();
    m_ui = std::make_unique<CQtUi>();
    if (screenshot)
        m_unattendedUi = std::make_unique<CUnattendedUi>(*m_ui);
    m_clock = std::make_unique<CSystemClock>();
    m_registry = std::make_unique<CIniRegistry>();
    m_pimStore = std::make_unique<CPimStoreFile>(storePath(), *m_clock);
    if (const QString problem = m_pimStore->problem(); !problem.isEmpty()) {
        // Said once, before each reader's own "Unable To open" message; a picture of an
        // empty organizer would hide the fault, so a screenshot run ends here.
        if (screenshot) {
            std::fprintf(stderr, "KorvPIM: %s\n", qPrintable(problem));
            return 1;
        }
        m_ui->message(problem, kProgramTitle);
    }
    // Document, frame and view.
    m_doc = std::make_unique<CKorvPIMDoc>();
    if (!m_doc->onNewDocument())
        return 1;
    m_frame = std::make_unique<CMainFrame>(*m_store, ui(), *m_clock, m_pimStore->stores());
    m_frame->setRegistry(m_registry.get());
    if (!m_frame->create(m_startArea))
        return 1;
    m_ui->setParentWidget(m_frame.get());
    // The store's own item dialogs open over the window.
    if (CSqliteStore *sqlite = m_pimStore->sqlite()) {
        m_itemDialogs = std::make_unique<CItemDialogs>(m_frame.get());
        sqlite->setItemDialogs(m_itemDialogs.get());
    }
    m_frame->resize(screenSize());
    registerCategorySavers();

    connect(m_frame.get(), &CMainFrame::helpRequested, this, &CKorvPIMApp::showHelp);
    connect(m_frame.get(), &CMainFrame::aboutRequested, this, &CKorvPIMApp::showAbout);
    connect(m_frame.get(), &CMainFrame::exitRequested, this, [this] { shutDown(); });
    if (m_instance && m_instance->isListening())
        connect(m_instance, &CSingleInstance::wakeUp, m_frame.get(), &CMainFrame::switchAreaByCommand);
    m_termination = new CTerminationWatcher(this);
    connect(m_termination, &CTerminationWatcher::terminateRequested, this, [this] {
        // A termination request must end the program: while the data are still loading
        // nothing has changed, so ending without saving loses nothing.
        if (!shutDown()) {
            m_frame->allowClose();
            exit(0);
        }
    });
    connect(this, &QGuiApplication::commitDataRequest, this, [this] { shutDown(); });

    // Show the window, then register the file types.
    m_frame->show();
    m_frame->repaint();
    registerFileTypes();

    if (screenshot)
        startScreenshot();
    const int code = exec();
    return m_exitCode ? m_exitCode : code;
}

void CKorvPIMApp::registerFileTypes()
{
    const QString program = applicationFilePath();
    CFileTypeRegistration registration(CPaths::genericDataFolder().chopped(1), program,
                                       {CArtwork::dataFileIcon(32), CArtwork::themeFileIcon(32)});
    if (!registration.registerTypes(ui()))
        return;
    // Let the desktop pick the new types up when its tools are there; failures are harmless.
    const QString updater = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (!updater.isEmpty())
        QProcess::startDetached(updater, {CPaths::genericDataFolder() + QStringLiteral("mime")});
}

bool CKorvPIMApp::shutDown()
{
    CMainFrame *frame = m_frame.get();
    if (!m_shutdown.run(*m_store, *this))
        return false;
    frame->allowClose();
    frame->close();
    exit(m_exitCode);
    return true;
}

void CKorvPIMApp::registerCategorySavers()
{
    CMainFrame *frame = m_frame.get();
    m_shutdown.setSideFileSaver(CCategoryTable::fileName(), [frame] {
        CViewData *data = frame->view()->data();
        return data && data->pim().saveCategories();
    });
    m_shutdown.setSideFileSaver(CCustomIconTable::fileName(), [frame] {
        CViewData *data = frame->view()->data();
        return data && data->pim().saveCustomIcons();
    });
    m_shutdown.setSideFileSaver(CJournal::fileName(), [frame] { return frame->view()->saveJournal(); });
    m_shutdown.setSideFileSaver(CFilterTable::fileName(), [frame] {
        CViewData *data = frame->view()->data();
        return data && data->pim().saveFilters();
    });
}

bool CKorvPIMApp::waitForDataReady()
{
    return m_frame->waitForDataReady();
}

void CKorvPIMApp::writeExitSettings()
{
    m_frame->writeExitSettings();
}

void CKorvPIMApp::showHelp()
{
    // The manual is carried inside the program and put where the desktop's viewer can read it.
    const QString folder = CPaths::dataFolder() + QStringLiteral("help/");
    const QString page = folder + QStringLiteral("korvplanner.htm");
    QDir().mkpath(folder);
    QFile source(QStringLiteral(":/korv/help/korvplanner.htm"));
    QFile target(page);
    if (source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        target.write(source.readAll());
    target.close();
    m_ui->openUrl(page + QStringLiteral("#Main_Contents")); // a failure is ignored
}

void CKorvPIMApp::showAbout()
{
    CAboutBox box(m_frame->size(), m_frame.get());
    box.exec();
}

void CKorvPIMApp::startScreenshot()
{
    connect(m_frame.get(), &CMainFrame::allDataLoaded, this,
            [this] { QTimer::singleShot(100, this, &CKorvPIMApp::takeScreenshot); });
    // A view that reports nothing is asked once its first second has passed, and the picture
    // is taken after a minute in any case.
    QTimer::singleShot(1500, this, [this] {
        if (!m_screenshotTaken && m_frame->waitForDataReady())
            takeScreenshot();
    });
    QTimer::singleShot(60000, this, &CKorvPIMApp::takeScreenshot);
}

void CKorvPIMApp::takeScreenshot()
{
    if (m_screenshotTaken)
        return;
    m_screenshotTaken = true;
    const QString path = m_commandLine.screenshotPath();
    if (!m_frame->grab().save(path, "PNG")) {
        std::fprintf(stderr, "KorvPIM: cannot write %s\n", qPrintable(path));
        m_exitCode = 1;
    }
    if (!shutDown()) {
        // Still loading after all: end without saving, nothing has changed.
        m_frame->allowClose();
        exit(m_exitCode);
    }
}
