// Every command of the frame's menu, tool bars, area bars and view menu, in every area and
// schedule view: an enabled one must change something (the view's state, the store file, a
// message or dialog shown, a request to the application), or it is a command that does
// nothing and should have been grayed.
#include "app/appcommands.h"
#include "app/pimstorefile.h"
#include "app/ui/imagemenu.h"
#include "app/ui/mainframe.h"
#include "platform/clock.h"
#include "platform/memoryprofilestore.h"
#include "platform/scriptedui.h"
#include "platform/sqlite/sqlitestore.h"
#include "platform/store/storepaths.h"
#include "platform/ui/itemdialogs.h"
#include "settings/area.h"
#include "settings/scheduleview.h"
#include "settings/sortorder.h"
#include "settings/viewcommands.h"
#include "views/ui/korvpimview.h"
#include "views/viewcore.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Profile section under which every start point's settings are written before the frame reads
// them.
const QString S = QStringLiteral("Settings");

// Where the walk starts: an area, the settings that choose its view.
struct StartPoint
{
    // Printed with each failing expectation, so a failure names its start point.
    const char *name;
    int area;
    // Setting name and value pairs written into a fresh profile store before the frame is made, so
    // they choose the view the frame opens in.
    QList<QPair<const char *, int>> settings;
};

// One command as the user reaches it.
struct Command
{
    QString where; // "menu", a bar's object name, or "view menu"
    int id = 0;
    QString text;
    bool checkedRadio = false; // the marked entry of a radio group: choosing it confirms it
};

// The destructor calls close, so the detach and teardown order in close also holds at the end of
// every test.
class CommandWalk : public ::testing::Test
{
protected:
    ~CommandWalk() override { close(); }

    CMemoryProfileStore store;
    CScriptedUi ui;
    // A fixed clock keeps the day, week and month dates in the snapshot the same on every run.
    CFixedClock clock{QDateTime(QDate(2024, 3, 14), QTime(9, 0))};
    std::unique_ptr<CPimStoreFile> pim;
    std::unique_ptr<CMainFrame> frame;
    std::unique_ptr<CItemDialogs> dialogsOfStore;
    int requests = 0; // help, about, exit
    int dialogs = 0;  // modal dialogs shown (and closed by the walk)

    // Detaches the item dialogs from the sqlite store before destroying them, so the store keeps
    // no pointer to freed dialogs. Then the dialogs, the frame and the store file are dropped in
    // that order, so the frame goes before the store file whose stores it was given.
    void close()
    {
        if (pim && pim->sqlite())
            pim->sqlite()->setItemDialogs(nullptr);
        dialogsOfStore.reset();
        frame.reset();
        pim.reset();
    }

    // Each call starts from scratch: the previous frame is closed and the profile store replaced,
    // so state from one command never carries into the next.
    void make(const StartPoint &setup)
    {
        close();
        store = CMemoryProfileStore();
        for (const auto &[name, value] : setup.settings)
            store.writeInt(S, name, value);
        pim = std::make_unique<CPimStoreFile>(StorePaths::defaultStore(), clock);
        frame = std::make_unique<CMainFrame>(store, ui, clock, pim->stores());
        // A fatal assertion here returns only from make, not from the calling test.
        ASSERT_TRUE(frame->create(setup.area));
        // The store's item dialogs, as the application installs them.
        dialogsOfStore = std::make_unique<CItemDialogs>(frame.get());
        pim->sqlite()->setItemDialogs(dialogsOfStore.get());
        frame->resize(240, 320);
        frame->show();
        // The three application requests are signals the frame only emits. Counting them lets a
        // command that merely asks the application for help, about or exit still show up as a
        // change.
        QObject::connect(frame.get(), &CMainFrame::helpRequested, [this] { ++requests; });
        QObject::connect(frame.get(), &CMainFrame::aboutRequested, [this] { ++requests; });
        QObject::connect(frame.get(), &CMainFrame::exitRequested, [this] { ++requests; });
        QElapsedTimer t;
        t.start();
        // Waits at most 10 seconds for the frame's data, pumping events in 50 ms slices. The extra
        // pass afterwards flushes what became ready on the last slice.
        while (!frame->waitForDataReady() && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::processEvents();
    }

    CKorvPIMView *view() const { return frame->findChild<CKorvPIMView *>(QStringLiteral("view")); }

    // What a command may change, as one text.
    QString snapshot() const
    {
        // Folds everything a command may touch into one string: view state, selection, sort
        // orders, tree flags, the sizes of the store file and its -wal file (so a database write
        // counts), messages shown, requests, dialogs closed, whether the view menu is open, and
        // the number of profile writes.
        const CViewCore &core = view()->core();
        const CViewSelection sel = core.selection();
        const QFileInfo db(StorePaths::defaultStore());
        const QFileInfo wal(StorePaths::defaultStore() + QStringLiteral("-wal"));
        auto *viewMenu = frame->findChild<CImageMenu *>(QStringLiteral("viewMenu"));
        return QStringLiteral("area %1 view %2/%3 dates %4 %5 %6 sel %7/%8 sorts %9/%10 tree %11 "
                              "store %12/%13 shown %14 requests %15 dialogs %16 viewmenu %17 bars %18")
            .arg(core.area()).arg(core.scheduleView()).arg(core.previousScheduleView())
            .arg(core.dayDate().toString(Qt::ISODate), core.weekDate().toString(Qt::ISODate),
                 core.monthDate().toString(Qt::ISODate))
            .arg(sel.item).arg(sel.kind).arg(core.taskSort()).arg(core.contactSort())
            .arg(QStringLiteral("%1/%2").arg(core.settings().taskTree).arg(core.settings().contactTree))
            .arg(db.size()).arg(wal.size()).arg(ui.shown().size()).arg(requests).arg(dialogs)
            .arg(viewMenu && viewMenu->isVisible())
            .arg(store.writes().size());
    }

    // Recurses into submenus, so only leaf actions are listed. A grayed entry stays in the list
    // with its id negated, and checkedRadio is set only for an entry that is checkable, checked
    // and enabled.
    static void collect(QMenu *menu, QList<Command> *out)
    {
        for (QAction *a : menu->actions()) {
            if (a->isSeparator())
                continue;
            if (a->menu()) {
                collect(a->menu(), out);
                continue;
            }
            out->append({QStringLiteral("menu"), a->data().toInt(), a->text(),
                         a->isCheckable() && a->isChecked()});
            out->last().checkedRadio = out->last().checkedRadio && a->isEnabled();
            if (!a->isEnabled())
                out->last().id = -out->last().id; // marks it grayed
        }
    }

    // Every enabled command on show.
    QList<Command> enabledCommands() const
    {
        QList<Command> all;
        // The first action of the command bar has a button whose popup menu holds the frame menu.
        // That menu is collected like any other.
        QToolBar *commandBar = frame->findChild<QToolBar *>(QString::number(AppControl::CommandBar));
        auto *button = qobject_cast<QToolButton *>(commandBar->widgetForAction(commandBar->actions().value(0)));
        if (button && button->menu())
            collect(button->menu(), &all);
        // Bars not visible in the frame are skipped, and actions whose data is 0 carry no command.
        for (QToolBar *bar : frame->findChildren<QToolBar *>()) {
            if (!bar->isVisibleTo(frame.get()))
                continue;
            for (QAction *a : bar->actions())
                if (!a->isSeparator() && a->data().toInt() != 0 && a->isEnabled() && a->isVisible())
                    all.append({bar->objectName(), a->data().toInt(), a->toolTip()});
        }
        auto *viewMenu = frame->findChild<CImageMenu *>(QStringLiteral("viewMenu"));
        for (const auto &e : viewMenu->entries())
            if (e.enabled)
                all.append({QStringLiteral("view menu"), e.id, e.caption});
        // Keeping only positive ids drops the grayed menu entries that collect negated, along with
        // any entry whose id is 0.
        QList<Command> enabled;
        for (const Command &c : all)
            if (c.id > 0)
                enabled.append(c);
        return enabled;
    }

    // Runs a command as its control would, closing any dialog it opens.
    void run(const Command &c)
    {
        // A modal dialog opened by the command would block here. A 10 ms timer therefore rejects
        // or closes whatever modal widget is active and counts it, so opening a dialog registers
        // as a change.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                ++dialogs;
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->reject();
                else
                    modal->close();
            }
        });
        closer.start(10);
        // View-menu entries have no QAction and go straight to the frame's command handler.
        if (c.where == QLatin1String("view menu")) {
            frame->onCommand(c.id);
        } else {
            // Triggers the first enabled action with the command's id whose parent matches: any
            // QMenu for "menu", or the widget with that object name for a bar.
            for (QAction *a : frame->findChildren<QAction *>())
                if (a->data().toInt() == c.id && a->isEnabled() && (c.where == QLatin1String("menu")
                        ? qobject_cast<QMenu *>(a->parent()) != nullptr
                        : a->parent() && a->parent()->objectName() == c.where)) {
                    a->trigger();
                    break;
                }
        }
        // Several event passes let queued work from the command land before the closer stops and
        // the snapshot is taken.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        closer.stop();
    }
};

} // namespace

// Lists the enabled commands once per start point, then rebuilds the frame before each command, so
// every command is tried from the same state. Clearing the write log and the UI record before the
// first snapshot means the comparison sees only this command. Checked radio entries are skipped
// because re-choosing the current one may change nothing.
TEST_F(CommandWalk, EveryEnabledCommandChangesSomething)
{
    const StartPoint setups[] = {
        {"schedule, Month", Area::Schedule, {{"SCHEDVIEW", SchedView::Month}}},
        {"schedule, Dates", Area::Schedule, {{"SCHEDVIEW", SchedView::Dates}}},
        {"schedule, Day with its bar", Area::Schedule, {{"SCHEDVIEW", SchedView::Day}, {"DAYBAR", 1}}},
        {"tasks, list", Area::Tasks, {{"QUICKTASKBAR", 1}}},
        {"tasks, tree", Area::Tasks, {{"TASKTREE", 1}, {"TASKSORT", TaskSort::Category}}},
        {"contacts with both bars", Area::Contacts, {{"ABCBAR", 1}, {"CTSTYPEBAR", 1}}},
        {"notes", Area::Notes, {}},
        {"journal", Area::Journal, {}},
    };
    for (const StartPoint &setup : setups) {
        make(setup);
        const QList<Command> commands = enabledCommands();
        EXPECT_FALSE(commands.isEmpty()) << setup.name;
        for (const Command &c : commands) {
            if (c.checkedRadio)
                continue;
            make(setup); // each command from the same start
            store.clearLog();
            ui.clear();
            const std::string before = snapshot().toStdString();
            run(c);
            EXPECT_NE(snapshot().toStdString(), before) << setup.name << ": " << qPrintable(c.where) << " "
                                          << qPrintable(c.text) << " (" << c.id << ") is enabled and changes nothing";
            if (auto *viewMenu = frame->findChild<CImageMenu *>(QStringLiteral("viewMenu")))
                viewMenu->close();
        }
    }
}

// In the Tasks area with nothing selected, the item commands and the features not built must be
// absent from the enabled list, while Add and Help stay enabled.
TEST_F(CommandWalk, UnbuiltFeaturesAndItemCommandsWithoutSelectionAreGrayed)
{
    using namespace ViewCommand;
    make({"tasks", Area::Tasks, {}});
    QList<int> enabled;
    for (const Command &c : enabledCommands())
        enabled << c.id;
    for (int id : {Search, ManageFilters, MasterTasks, View, Edit, Remove, Beam})
        EXPECT_FALSE(enabled.contains(id)) << id;
    EXPECT_TRUE(enabled.contains(Add));
    EXPECT_TRUE(enabled.contains(AppCommand::Help));
}
