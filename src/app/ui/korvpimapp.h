// CKorvPIMApp: the organizer's application object. It names the settings store ("Halvorix" /
// "KorvPIM"), takes the start area from the command line, keeps to one running organizer per
// user, opens the store file, creates the document, the main frame with its view and the
// store's item dialogs, registers the file types, and owns Help, About and the shut-down. A --screenshot run writes a picture and ends itself.
#pragma once

#include "app/korvcommandlineinfo.h"
#include "app/shutdownparts.h"
#include "app/shutdownsequence.h"

#include <QApplication>

#include <memory>

class CIniRegistry;
class CItemDialogs;
class CKorvPIMDoc;
class CSystemClock;
class CMainFrame;
class CPimStoreFile;
class CQtUi;
class CSettingsProfileStore;
class CSingleInstance;
class CTerminationWatcher;
class CUnattendedUi;
class IUi;

class CKorvPIMApp : public QApplication, private IShutdownParts
{
    Q_OBJECT
public:
    CKorvPIMApp(int &argc, char **argv, const CKorvCommandLineInfo &commandLine);
    ~CKorvPIMApp() override;

    // Start-up and the event loop; the program's exit code.
    int run();

    int startArea() const { return m_startArea; }   // -1 = none requested
    CMainFrame *frame() const { return m_frame.get(); }
    // The store file: --db, else the data folder's pim.db.
    QString storePath() const;
    // The device screen: 240 x 320, or 320 x 240 with --landscape.
    QSize screenSize() const;

    // Runs the shut-down; false (nothing saved, still running) while the data are loading.
    bool shutDown();
    // The steps of the shut-down: the side files' owners register their savers here
    // (setSideFileSaver) and the search area its history; the order is fixed by the sequence.
    CShutdownSequence &shutdownSequence() { return m_shutdown; }
    void showHelp();
    void showAbout();

private:
    // IShutdownParts
    bool waitForDataReady() override;
    std::optional<QStringList> searchHistory() override { return std::nullopt; } // no search area yet
    void writeExitSettings() override;
    void releaseResources() override {}

    // The boxes' interface: on standard error in a screenshot run, which nobody watches.
    IUi &ui();
    bool becomeSingleInstance();
    // The category side files' savers (they save nothing before the view's data exist).
    void registerCategorySavers();
    void registerFileTypes();
    void startScreenshot();
    void takeScreenshot();

    CKorvCommandLineInfo m_commandLine;
    int m_startArea = -1;
    std::unique_ptr<CSettingsProfileStore> m_store;
    std::unique_ptr<CQtUi> m_ui;
    std::unique_ptr<CUnattendedUi> m_unattendedUi;
    std::unique_ptr<CSystemClock> m_clock;
    std::unique_ptr<CIniRegistry> m_registry;
    std::unique_ptr<CKorvPIMDoc> m_doc;
    std::unique_ptr<CPimStoreFile> m_pimStore; // outlives the frame and its view
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<CItemDialogs> m_itemDialogs;
    CSingleInstance *m_instance = nullptr;
    CTerminationWatcher *m_termination = nullptr;
    CShutdownSequence m_shutdown;
    bool m_screenshotTaken = false;
    int m_exitCode = 0;
};
