// CKorvPIMView: the widget of the one view. It paints CViewCore's picture through a
// client-sized image, turns mouse and keys into the view's stylus and key input (a press held
// for Qt's press-and-hold interval, or a right-button press, is a tap and hold), runs the
// ten-hour day-change timer, starts the loader and opens the view's dialogs.
#include "views/ui/korvpimview.h"

#include "views/filters/ui/filterdialog.h"

#include "pimdata/loaddbsthread.h"
#include "platform/clock.h"
#include "platform/qt/imageloader.h"
#include "platform/qt/paintercanvas.h"
#include "views/imageviewbuffer.h"
#include "views/loadingscreen.h"
#include "settings/viewcommands.h"
#include "views/viewarea.h"
#include "views/viewcore.h"
#include "views/viewhost.h"
#include "views/viewdata.h"
#include "views/viewpictures.h"
#include "views/dates/datesdialogs.h"
#include "views/contacts/ui/contactareadialogs.h"
#include "views/contacts/ui/contacttreeview.h"
#include "views/dates/ui/quickapptdialog.h"
#include "views/dates/ui/topdatedialog.h"
#include "views/tasks/taskarea.h"
#include "views/tasks/ui/taskedittoolbar.h"
#include "views/tasks/ui/taskviews.h"
#include "views/ui/tasksviewarea.h"
#include "views/journal/ui/journalviewarea.h"
#include "views/ui/categorysetupprop.h"
#include "views/ui/optionssheet.h"
#include "views/viewoptions/scheduleoptionsmodel.h"
#include "views/viewoptions/ui/scheduleoptionssheet.h"
#include "views/viewoptions/ui/contactoptionssheet.h"
#include "views/viewoptions/ui/taskoptionssheet.h"
#include "views/ui/selectmonthdialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>

namespace {
// A press that moves this far is no tap and hold.
constexpr int kHoldSlop = 6; // pixels

// The executable's folder, handed to the loading screen.
QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}
} // namespace

// What the view's logic asks of the widget and the frame.
class CKorvPIMView::CHost : public IViewHost
{
public:
    // Owned by the view through m_host, so the reference stays valid as long as the core that
    // calls it.
    explicit CHost(CKorvPIMView &view) : m_view(view) {}
    void repaintNow() override
    {
        // The scroll bar policy is set before the repaint, so the new picture is shown with the
        // matching bars.
        m_view.followScrollBars();
        m_view.viewport()->update();
        emit m_view.commandStatesChanged(); // what is on show or selected may have changed
    }
    void setScrollRange(int width, int height) override
    {
        QScrollBar *vertical = m_view.verticalScrollBar();
        QScrollBar *horizontal = m_view.horizontalScrollBar();
        if (width <= 0 && height <= 0) {
            // The range is dropped: the picture starts at its top again. The bars keep their
            // extent until the next picture sets it, so they do not flicker in between.
            vertical->setValue(0);
            horizontal->setValue(0);
            return;
        }
        // Each range is the picture's extent less the client's, never below 0. A picture 480 high
        // in a client 300 high gives a range of 0 to 180, a page step of 300 and a single step of
        // 30; a client 5 high still gets a single step of 1.
        const QSize client = m_view.viewport()->size();
        vertical->setRange(0, std::max(0, height - client.height()));
        vertical->setPageStep(client.height());
        vertical->setSingleStep(std::max(1, client.height() / 10));
        horizontal->setRange(0, std::max(0, width - client.width()));
        horizontal->setPageStep(client.width());
    }
    // The window's size, not the viewport's.
    QSize screenSize() const override { return m_view.window()->size(); }
    void areaMenusChanged() override { emit m_view.areaMenusChanged(); }
    void viewMenuChanged() override { emit m_view.viewMenuChanged(); }
    void filterMenuChanged() override { emit m_view.areaMenusChanged(); } // the filters are loaded
    std::optional<QDate> chooseMonth(QDate shown) override { return m_view.chooseMonth(shown); }
    void openOptions() override { m_view.openOptions(); }
    void openViewOptions() override { m_view.openViewOptions(); }
    void dayBarChanged(bool on, bool showNow) override { emit m_view.dayBarChanged(on, showNow); }
    void weekStartChanged() override { emit m_view.weekStartChanged(); }
    void quickTaskBarChanged(bool on) override { emit m_view.quickTaskBarChanged(on); }
    void letterBarChanged(bool on) override { emit m_view.letterBarChanged(on); }
    void typeSearchBarChanged(bool on) override { emit m_view.typeSearchBarChanged(on); }
    void manageFilters() override { m_view.manageFilters(); }
    void openViewMenu() override { emit m_view.viewMenuRequested(); }
    void exitRequested() override { emit m_view.exitRequested(); }
    void tabBarPlacementChanged(bool bottom) override { emit m_view.tabBarPlacementChanged(bottom); }
    void tabBarVisibilityChanged(bool hidden) override { emit m_view.tabBarVisibilityChanged(hidden); }

private:
    CKorvPIMView &m_view;
};

// The dialogs the Dates and Day views open, parented to the view.
class CKorvPIMView::CDialogs : public IDatesDialogs
{
public:
    explicit CDialogs(CKorvPIMView &view) : m_view(view) {}
    bool chooseDate(QDate *date) override { return CTopDateDialog::choose(&m_view, date); }
    IDatesHost::QuickEntry quickAppointmentEntry(CApptRecord *record) override
    {
        return CQuickApptDialog::run(&m_view, record);
    }
    // Before assembleTasks, or once the destructor has reset the tasks area, the request is
    // ignored.
    void viewTask(ObjectId id) override
    {
        if (m_view.m_tasksArea)
            m_view.m_tasksArea->viewTask(id);
    }

private:
    CKorvPIMView &m_view;
};

// Only stores the services. Building the data, the areas and the loader waits for initialise,
// which runs on the first show, switchArea, onCommand or waitForDataReady.
CKorvPIMView::CKorvPIMView(IProfileStore &store, IClock &clock, IUi &ui, CPimStores stores, QWidget *parent)
    : QAbstractScrollArea(parent), m_store(&store), m_clock(&clock), m_ui(&ui), m_stores(stores)
{
    construct();
}

CKorvPIMView::~CKorvPIMView()
{
    // The loader's steps read into the view's data: its worker ends before the data go.
    delete m_loader;
    m_loader = nullptr;
    // The tasks area goes before the task views it refers to. The data's auto journal is unhooked
    // before the journal area that owns it goes, and the contacts data are unhooked from the tree
    // and the dialogs before the tree is deleted.
    m_tasksArea.reset();
    if (m_data)
        m_data->setAutoJournal(nullptr);
    m_journalArea.reset();
    delete m_taskViews;
    m_taskViews = nullptr;
    if (m_data) {
        m_data->contacts().setDisplay(nullptr);
        m_data->contacts().setDialogs(nullptr);
    }
    delete m_contactTree;
    m_contactTree = nullptr;
}

void CKorvPIMView::construct()
{
    // The pictures come before the loading screen, which takes them by reference. The host comes
    // before the core, which takes the host, the clock, the store and the UI.
    m_pictures = std::make_unique<CViewPictures>();
    m_loading = std::make_unique<CLoadingScreen>(*m_pictures, programFolder(), [](const QString &path, QSize max) {
        return CImageLoader::load(path, max.width(), max.height());
    });
    m_buffer = std::make_unique<CImageViewBuffer>();
    m_host = std::make_unique<CHost>(*this);
    m_dialogs = std::make_unique<CDialogs>(*this);
    m_core = std::make_unique<CViewCore>(*m_clock, *m_store, *m_ui, *m_host);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent); // the buffer covers everything
    viewport()->setAutoFillBackground(false);

    // The interval is set here, but the timer starts only in initialise.
    m_dayTimer.setInterval(kDayChangePeriodMs);
    connect(&m_dayTimer, &QTimer::timeout, this, [this] { m_core->dayChangeCheck(); });
    // Single-shot: its timeout turns a still-pending press into a tap and hold.
    m_holdTimer.setSingleShot(true);
    connect(&m_holdTimer, &QTimer::timeout, this, [this] { pressDecided(true); });
}

// Scroll bars only over a picture something paints: an area without one (Notes, Journal, the
// white schedule views) shows none. The task controls switch them off themselves.
void CKorvPIMView::followScrollBars()
{
    const IViewArea *painter = m_core->currentPainter();
    if (painter && (painter == m_tasksArea.get() || painter == m_journalArea.get()))
        return;
    const Qt::ScrollBarPolicy policy = painter ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
}

CViewCore &CKorvPIMView::core()
{
    return *m_core;
}

int CKorvPIMView::currentArea() const
{
    return m_core->area();
}

// ---------------------------------------------------------------- first update and loader

void CKorvPIMView::initialise(int startArea)
{
    // Runs only once, whichever entry point calls it first.
    if (m_initialised)
        return;
    m_initialised = true;
    m_dayTimer.start();
    m_ui->setWaitCursor(true);
    m_core->firstUpdate();
    // Only an index of 0 or more sets the start area; a negative one keeps the core's own choice.
    if (startArea >= 0)
        m_core->setStartArea(startArea);
    assemble();
    // Gives the bars an extent before the first picture sets its own.
    m_host->setScrollRange(100, 100);
    startLoader();
    m_ui->setWaitCursor(false);
}

void CKorvPIMView::assemble()
{
    // The data must exist before the tasks, contacts and journal parts, which all read from it.
    // The journal comes last because it hooks its auto journal and lookup into the data.
    m_data = std::make_unique<CViewData>(*m_core, *m_clock, *m_ui, m_stores, *m_dialogs);
    m_data->registerWith(*m_core);
    assembleTasks();
    assembleContacts();
    assembleJournal();
}

bool CKorvPIMView::saveJournal()
{
    return m_journalArea && m_journalArea->save();
}

void CKorvPIMView::assembleJournal()
{
    m_journalArea = std::make_unique<CJournalViewArea>(*m_core, *m_ui, *this);
    // Placed over the whole viewport now; resizeEvent keeps it in place after that.
    m_journalArea->placeIn(viewport()->rect());
    connect(m_journalArea.get(), &CJournalViewArea::selectionChanged, this, &CKorvPIMView::commandStatesChanged);
    m_journalArea->load();
    m_core->registerArea(Area::Journal, m_journalArea.get());
    m_data->setAutoJournal(&m_journalArea->autoJournal());
    m_journalArea->setLookup(m_data.get());
}

void CKorvPIMView::assembleContacts()
{
    m_contactTree = new CContactTreeView(m_data->contacts(), viewport());
    m_contactTree->setGeometry(viewport()->rect());
    m_data->contacts().setDisplay(m_contactTree);
    m_contactDialogs = std::make_unique<CContactAreaDialogs>(*m_ui, this);
    m_data->contacts().setDialogs(m_contactDialogs.get());
    connect(m_contactTree, &CContactTreeView::selectionChanged, this, &CKorvPIMView::commandStatesChanged);
}

void CKorvPIMView::assembleTasks()
{
    m_taskViews = new CTaskViews(m_data->tasks(), viewport());
    m_taskViews->hide();
    connect(m_taskViews, &CTaskViews::selectionChanged, this, &CKorvPIMView::commandStatesChanged);
    m_tasksArea = std::make_unique<CTasksViewArea>(*m_core, m_data->tasks(), *m_taskViews, *this);
    m_tasksArea->placeIn(viewport()->rect());
    m_core->registerArea(Area::Tasks, m_tasksArea.get());
    // The frame's quick entry bar writes through the tasks area's commands.
    if (CTaskEditToolBar *bar = window()->findChild<CTaskEditToolBar *>()) {
        CTaskArea &tasks = m_data->tasks();
        bar->setCreateTask([&tasks](const QString &subject, int priority) {
            return tasks.commands().quickEntry(subject, priority);
        });
    }
}

// The one place where the start-up loader is started. The view's data make it with their steps
// (categories, appointments, tasks); steps not installed are passed over.
void CKorvPIMView::startLoader()
{
    // Search results cannot be loaded first, so the schedule is loaded in their place.
    const int firstArea = m_core->area() == Area::SearchResults ? Area::Schedule : m_core->area();
    // Ownership passes from the unique_ptr to the view as the Qt parent. The destructor still
    // deletes the loader first.
    m_loader = m_data->makeLoader(firstArea).release();
    m_loader->setParent(this);
    connect(m_loader, &CLoadDBsThread::areaDataLoaded, this, &CKorvPIMView::onAreaDataLoaded);
    connect(m_loader, &CLoadDBsThread::allDataLoaded, this, &CKorvPIMView::onAllDataLoaded);
    // Started only after both signals are connected, so no notice can be missed.
    m_loader->begin();
}

void CKorvPIMView::onAreaDataLoaded()
{
    // Once the first area's data are in, the loading screen is dropped and the core shows the real
    // picture.
    m_loading->discard();
    m_core->dataLoaded();
    emit areaDataShown();
}

void CKorvPIMView::onAllDataLoaded()
{
    m_core->loaderFinished();
    emit allDataLoaded();
}

bool CKorvPIMView::waitForDataReady()
{
    initialise();
    if (m_core->dataReady())
        return true;
    // When the loader keeps reporting not ready, there are at most 11 waits of 200 ms (about 2.2
    // seconds). Without a loader, the loop ends at once. Either way, the result is the core's
    // state afterwards.
    for (int attempt = 0; attempt <= 10; ++attempt) {
        if (m_loader && m_loader->waitForDataReady(200))
            break;
    }
    return m_core->dataReady();
}

// ---------------------------------------------------------------- frame calls

void CKorvPIMView::typeSearch(const QString &text)
{
    // The command states are refreshed only when the contacts report that the search was taken.
    if (m_data && m_data->contacts().typeSearch(text))
        emit commandStatesChanged();
}

void CKorvPIMView::switchArea(int area)
{
    // A first call before initialisation makes this area the start area rather than switching to
    // it.
    if (!m_initialised) {
        initialise(area); // the frame's first call names the start area
        return;
    }
    m_core->switchArea(area);
}

void CKorvPIMView::onCommand(int id)
{
    initialise();
    m_core->onCommand(id);
    emit commandStatesChanged();
}

bool CKorvPIMView::isCommandEnabled(int id) const
{
    return m_core->isCommandEnabled(id);
}

std::optional<QDate> CKorvPIMView::chooseMonth(QDate shown)
{
    CSelectMonthDialog dialog(shown, this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}

std::unique_ptr<COptionsSheet> CKorvPIMView::createOptionsSheet()
{
    auto sheet = std::make_unique<COptionsSheet>(COptionsSheetModel::fromView(*m_core, *m_store), this);
    addCategoryPage(*sheet);
    return sheet;
}

void CKorvPIMView::applyOptions(const COptionsSheet &sheet)
{
    // Read before apply, so that a change of folder can be detected. The side files and the
    // journal are then saved into the new folder.
    const int myDocs = m_core->settings().myDocs;
    COptionsSheetModel::apply(*m_core, sheet.values());
    if (m_data && m_core->settings().myDocs != myDocs) {
        m_data->saveSideFilesToNewFolder();
        saveJournal();
    }
    // m_categoryPage is null when the sheet had no category page or has already been destroyed.
    // The page's pending edits are committed before the data take its model.
    if (m_data && m_categoryPage) {
        m_categoryPage->commit();
        m_data->takeCategorySetup(m_categoryPage->model());
    }
}

void CKorvPIMView::addCategoryPage(COptionsSheet &sheet)
{
    // Cleared first, so that a page from an earlier sheet is never used when this sheet gets none
    // because there are no data yet.
    m_categoryPage = nullptr;
    if (!m_data)
        return;
    m_categoryPage = new CCategorySetupProp(m_data->categories(), m_data->pim().customIcons(), *m_ui,
                                            CViewCore::isLowResLandscape(window()->size()));
    sheet.addPage(QStringLiteral("Categories"), m_categoryPage);
    // When the sheet goes, the pointer is cleared along with its page.
    connect(&sheet, &QObject::destroyed, this, [this] { m_categoryPage = nullptr; });
}

void CKorvPIMView::openOptions()
{
    const std::unique_ptr<COptionsSheet> sheet = createOptionsSheet();
    // applyOptions runs while the sheet, and so the category page, still exists. The sheet is
    // destroyed at the end of this scope.
    if (sheet->exec() == QDialog::Accepted)
        applyOptions(*sheet);
}

// The options sheet of the area on show.
void CKorvPIMView::openViewOptions()
{
    // Only the tasks, contacts and schedule areas have a sheet; any other area opens nothing.
    if (m_core->area() == Area::Tasks) {
        CTaskOptionsSheet sheet(CTaskOptionsModel::fromView(*m_core, *m_store), this);
        if (sheet.exec() == QDialog::Accepted)
            CTaskOptionsModel::apply(*m_core, sheet.values());
        return;
    }
    if (m_core->area() == Area::Contacts) {
        CContactOptionsSheet sheet(CContactOptionsModel::fromView(*m_store), this);
        if (sheet.exec() == QDialog::Accepted)
            CContactOptionsModel::apply(*m_core, sheet.values());
        return;
    }
    if (m_core->area() != Area::Schedule)
        return;
    CScheduleOptionsSheet sheet(CScheduleOptionsModel::fromView(*m_core, *m_store), m_core->settings().hour24,
                                CScheduleOptionsModel::openingPage(m_core->scheduleView()), *m_ui, this);
    if (sheet.exec() != QDialog::Accepted)
        return;
    // The wait cursor covers only applying the schedule options.
    m_ui->setWaitCursor(true);
    CScheduleOptionsModel::apply(*m_core, sheet.values());
    m_ui->setWaitCursor(false);
}

void CKorvPIMView::manageFilters()
{
    if (!m_data)
        return;
    QStringList categoryNames;
    // The names are passed in the categories' list order.
    for (const CCategoryItem &category : m_data->categories().items())
        categoryNames << category.m_name;
    CFilterDialog dialog(m_data->pim().filters().items(), categoryNames, *m_ui,
                         CViewCore::isLowResLandscape(window()->size()), this);
    if (dialog.exec() == QDialog::Accepted)
        m_data->takeFilters(dialog.result());
}

// ---------------------------------------------------------------- painting and size

QPoint CKorvPIMView::scrollPosition() const
{
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void CKorvPIMView::paintEvent(QPaintEvent *)
{
    const QSize client = viewport()->size();
    // An empty viewport paints nothing.
    if (client.isEmpty())
        return;
    QImage screen(client, QImage::Format_RGB32);
    screen.fill(Qt::white);
    {
        CPainterCanvas canvas(screen);
        m_core->picture().paint(canvas, client, scrollPosition(), *m_buffer, *m_loading, *m_pictures);
    }
    QPainter painter(viewport());
    painter.drawImage(0, 0, screen);
}

void CKorvPIMView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    const QSize client = viewport()->size();
    // The child areas are re-placed only when the client size really changes, while the core hears
    // of every resize.
    if (client != m_lastClient) {
        m_lastClient = client;
        if (m_tasksArea)
            m_tasksArea->placeIn(QRect(QPoint(0, 0), client));
        if (m_contactTree)
            m_contactTree->setGeometry(QRect(QPoint(0, 0), client));
        if (m_journalArea)
            m_journalArea->placeIn(QRect(QPoint(0, 0), client));
        m_core->picture().clientResized();
    }
    m_core->resized();
}

void CKorvPIMView::showEvent(QShowEvent *event)
{
    QAbstractScrollArea::showEvent(event);
    initialise();
}

void CKorvPIMView::scrollContentsBy(int, int)
{
    // Nothing is shifted pixel by pixel: the whole picture is repainted from the new
    // scrollPosition.
    viewport()->update();
}

// ---------------------------------------------------------------- input

void CKorvPIMView::pressDecided(bool hold)
{
    // A pending press reaches the core exactly once. The hold timer delivers it as a hold; a move
    // past the slop, a release or a double click delivers it as a plain press.
    if (!m_pressPending)
        return;
    m_pressPending = false;
    m_holdTimer.stop();
    m_core->stylusDown(m_pressAt, scrollPosition(), hold);
}

void CKorvPIMView::mousePressEvent(QMouseEvent *event)
{
    setFocus();
    const QPoint at = event->position().toPoint();
    m_pressed = true;
    // The right button counts as a tap and hold at once, without the timer.
    if (event->button() == Qt::RightButton) {
        m_pressPending = false;
        m_core->stylusDown(at, scrollPosition(), true);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // Search results and the month view take a press at once, with no hold to wait for.
    const bool immediate = m_core->area() == Area::SearchResults
        || (m_core->area() == Area::Schedule && m_core->scheduleView() == SchedView::Month);
    m_pressAt = at;
    if (immediate) {
        m_pressPending = false;
        m_core->stylusDown(at, scrollPosition(), false);
        return;
    }
    m_pressPending = true;
    // The hold interval comes from the platform's style hints.
    m_holdTimer.start(QGuiApplication::styleHints()->mousePressAndHoldInterval());
}

void CKorvPIMView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (m_pressPending) {
        // Measured as a Manhattan distance: a move of (3,2) is 5 and keeps waiting, while (4,2) is
        // 6, which delivers the press as no hold and then passes on the move.
        if ((at - m_pressAt).manhattanLength() < kHoldSlop)
            return;
        pressDecided(false);
    }
    // Moves reach the core only while a button is down.
    if (m_pressed)
        m_core->stylusMove(at, scrollPosition());
}

void CKorvPIMView::mouseReleaseEvent(QMouseEvent *event)
{
    // A press still pending is delivered before the release, so the core always sees the press
    // before it sees the lift.
    pressDecided(false);
    m_pressed = false;
    m_core->stylusUp(event->position().toPoint(), scrollPosition());
    emit commandStatesChanged(); // a tap may have selected an item
}

void CKorvPIMView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressDecided(false);
    // Marked as pressed so that the moves that follow the double tap reach the core.
    m_pressed = true;
    m_core->doubleTap(event->position().toPoint(), scrollPosition());
}

void CKorvPIMView::keyPressEvent(QKeyEvent *event)
{
    // Keys the core does not take go to the scroll area, where the arrow keys can move the bars.
    if (!m_core->key(event->key()))
        QAbstractScrollArea::keyPressEvent(event);
    emit commandStatesChanged();
}
