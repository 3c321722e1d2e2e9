// CMainFrame: creation, area switching, menu and tool bar rebuilds, bar operations.
#include "app/ui/mainframe.h"

#include "app/appcommands.h"
#include "app/artwork.h"
#include "app/framemenubuilder.h"
#include "app/toolbartable.h"
#include "app/ui/edittoolbar.h"
#include "app/ui/imagemenu.h"
#include "app/ui/tabtoolbar.h"
#include "views/tasks/ui/taskedittoolbar.h"
#include "app/ui/toolbarbuilder.h"
#include "app/viewcorestate.h"
#include "app/viewmenuplacement.h"
#include "app/buttonlinker.h"
#include "views/viewcore.h"
#include "platform/ui.h"
#include "views/ui/korvpimview.h"
#include "settings/viewcommands.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The enabled state the menu model gave an entry, kept on its action.
constexpr const char *kBuiltEnabled = "builtEnabled";
} // namespace

// Keeps references to the settings store, the boxes' interface and the clock, which must outlive
// the frame. The constructor builds only an empty vertical layout; the bars, the view and the
// menus appear when create() is called, and layoutFrame() fills the layout.
CMainFrame::CMainFrame(IProfileStore &store, IUi &ui, IClock &clock, CPimStores pimStores, QWidget *parent)
    : QWidget(parent), m_store(store), m_ui(ui), m_model(store), m_clock(clock), m_pimStores(pimStores)
{
    setWindowTitle(kProgramTitle);
    setObjectName(QStringLiteral("mainFrame"));
    // Compact bars, so that a 240-pixel-wide screen holds the widest tool bar and all tabs.
    setStyleSheet(QStringLiteral(
        "QToolBar { spacing: 0px; padding: 0px 1px; border: none; }"
        "QToolBar::separator { width: 5px; }"
        "QToolButton { padding: 0px; margin: 0px; }"
        "QToolButton#menuButton { padding: 1px 2px; }"
        "QToolButton#menuButton::menu-indicator { image: none; width: 0px; }"
        "QComboBox { padding: 0px 1px; }"
        "QComboBox::drop-down { width: 11px; }"
        ));
    // No margins or spacing, so the bars and the view meet the window edges and each other on the
    // small screen.
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

CMainFrame::~CMainFrame() = default;

// Each bar made here stays where the layout puts it and shows pictures without text.
static QToolBar *newBar(QWidget *parent, const QString &name)
{
    auto *bar = new QToolBar(parent);
    bar->setObjectName(name);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return bar;
}

// The order of steps matters. rebuildMenus() returns early until both m_view and m_state exist, so
// calls made before the view is built do nothing. The view is switched to its area before
// createTabBar(), so selectCurrentTab() marks the view's area. Returns false when any bar, or the
// tab bar's tabs, could not be made.
bool CMainFrame::create(int startArea)
{
    // The start area (else VIEWTYPE) and the bar settings.
    const int area = m_model.create(startArea);
    // Command bar with menu 128 and the area's tool bar.
    createCommandBar();
    // The area bars, each shown only in its area; the view finds the quick task bar.
    createAreaBars();
    // The view fills the frame between the bars; its first update reads the settings that
    // the tool bar depends on (SCHEDVIEW), so it runs before the first menu build.
    m_view = new CKorvPIMView(m_store, m_clock, m_ui, m_pimStores, this);
    m_view->setObjectName(QStringLiteral("view"));
    // Reads the schedule view, filters and sort marks from the view core; rebuildMenus() and the
    // deferred check in onCommand() depend on it.
    m_state = std::make_unique<CViewCoreState>(m_view->core());
    connect(m_view, &CKorvPIMView::areaMenusChanged, this, &CMainFrame::rebuildMenus);
    connect(m_view, &CKorvPIMView::allDataLoaded, this, &CMainFrame::rebuildMenus);
    connect(m_view, &CKorvPIMView::allDataLoaded, this, &CMainFrame::allDataLoaded);
    connect(m_view, &CKorvPIMView::viewMenuChanged, this, &CMainFrame::rebuildViewMenu);
    connect(m_view, &CKorvPIMView::viewMenuRequested, this, &CMainFrame::openViewMenu);
    connect(m_view, &CKorvPIMView::commandStatesChanged, this, &CMainFrame::updateCommandStates);
    connect(m_view, &CKorvPIMView::exitRequested, this, &CMainFrame::exitRequested);
    connect(this, &CMainFrame::typeSearchRequested, m_view, &CKorvPIMView::typeSearch);
    connect(m_view, &CKorvPIMView::tabBarPlacementChanged, this, [this](bool bottom) {
        // toggleTabPosition() flips the position instead of setting it, so it runs only when the
        // requested side differs from the model's.
        if (bottom != m_model.bottomTabs())
            toggleTabPosition();
    });
    connect(m_view, &CKorvPIMView::dayBarChanged, this, &CMainFrame::setDayBar);
    connect(m_view, &CKorvPIMView::weekStartChanged, this, &CMainFrame::setWeekStart);
    connect(m_view, &CKorvPIMView::quickTaskBarChanged, this, &CMainFrame::setQuickTaskBar);
    connect(m_view, &CKorvPIMView::letterBarChanged, this, &CMainFrame::setLetterBar);
    connect(m_view, &CKorvPIMView::typeSearchBarChanged, this, &CMainFrame::setTypeSearchBar);
    connect(m_view, &CKorvPIMView::tabBarVisibilityChanged, this, [this](bool hidden) {
        // toggleTabBar() also flips, so it runs only when the request differs from the bar's
        // current hidden state.
        if (hidden != m_tabBar->isHidden())
            toggleTabBar();
    });
    // Made before the first rebuildViewMenu(), which does nothing while m_viewMenu is null. Chosen
    // entries go through onCommand() like every other command.
    m_viewMenu = new CImageMenu(this);
    m_viewMenu->setObjectName(QStringLiteral("viewMenu"));
    m_viewMenu->loadPictures(CImageMenu::kViewMenuStrip, CImageMenu::kViewMenuDisabledStrip);
    connect(m_viewMenu, &CImageMenu::chosen, this, &CMainFrame::onCommand);
    m_view->switchArea(area);
    // Tab bar by BOTTOMTABS, on the view's area.
    createTabBar();
    // The filter menu goes with the menu rebuild.
    rebuildMenus();
    rebuildViewMenu();
    layoutFrame();
    return m_commandBar && m_tabBar && m_tabBar->tabs() && m_quickTaskBar && m_letterBar
        && m_typeSearchBar && m_dayBar;
}

int CMainFrame::currentArea() const
{
    // Before create() has built the view, the frame reports the schedule area.
    return m_view ? m_view->currentArea() : Area::Schedule;
}

bool CMainFrame::waitForDataReady()
{
    return m_view->waitForDataReady();
}

void CMainFrame::writeExitSettings()
{
    m_view->core().writeExitSettings();
}

void CMainFrame::createCommandBar()
{
    // The command bar's object name is the number of its control id.
    m_commandBar = newBar(this, QString::number(AppControl::CommandBar));
    m_commandBar->setIconSize(QSize(16, 16));
}

void CMainFrame::createTabBar()
{
    m_tabBar = new CTabToolBar(this);
    m_tabBar->create(m_model.bottomTabs());
    selectCurrentTab();
    connect(m_tabBar, &CTabToolBar::tabSelected, this, &CMainFrame::switchAreaFromTab);
    m_tabBar->setVisible(!m_model.hideTabs());
}

void CMainFrame::createAreaBars()
{
    auto forward = [this](int id) { onCommand(id); };
    m_quickTaskBar = new CTaskEditToolBar(this);
    m_quickTaskBar->setObjectName(QStringLiteral("quickTaskBar"));
    m_quickTaskBar->setIconSize(QSize(16, 16));
    m_quickTaskBar->addAction()->setIcon(
        QIcon(QPixmap::fromImage(CArtwork::commandPicture(ViewCommand::QuickTaskAdd))));

    m_letterBar = newBar(this, QStringLiteral("letterBar"));
    CToolBarBuilder::addButtons(m_letterBar, CToolBarTable::LetterBar, false, forward);

    m_typeSearchBar = new CEditToolBar(this);
    m_typeSearchBar->setObjectName(QStringLiteral("typeSearchBar"));
    m_typeSearchBar->setMovable(false);
    m_typeSearchBar->create(CToolBarTable::TypeSearchBar, AppControl::TypeSearchEdit);
    connect(m_typeSearchBar, &CEditToolBar::textChanged, this, &CMainFrame::typeSearch);
    connect(m_typeSearchBar, &CEditToolBar::command, this, [this](int id) {
        if (id == ViewCommand::TypeSearchClear) {
            m_typeSearchBar->edit()->clear();
            m_typeSearchBar->edit()->setFocus();
        }
        onCommand(id);
    });

    m_dayBar = newBar(this, QStringLiteral("dayBar"));
    fillDayBar();

    for (QToolBar *bar : {static_cast<QToolBar *>(m_quickTaskBar), m_letterBar,
                          static_cast<QToolBar *>(m_typeSearchBar), m_dayBar}) {
        bar->setMovable(false);
        bar->hide();
    }
    // The letter and day bars have 20-pixel buttons around their small pictures.
    m_letterBar->setFixedHeight(22);
    m_dayBar->setFixedHeight(22);
}

void CMainFrame::fillDayBar()
{
    m_dayBar->clear();
    CToolBarBuilder::addButtons(m_dayBar, CToolBarTable::dayBar(m_model.mondayStart()), false,
                                [this](int id) { onCommand(id); });
}

QList<int> CMainFrame::dayBarButtons() const
{
    // Separators are listed as 0. For example, a bar holding button A, a separator and button B
    // gives [A, 0, B].
    QList<int> ids;
    for (QAction *action : m_dayBar->actions())
        ids << (action->isSeparator() ? 0 : action->data().toInt());
    return ids;
}

QList<int> CMainFrame::commandToolBarButtons() const
{
    QList<int> ids;
    const QList<QAction *> actions = m_commandBar->actions();
    // The menu button is added as a widget in front of the buttons, so it is skipped. For example,
    // actions [menu button, A, separator, B] give [A, 0, B].
    for (int i = 1; i < actions.size(); ++i) // the first is the menu button
        ids << (actions.at(i)->isSeparator() ? 0 : actions.at(i)->data().toInt());
    return ids;
}

void CMainFrame::selectCurrentTab()
{
    const int area = currentArea();
    // The search results have no tab, so -1 is passed for them.
    m_tabBar->selectTab(area == Area::SearchResults ? -1 : area);
}

// ---- switching ---------------------------------------------------------------------------

void CMainFrame::switchAreaFromTab(int area)
{
    // The tab bar already shows the new tab when this runs, so a refusal must put the old
    // selection back.
    if (!m_view->waitForDataReady()) {
        selectCurrentTab(); // still loading: the old tab comes back
        return;
    }
    switchTo(area);
}

void CMainFrame::switchAreaByCommand(int area)
{
    // Out-of-range areas and the area already shown are ignored, but the window is still brought
    // to the front.
    if (area >= 0 && area < Area::TabCount && area != currentArea())
        switchTo(area);
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

void CMainFrame::switchTo(int area)
{
    // The model remembers the area, and any sort mark set with setSortMark() is dropped before the
    // view switches. The menus are built for the new area before the tab and the view menu follow.
    m_model.areaChosen(area);
    m_sortMark = 0;
    m_view->switchArea(area);
    rebuildMenus();
    m_tabBar->selectTab(area);
    rebuildViewMenu();
}

// The search results have no tab and are not remembered in VIEWTYPE.
void CMainFrame::enterSearchResults()
{
    // Unlike switchTo(), this leaves the model and m_sortMark untouched.
    m_view->switchArea(Area::SearchResults);
    m_tabBar->selectTab(-1);
    rebuildMenus();
}

// ---- menu and tool bar -------------------------------------------------------------------

void CMainFrame::rebuildMenus()
{
    if (!m_view || !m_state)
        return; // still being created
    const int area = currentArea();
    const int schedView = m_state->scheduleView();

    CFrameMenuBuilder::Input in;
    in.area = area;
    in.filterNames = m_state->filterNames();
    in.currentFilter = m_state->currentFilter();
    // A mark set by setSortMark() wins; 0 means the view's own mark for the area is used.
    in.sortMark = m_sortMark ? m_sortMark : m_state->sortMark(area);
    const CFrameMenuBuilder::Result built = CFrameMenuBuilder::build(in);
    m_menuModel = built.menu;
    if (!built.message.isEmpty())
        m_ui.message(built.message);

    // The command bar depends on both the area and the schedule view. The model then decides which
    // area bars show for that pair, and the relayout places them.
    loadToolBar(CToolBarTable::commandBarFor(area, schedView));
    applyBars(m_model.barsFor(area, schedView));
    layoutFrame();
    updateCommandStates();
}

void CMainFrame::loadToolBar(int toolBarId)
{
    m_toolBarId = toolBarId;
    m_commandBar->clear();
    auto *menuButton = new QToolButton(m_commandBar);
    menuButton->setObjectName(QStringLiteral("menuButton"));
    // value(0) yields an empty entry when the model has no children, so the button then shows no
    // text and its menu is empty.
    menuButton->setText(m_menuModel.children.value(0).text);
    menuButton->setPopupMode(QToolButton::InstantPopup);
    menuButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    menuButton->setAutoRaise(true);
    m_commandBar->addWidget(menuButton);
    if (m_menu)
        m_menu->deleteLater(); // it may be the one whose entry is being chosen
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("menu128"));
    fillMenu(m_menu, m_menuModel.children.value(0));
    menuButton->setMenu(m_menu);
    CToolBarBuilder::addButtons(m_commandBar, toolBarId, false, [this](int id) { onCommand(id); });
}

void CMainFrame::fillMenu(QMenu *menu, const CMenuEntry &entry)
{
    // One group is shared by all radio entries of this menu level. ExclusiveOptional keeps at most
    // one checked but allows none.
    QActionGroup *group = nullptr;
    for (const CMenuEntry &child : entry.children) {
        if (child.isSeparator()) {
            menu->addSeparator();
            continue;
        }
        if (child.isPopup()) {
            QMenu *sub = menu->addMenu(child.text);
            // A long pop-up (many filters) scrolls on the small screen.
            sub->setStyleSheet(QStringLiteral("QMenu { menu-scrollable: 1; }"));
            sub->setEnabled(child.enabled);
            // The model's enabled state is kept on the action, so that updateMenuStates() can
            // combine it with the live command state without losing an entry the model grayed.
            sub->menuAction()->setProperty(kBuiltEnabled, child.enabled);
            sub->menuAction()->setEnabled(child.enabled);
            fillMenu(sub, child);
            continue;
        }
        QAction *action = menu->addAction(child.text);
        // The command id kept in the action's data is what updateMenuStates() asks
        // commandEnabled() about.
        action->setData(child.id);
        action->setProperty(kBuiltEnabled, child.enabled);
        action->setEnabled(child.enabled);
        if (child.radio) {
            if (!group) {
                group = new QActionGroup(menu);
                group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
            }
            action->setCheckable(true);
            action->setChecked(child.checked);
            group->addAction(action);
        }
        const int id = child.id;
        // Queued, so that a rebuild caused by the command never deletes the open menu.
        connect(action, &QAction::triggered, this, [this, id] { onCommand(id); }, Qt::QueuedConnection);
    }
}

void CMainFrame::applyBars(const CFrameModel::Bars &bars)
{
    // The visibility of each area bar is taken from the model's answer for the current area and
    // schedule view.
    m_quickTaskBar->setVisible(bars.quickTask);
    m_letterBar->setVisible(bars.letter);
    m_typeSearchBar->setVisible(bars.typeSearch);
    m_dayBar->setVisible(bars.day);
}

void CMainFrame::layoutFrame()
{
    // Nothing is laid out until both the view and the tab bar exist.
    if (!m_view || !m_tabBar)
        return;
    // The layout owns its items (not the widgets): each one taken out is deleted.
    while (QLayoutItem *item = m_layout->takeAt(0))
        delete item;
    // From top to bottom: the command bar, the tab bar when it sits at the top, the four area
    // bars, then the view with stretch 1 so that it takes the remaining height, and the tab bar
    // last when it sits at the bottom.
    m_layout->addWidget(m_commandBar);
    if (!m_model.bottomTabs())
        m_layout->addWidget(m_tabBar);
    m_layout->addWidget(m_quickTaskBar);
    m_layout->addWidget(m_letterBar);
    m_layout->addWidget(m_typeSearchBar);
    m_layout->addWidget(m_dayBar);
    m_layout->addWidget(m_view, 1);
    if (m_model.bottomTabs())
        m_layout->addWidget(m_tabBar);
    // Applies the new geometry at once instead of waiting for the next event.
    m_layout->activate();
}

// ---- commands ----------------------------------------------------------------------------

void CMainFrame::onCommand(int id)
{
    // Help and About are handled by the application object through signals and never reach the
    // view.
    switch (id) {
    case AppCommand::Help: emit helpRequested(); return;
    case AppCommand::About: emit aboutRequested(); return;
    default: break;
    }
    if (id >= ViewCommand::SortFirst && id <= ViewCommand::SortLast)
        m_sortMark = 0; // the view's order in force decides the mark from now on
    m_view->onCommand(id);
    // A schedule view may have changed: the tool bar and day bar follow.
    if (currentArea() == Area::Schedule)
        QTimer::singleShot(0, this, [this] {
            const int schedView = m_state->scheduleView();
            if (CToolBarTable::commandBarFor(Area::Schedule, schedView) != m_toolBarId) {
                rebuildMenus();
                rebuildViewMenu();
            }
        });
}

void CMainFrame::rebuildViewMenu()
{
    if (!m_viewMenu)
        return;
    const CViewCore::ViewMenuData data = m_view->core().viewMenu();
    m_viewMenu->clear();
    // The view core grays the entries that would change nothing.
    for (const CViewCore::ViewMenuEntry &e : data.entries)
        m_viewMenu->addEntry(e.id, e.caption, e.picture, e.enabled);
    m_viewMenu->setEntryWidth(data.entryWidth);
    m_viewMenu->setEntryHeight(data.entryHeight);
    m_viewMenu->setPictureWidth(16);
    // Each entry plus 2 pixels in all; for example, 5 entries of 18 pixels give a height of 92.
    const int height = data.entryHeight * int(data.entries.size()) + 2;
    // The default place comes from the view's bottom offset. When the command bar shows a visible
    // View Menu button, the loop below moves the menu to just under that button instead.
    m_viewMenu->setPosition(CViewMenuPlacement::topLeft(rect(), data.bottomOffset, height));
    for (QAction *action : m_commandBar->actions()) {
        QWidget *button = m_commandBar->widgetForAction(action);
        if (action->data().toInt() != ViewCommand::ViewMenu || !button || !button->isVisible())
            continue;
        // The button's rectangle in frame coordinates, which belowButton() needs alongside the
        // frame's rectangle and the menu's size.
        const QRect at(button->mapTo(this, QPoint(0, 0)), button->size());
        m_viewMenu->setPosition(CViewMenuPlacement::belowButton(at, rect(), m_viewMenu->menuSize()));
    }
}

void CMainFrame::openViewMenu()
{
    // Rebuilt first so that the entries and the position match the view's state at the moment the
    // menu opens.
    rebuildViewMenu();
    if (!m_viewMenu->entries().isEmpty())
        m_viewMenu->open(this);
}

// ---- enabled states ----------------------------------------------------------------------

bool CMainFrame::commandEnabled(int id) const
{
    // Help and About are always available; every other command is enabled as the view says.
    if (id == AppCommand::Help || id == AppCommand::About)
        return true;
    return m_view->isCommandEnabled(id);
}

void CMainFrame::updateCommandStates()
{
    // Nothing is updated until both the view and menu 128 exist.
    if (!m_view || !m_menu)
        return; // still being created
    updateMenuStates(m_menu);
    for (QToolBar *bar : {m_commandBar, m_letterBar, static_cast<QToolBar *>(m_typeSearchBar), m_dayBar})
        updateBarStates(bar);
}

// An entry the menu model grays stays grayed; a pop-up whose entries are all grayed is too.
void CMainFrame::updateMenuStates(QMenu *menu)
{
    // A menu is disabled when no entry remains enabled. For example, a filter pop-up whose two
    // entries are both disabled is disabled, and its entry in the parent menu is grayed with it.
    bool any = false;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        if (QMenu *sub = action->menu()) {
            updateMenuStates(sub);
            // The sub-menu has just been updated, so its isEnabled() tells whether it still holds
            // an enabled entry.
            const bool subEnabled = action->property(kBuiltEnabled).toBool() && sub->isEnabled();
            action->setEnabled(subEnabled);
            any = any || subEnabled;
            continue;
        }
        const bool on = action->property(kBuiltEnabled).toBool() && commandEnabled(action->data().toInt());
        action->setEnabled(on);
        any = any || on;
    }
    menu->setEnabled(any);
}

void CMainFrame::updateBarStates(QToolBar *bar)
{
    for (QAction *action : bar->actions()) {
        const int id = action->data().toInt();
        // Actions with no command id keep their state; their data reads as 0. The command bar's
        // menu button is one such action.
        if (!action->isSeparator() && id != 0)
            action->setEnabled(commandEnabled(id));
    }
}

// ---- bar operations ----------------------------------------------------------------------

void CMainFrame::setQuickTaskBar(bool on)
{
    m_model.setQuickTaskBar(on);
    m_quickTaskBar->setVisible(on);
    layoutFrame();
}

void CMainFrame::setLetterBar(bool on)
{
    m_model.setLetterBar(on);
    m_letterBar->setVisible(on);
    layoutFrame();
}

void CMainFrame::setTypeSearchBar(bool on)
{
    m_model.setTypeSearchBar(on);
    m_typeSearchBar->setVisible(on);
    layoutFrame();
}

// The setting is saved even when showNow is false, so a later showDayBar(true) can show the bar.
void CMainFrame::setDayBar(bool on, bool showNow)
{
    m_model.setDayBar(on);
    m_dayBar->setVisible(on && showNow);
    layoutFrame();
}

void CMainFrame::showDayBar(bool show)
{
    // The bar is shown only when the saved setting allows it.
    m_dayBar->setVisible(m_model.dayBar() && show);
    layoutFrame();
}

void CMainFrame::setWeekStart()
{
    // The day bar's buttons depend on whether the week starts on Monday, so the bar is refilled
    // after the setting is read again.
    m_model.reloadWeekStart();
    fillDayBar();
    layoutFrame();
}

void CMainFrame::toggleTabPosition()
{
    m_model.toggleTabPosition();
    // The tab bar is recreated for the new side, which loses its selection, so the current tab is
    // marked again.
    m_tabBar->create(m_model.bottomTabs());
    selectCurrentTab();
    layoutFrame();
}

void CMainFrame::toggleTabBar()
{
    // Flips the visibility and saves the hidden state to the model.
    const bool show = m_tabBar->isHidden();
    m_tabBar->setVisible(show);
    m_model.setHideTabs(!show);
    layoutFrame();
}

void CMainFrame::setSortMark(int commandId)
{
    // The mark stays in force until a sort command or an area switch resets m_sortMark to 0.
    m_sortMark = commandId;
    rebuildMenus();
}

void CMainFrame::typeSearch(const QString &text)
{
    emit typeSearchRequested(text);
    // Focus goes back to the edit after the search request, but only while the bar is shown.
    if (m_typeSearchBar->isVisible())
        m_typeSearchBar->edit()->setFocus();
}

void CMainFrame::linkCalendarButton()
{
    // Nothing happens until setRegistry() has given the frame a registry.
    if (m_registry)
        CButtonLinker::linkCalendarButton(*m_registry, m_ui);
}

void CMainFrame::linkContactsButton()
{
    if (m_registry)
        CButtonLinker::linkContactsButton(*m_registry, m_ui);
}

// ---- window ------------------------------------------------------------------------------

void CMainFrame::closeEvent(QCloseEvent *event)
{
    // m_closeAllowed is set through allowClose() by the application's shut-down, which then closes
    // the window. Any earlier close is refused and turned into an exit request, so the window goes
    // only once the shut-down has run.
    if (m_closeAllowed) {
        event->accept();
        return;
    }
    // A close request runs the shut-down like Exit; the window goes only when it succeeds.
    event->ignore();
    emit exitRequested();
}

void CMainFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The view menu's position depends on the frame's rectangle, so it is placed again after every
    // resize.
    rebuildViewMenu();
}
