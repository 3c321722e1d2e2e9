// The main frame as built from the settings: tabs, bars, switching and the rendered menu.
#include "app/ui/mainframe.h"
#include "app/appcommands.h"
#include "app/ui/edittoolbar.h"
#include "app/ui/imagemenu.h"
#include "app/ui/tabtoolbar.h"
#include "views/tasks/ui/taskedittoolbar.h"
#include "app/toolbartable.h"
#include "platform/clock.h"
#include "platform/memoryprofilestore.h"
#include "platform/scriptedui.h"
#include "views/ui/korvpimview.h"
#include "settings/viewcommands.h"
#include "app/pimstorefile.h"
#include "platform/store/storepaths.h"
#include "settings/area.h"
#include "settings/scheduleview.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLayout>
#include <QMenu>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Every key the frame reads or writes in these tests lives in this settings group.
const QString S = QStringLiteral("Settings");

// Each test writes its settings first and only then calls make, so they are in effect when the
// frame is built; the fixed clock makes the date-dependent views show the same day on every run.
class MainFrameTest : public ::testing::Test
{
protected:
    CMemoryProfileStore store;
    CScriptedUi ui;
    CFixedClock clock{QDateTime(QDate(2024, 3, 14), QTime(9, 0))};
    // The default store path is opened with the same fixed clock, and its stores go to each frame
    // that make builds.
    CPimStoreFile pim{StorePaths::defaultStore(), clock};
    std::unique_ptr<CMainFrame> frame;

    void set(const char *name, int value) { store.writeInt(S, name, value); }
    // A startArea of -1 leaves the area to the settings. The 240 by 320 size fixes layout and menu
    // positions for measuring. Calling make again replaces the earlier frame.
    CMainFrame &make(int startArea = -1)
    {
        frame = std::make_unique<CMainFrame>(store, ui, clock, pim.stores());
        EXPECT_TRUE(frame->create(startArea));
        frame->resize(240, 320);
        return *frame;
    }
    // The frame's parts, found as a user's tools would find them: by object name.
    template <class T> T *child(const QString &name) const
    {
        // EXPECT is used rather than ASSERT because fatal assertions cannot be used in a function
        // that returns a value; a missing part is reported by name and nullptr is returned.
        T *found = frame->findChild<T *>(name);
        EXPECT_TRUE(found) << qPrintable(name);
        return found;
    }
    CTabToolBar *tabBar() const { return child<CTabToolBar>(QStringLiteral("tabBar")); }
    CKorvPIMView *view() const { return child<CKorvPIMView>(QStringLiteral("view")); }
    // The command bar's object name is the number of AppControl::CommandBar, not a word.
    QToolBar *commandBar() const { return child<QToolBar>(QString::number(AppControl::CommandBar)); }
    QToolBar *quickTaskBar() const { return child<QToolBar>(QStringLiteral("quickTaskBar")); }
    QToolBar *letterBar() const { return child<QToolBar>(QStringLiteral("letterBar")); }
    QToolBar *typeSearchBar() const { return child<QToolBar>(QStringLiteral("typeSearchBar")); }
    QToolBar *dayBar() const { return child<QToolBar>(QStringLiteral("dayBar")); }
    CImageMenu *viewMenu() const { return child<CImageMenu>(QStringLiteral("viewMenu")); }
    // Menu 128 as its button opens it (a rebuilt menu replaces the old one).
    QMenu *menu() const
    {
        QToolBar *bar = commandBar();
        // The menu button is the widget of the bar's first action; value(0) yields nullptr on an
        // empty bar, and qobject_cast yields nullptr if that widget is not a tool button.
        auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(bar->actions().value(0)));
        return button ? button->menu() : nullptr;
    }
    QStringList captions() const
    {
        QStringList out;
        // Reads the five area tabs in order; an empty string is a tab that shows no caption.
        for (int i = 0; i < 5; ++i)
            out << tabBar()->caption(i);
        return out;
    }
    // The widget's place among the frame layout's items, or -1 if it is not in that layout;
    // comparing two places tells whether the tab bar is above or below the view.
    int layoutIndex(QWidget *w) const { return frame->layout()->indexOf(w); }
    void waitForData()
    {
        QElapsedTimer t;
        t.start();
        // Polls for up to 10 seconds, running the event loop in 50 ms slices so that loading can
        // finish and report ready.
        while (!view()->waitForDataReady() && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
};

TEST_F(MainFrameTest, OnlyTheSelectedTabShowsItsCaption)
{
    set("VIEWTYPE", Area::Contacts);
    make();
    EXPECT_EQ(frame->windowTitle(), "Korv-Planner");
    // With VIEWTYPE on Contacts, only the third tab (index 2) carries a caption.
    EXPECT_EQ(captions(), (QStringList{"", "", "Contacts", "", ""}));
    EXPECT_EQ(frame->commandToolBar(), 128);
    // The switch moves the caption to the fifth tab and swaps the command bar from 128 to 159.
    frame->switchAreaByCommand(Area::Journal);
    EXPECT_EQ(captions(), (QStringList{"", "", "", "", "Journal"}));
    EXPECT_EQ(frame->commandToolBar(), 159);
}

TEST_F(MainFrameTest, TabsAtTheBottomHangDownAndMoveAtOnce)
{
    set("BOTTOMTABS", 1);
    make();
    // With BOTTOMTABS set, the tab bar comes after the view in the layout and its tabs point down.
    EXPECT_GT(layoutIndex(tabBar()), layoutIndex(view()));
    EXPECT_EQ(tabBar()->tabs()->shape(), QTabBar::RoundedSouth);
    // One toggle moves the bar without recreating the frame; with no VIEWTYPE set, the frame
    // started on Schedule, so the first tab keeps the caption.
    frame->toggleTabPosition();
    EXPECT_LT(layoutIndex(tabBar()), layoutIndex(view()));
    EXPECT_EQ(layoutIndex(tabBar()), 1); // right below the command bar
    EXPECT_EQ(tabBar()->tabs()->shape(), QTabBar::RoundedNorth);
    EXPECT_EQ(captions(), (QStringList{"Schedule", "", "", "", ""}));
}

TEST_F(MainFrameTest, HiddenTabsAndTheToggle)
{
    set("HideTabs", 1);
    make();
    // isVisibleTo the frame is used because the frame is never shown here, so plain isVisible
    // would be false for every child.
    EXPECT_FALSE(tabBar()->isVisibleTo(frame.get()));
    frame->toggleTabBar();
    EXPECT_TRUE(tabBar()->isVisibleTo(frame.get()));
}

TEST_F(MainFrameTest, DayBarOnlyInTheScheduleDayView)
{
    set("SCHEDVIEW", SchedView::Day);
    set("DAYBAR", 1);
    make();
    // The Day view of the Schedule with DAYBAR on selects command bar 166 and shows the day bar.
    EXPECT_EQ(frame->commandToolBar(), 166);
    EXPECT_TRUE(dayBar()->isVisibleTo(frame.get()));
    // Leaving the Schedule hides the day bar but keeps DAYBAR, so coming back shows it again.
    frame->switchAreaByCommand(Area::Tasks);
    EXPECT_FALSE(dayBar()->isVisibleTo(frame.get()));
    frame->switchAreaByCommand(Area::Schedule);
    EXPECT_TRUE(dayBar()->isVisibleTo(frame.get()));
    // With this second argument the choice is also written back, which is why DAYBAR reads 0
    // afterwards.
    frame->setDayBar(false, true);
    EXPECT_FALSE(dayBar()->isVisibleTo(frame.get()));
    EXPECT_EQ(store.value(S, "DAYBAR"), 0);
}

TEST_F(MainFrameTest, MondayStartPutsSundayLast)
{
    set("MONDAYSTART", 1);
    make();
    // setWeekStart rebuilds the bar from the rewritten MONDAYSTART; Sunday returns to index 1,
    // right after the leading item.
    const QList<int> days = frame->dayBarButtons();
    EXPECT_EQ(days.indexOf(ViewCommand::DayBarSunday), days.indexOf(ViewCommand::DayBarSaturday) + 1);
    store.writeInt(S, "MONDAYSTART", 0);
    frame->setWeekStart();
    EXPECT_EQ(frame->dayBarButtons().indexOf(ViewCommand::DayBarSunday), 1);
}

TEST_F(MainFrameTest, AreaBarsFollowTheArea)
{
    set("QUICKTASKBAR", 1);
    set("ABCBAR", 1);
    set("CTSTYPEBAR", 1);
    // make(1) starts on Tasks, where the quick task bar is the only one of the three bars that
    // shows.
    make(1);
    EXPECT_TRUE(quickTaskBar()->isVisibleTo(frame.get()));
    EXPECT_FALSE(letterBar()->isVisibleTo(frame.get()));
    frame->switchAreaByCommand(Area::Contacts);
    EXPECT_FALSE(quickTaskBar()->isVisibleTo(frame.get()));
    EXPECT_TRUE(letterBar()->isVisibleTo(frame.get()));
    EXPECT_TRUE(typeSearchBar()->isVisibleTo(frame.get()));
    // Search results hide the letter bar, select command bar 164 and leave every tab without a
    // caption.
    frame->enterSearchResults();
    EXPECT_FALSE(letterBar()->isVisibleTo(frame.get()));
    EXPECT_EQ(frame->commandToolBar(), 164);
    EXPECT_EQ(captions(), (QStringList{"", "", "", "", ""}));
}

TEST_F(MainFrameTest, WakeUpSwitchesAndWritesViewType)
{
    make(Area::Schedule);
    EXPECT_EQ(store.value(S, "VIEWTYPE"), Area::Schedule);
    // clearLog drops the writes made during creation, so the next check sees only what the no-op
    // switch wrote.
    store.clearLog();
    frame->switchAreaByCommand(Area::Schedule); // already on show: nothing happens
    EXPECT_FALSE(store.writes().contains("VIEWTYPE"));
    frame->switchAreaByCommand(Area::Contacts);
    EXPECT_EQ(frame->currentArea(), Area::Contacts);
    EXPECT_EQ(view()->currentArea(), Area::Contacts);
    EXPECT_EQ(store.value(S, "VIEWTYPE"), Area::Contacts);
    // Contacts uses command bar 128, and the buttons shown match the table's list for that bar.
    EXPECT_EQ(frame->commandToolBarButtons(), CToolBarTable::buttons(128));
    frame->switchAreaByCommand(9); // not an area: ignored
    EXPECT_EQ(frame->currentArea(), Area::Contacts);
}

TEST_F(MainFrameTest, TabClickSwitchesOnceTheDataAreReady)
{
    make();
    // The tab change is acted on only once loading is done, so the test waits for the data first.
    waitForData();
    tabBar()->tabs()->setCurrentIndex(Area::Tasks); // as a tap on the Tasks tab
    EXPECT_EQ(frame->currentArea(), Area::Tasks);
    EXPECT_EQ(store.value(S, "VIEWTYPE"), Area::Tasks);
    EXPECT_EQ(captions(), (QStringList{"", "Tasks", "", "", ""}));
    EXPECT_EQ(frame->commandToolBar(), 136);
}

TEST_F(MainFrameTest, RenderedMenuFollowsTheArea)
{
    make(1);
    QMenu *menu = this->menu();
    ASSERT_TRUE(menu);
    QStringList texts;
    QMenu *sortBy = nullptr;
    // Each action is recorded by its text, with a separator as "-", and the Sort By submenu is
    // kept for later checks.
    for (QAction *a : menu->actions()) {
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        if (a->menu() && a->text() == "Sort By")
            sortBy = a->menu();
    }
    EXPECT_TRUE(texts.contains("Task View Options"));
    EXPECT_TRUE(texts.contains("Master Tasks"));
    ASSERT_TRUE(sortBy);
    EXPECT_TRUE(sortBy->isEnabled());
    // In Tasks, Sort By is enabled and offers six entries.
    EXPECT_EQ(sortBy->actions().size(), 6);
    // After the switch, menu() is asked again because a rebuilt menu replaces the old one; in
    // Notes, Sort By is disabled and empty.
    frame->switchAreaByCommand(Area::Notes);
    for (QAction *a : this->menu()->actions())
        if (a->menu() && a->text() == "Sort By") {
            EXPECT_FALSE(a->isEnabled());
            EXPECT_TRUE(a->menu()->actions().isEmpty());
        }
}

} // namespace

namespace {

TEST_F(MainFrameTest, ViewMenuOpensUnderItsButtonAndFitsItsPictures)
{
    // Runs once with picture captions on and once with them off; each make replaces the frame from
    // the previous pass.
    for (const int text : {1, 0}) {
        set("VIEWMENUTEXT", text);
        make(0);
        frame->show();
        frame->onCommand(ViewCommand::ViewMenu);
        // processEvents lets the menu be laid out and placed before it is measured.
        QCoreApplication::processEvents();
        CImageMenu *menu = viewMenu();
        ASSERT_EQ(menu->entries().size(), 5);
        EXPECT_EQ(menu->entries().at(0).caption, text ? "Month" : "");
        EXPECT_FALSE(menu->entries().at(0).enabled); // the view on show
        // Pictures only: the picture and two pixels each side.
        EXPECT_EQ(menu->measureEntry().width(), text ? 16 + 6 + 70 : 16 + 4);
        QToolBar *bar = commandBar();
        QWidget *button = nullptr;
        // The view menu's button is found by the command id stored in each action's data, not by
        // its place in the bar.
        for (QAction *a : bar->actions())
            if (a->data().toInt() == ViewCommand::ViewMenu)
                button = bar->widgetForAction(a);
        ASSERT_TRUE(button);
        // The button's bottom-left corner, in frame coordinates, is where the menu's top-left
        // corner must be.
        const QPoint under = button->mapTo(frame.get(), QPoint(0, button->height()));
        EXPECT_EQ(menu->position(), under) << "right under its button";
        // The menu must also end within the frame's height.
        EXPECT_LE(menu->position().y() + menu->menuSize().height(), frame->height());
        menu->close();
    }
}

} // namespace
