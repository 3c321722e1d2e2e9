// CMainFrame: the main window "Korv-Planner". Top to bottom: the command bar (menu 128 and
// the area's tool bar), the tab bar when it sits at the top, the four area bars (quick task,
// letter, type-search, day), the view, and the tab bar when it sits at the bottom. It switches
// the view's area (the view core holds it) and rebuilds the menu and tool bar on every area
// switch; the view gets every command the frame does not handle itself, and every command
// the view would not act on is shown grayed. Its child widgets are its own: tests find them
// by object name.
#pragma once

#include "app/framemodel.h"
#include "app/menuentry.h"
#include "views/pimstores.h"

#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <memory>

class CEditToolBar;
class CImageMenu;
class CKorvPIMView;
class CTabToolBar;
class CTaskEditToolBar;
class IClock;
class CViewCoreState;
class IRegistry;
class IUi;
class QMenu;
class QToolBar;
class QToolButton;
class QVBoxLayout;

class CMainFrame : public QWidget
{
    Q_OBJECT
public:
    // The view is made with the same settings store and user interface, the clock and the
    // PIM store given.
    CMainFrame(IProfileStore &store, IUi &ui, IClock &clock, CPimStores pimStores, QWidget *parent = nullptr);
    CKorvPIMView *view() const { return m_view; }
    ~CMainFrame() override;

    // Creation: the area (start area, else VIEWTYPE), command bar, tab bar, area bars and
    // filter menu. false when a part could not be made (the program does not start).
    bool create(int startArea);

    // The registry that holds the hardware button keys; without one they count as missing.
    void setRegistry(IRegistry *registry) { m_registry = registry; }

    // The area on show (the view's).
    int currentArea() const;
    // The view's data-ready wait and the settings it writes at exit.
    bool waitForDataReady();
    void writeExitSettings();

    // A tab was chosen: waits for the data (undoing the tab while they load), then switches.
    void switchAreaFromTab(int area);
    // The wake-up ViewMessage::ShowArea: switches without waiting when the area differs; -1 only raises.
    void switchAreaByCommand(int area);
    // Menu and tool bar rebuilt for the area on show, with the area bars shown or hidden.
    void rebuildMenus();
    // The search results: no tab, menu 128 with its search entries, tool bar 164, no bars.
    void enterSearchResults();

    // Frame operations for the View Options and the options sheet.
    void setQuickTaskBar(bool on);
    void setLetterBar(bool on);
    void setTypeSearchBar(bool on);
    void setDayBar(bool on, bool showNow);
    void showDayBar(bool show);
    void setWeekStart();
    void toggleTabPosition();
    void toggleTabBar();
    void rebuildFilterMenu() { rebuildMenus(); }
    void checkFilter() { rebuildMenus(); }
    void setSortMark(int commandId);
    void typeSearch(const QString &text);
    void linkCalendarButton();
    void linkContactsButton();

    // Commands from the menu, the bars and the view menu: the frame's own, else the view's.
    void onCommand(int id);
    // The view menu for the area on show, rebuilt and opened.
    void rebuildViewMenu();
    void openViewMenu();

    // Lets a close request through (after the shut-down has run).
    void allowClose() { m_closeAllowed = true; }

    // What the bars hold: the menu as data, the area's tool bar and its buttons (0 for a
    // separator), the day bar's buttons.
    const CMenuEntry &menuModel() const { return m_menuModel; }
    int commandToolBar() const { return m_toolBarId; }
    QList<int> commandToolBarButtons() const;
    QList<int> dayBarButtons() const;
    // Menus, bars and the view menu follow the view's enabled states (on every state change
    // the view signals).
    void updateCommandStates();

signals:
    void helpRequested();
    void aboutRequested();
    void exitRequested();                                   // Exit and close requests
    void allDataLoaded();                                   // the view's loader finished
    void typeSearchRequested(const QString &text);          // to the contacts' type search

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createCommandBar();
    void createTabBar();
    void createAreaBars();
    void fillDayBar();
    void renderMenu();
    void fillMenu(QMenu *menu, const CMenuEntry &entry);
    void loadToolBar(int toolBarId);
    void applyBars(const CFrameModel::Bars &bars);
    void layoutFrame();
    void selectCurrentTab();
    void switchTo(int area);
    bool commandEnabled(int id) const;
    void updateMenuStates(QMenu *menu);
    void updateBarStates(QToolBar *bar);

    IProfileStore &m_store;
    IUi &m_ui;
    CFrameModel m_model;
    IClock &m_clock;
    CPimStores m_pimStores;
    std::unique_ptr<CViewCoreState> m_state;
    IRegistry *m_registry = nullptr;

    QVBoxLayout *m_layout = nullptr;
    QToolBar *m_commandBar = nullptr;
    QPointer<QMenu> m_menu;
    CMenuEntry m_menuModel;
    int m_toolBarId = 0;
    int m_sortMark = 0;          // set by setSortMark; 0 = by the view's sort order
    CTabToolBar *m_tabBar = nullptr;
    CTaskEditToolBar *m_quickTaskBar = nullptr;
    QToolBar *m_letterBar = nullptr;
    CEditToolBar *m_typeSearchBar = nullptr;
    QToolBar *m_dayBar = nullptr;
    CKorvPIMView *m_view = nullptr;
    CImageMenu *m_viewMenu = nullptr;
    bool m_closeAllowed = false;
};
