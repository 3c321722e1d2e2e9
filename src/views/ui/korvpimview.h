// CKorvPIMView: the one view of the organizer. It fills the frame between the command bar
// and the tab bar and shows the current area. Its state and rules live in CViewCore; this
// widget wires input, timers, the loader and the dialogs to it and paints its off-screen
// picture. Points are client pixels.
#pragma once

#include "views/pimstores.h"

#include <QDate>
#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QPoint>
#include <QTimer>
#include <memory>
#include <optional>

class CImageViewBuffer;
class CContactAreaDialogs;
class CContactTreeView;
class CTaskViews;
class CTasksViewArea;
class CJournalViewArea;
class CCategorySetupProp;
class CViewData;
class CLoadDBsThread;
class CLoadingScreen;
class COptionsSheet;
class CViewCore;
class CViewPictures;
class IClock;
class IProfileStore;
class IUi;

class CKorvPIMView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    // With the services and the store given (they must outlive the view).
    CKorvPIMView(IProfileStore &store, IClock &clock, IUi &ui, CPimStores stores, QWidget *parent = nullptr);
    ~CKorvPIMView() override;
    // The store and the data on show (null before the first update).
    CViewData *data() const { return m_data.get(); }
    // Writes jrnlinfo.kpd (exit and a change of the side-file folder); false when not written.
    bool saveJournal();
    // The Task List and Task Tree controls over the client (null before the first update).
    CTaskViews *taskViews() const { return m_taskViews; }

    int currentArea() const;
    // Called by the frame after it changed the tab.
    void switchArea(int area);
    // The view's command table: menus, tool bars, keys and tests all come here.
    void onCommand(int id);
    bool isCommandEnabled(int id) const;
    // The frame's type-search bar: its text narrows the contacts.
    void typeSearch(const QString &text);
    // Waits for the loader's data-ready event: 200 ms, then up to 10 more times.
    bool waitForDataReady();

    // The view's state and rules (areas register their painters and hooks there).
    CViewCore &core();
    const CViewPictures &pictures() const { return *m_pictures; }
    // The first update: settings, fonts, the day-change timer and the loader. Runs by itself
    // the first time the view is shown or called; callers may run it earlier.
    void initialise() { initialise(-1); }
    // The loader of this run (null before the first update and after it ended).
    CLoadDBsThread *loader() const { return m_loader; }
    // The options sheet as the view would open it (pages may be added before exec()).
    std::unique_ptr<COptionsSheet> createOptionsSheet();
    // Applies a sheet that ended with OK.
    void applyOptions(const COptionsSheet &sheet);
    // The "Categories" page over the view's category tables (none before the data exist).
    void addCategoryPage(COptionsSheet &sheet);

signals:
    void areaDataShown();    // ViewMessage::DataLoaded: the start area's data are loaded
    void allDataLoaded();    // ViewMessage::LoaderFinished: the loader finished
    void areaMenusChanged(); // the frame should rebuild its area menus
    void viewMenuChanged();  // the view menu's entries changed
    void viewMenuRequested();
    // The selection, the area or the view on show changed: the commands' enabled states
    // (isCommandEnabled) may have too.
    void commandStatesChanged();
    void exitRequested();
    void tabBarPlacementChanged(bool bottom);
    void tabBarVisibilityChanged(bool hidden);
    void dayBarChanged(bool on, bool showNow); // DAYBAR chosen on the schedule's options
    void weekStartChanged();                   // MONDAYSTART changed there
    void quickTaskBarChanged(bool on);         // QUICKTASKBAR chosen on the Tasks options
    void letterBarChanged(bool on);            // ABCBAR and CTSTYPEBAR on the Contacts options
    void typeSearchBarChanged(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    class CHost;
    friend class CHost;
    class CDialogs;

    std::optional<QDate> chooseMonth(QDate shown);
    void openOptions();
    void openViewOptions();
    // The "Category Filters" dialog; on OK the filters are taken, saved and the schedule redrawn.
    void manageFilters();
    void construct();
    // The first update; startArea (0 and up) replaces the stored area before the loader starts.
    void initialise(int startArea);
    // The store, its data, the areas and their controls, registered with the view core.
    void assemble();
    // The Task List and Task Tree laid over the client, and the frame's quick entry bar.
    void assembleTasks();
    void assembleContacts();
    void assembleJournal();
    void startLoader();
    void onAreaDataLoaded();
    void onAllDataLoaded();
    QPoint scrollPosition() const;
    void pressDecided(bool hold);
    void followScrollBars();

    IProfileStore *m_store = nullptr;
    IClock *m_clock = nullptr;
    IUi *m_ui = nullptr;
    CCategorySetupProp *m_categoryPage = nullptr; // the open options sheet's (the sheet owns it)
    CPimStores m_stores;
    std::unique_ptr<CViewPictures> m_pictures;
    std::unique_ptr<CLoadingScreen> m_loading;
    std::unique_ptr<CImageViewBuffer> m_buffer;
    std::unique_ptr<CViewCore> m_core;
    std::unique_ptr<CHost> m_host;
    std::unique_ptr<CDialogs> m_dialogs;
    std::unique_ptr<CViewData> m_data;
    CTaskViews *m_taskViews = nullptr; // child of the viewport
    std::unique_ptr<CTasksViewArea> m_tasksArea;
    CContactTreeView *m_contactTree = nullptr; // a child of the viewport
    std::unique_ptr<CContactAreaDialogs> m_contactDialogs;
    std::unique_ptr<CJournalViewArea> m_journalArea; // its list is a child of the viewport
    CLoadDBsThread *m_loader = nullptr;
    QTimer m_dayTimer;
    QTimer m_holdTimer;
    bool m_initialised = false;
    bool m_pressPending = false; // a press waits to become a tap or a tap and hold
    bool m_pressed = false;
    QPoint m_pressAt;
    QSize m_lastClient;
};
