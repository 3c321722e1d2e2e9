// The view's rules without its widget: picture heights and the scroll rule, the failure texts,
// navigation steps, sorting, area switching, the day-change check and command routing.
#include "platform/recordingcanvas.h"
#include "views/imageviewbuffer.h"
#include "views/loadingscreen.h"
#include "settings/sortorder.h"
#include "settings/viewcommands.h"
#include "views/dates/daybar.h"
#include "views/viewpictures.h"
#include "viewfixture.h"

#include <gtest/gtest.h>

namespace {
// A buffer whose surface or picture cannot be made.
class CFailingBuffer : public IViewBuffer
{
public:
    // CFailingBuffer reports the constructor's flag from ensureSurface, while allocate always
    // returns null. With false it fails at the surface step, and with true it fails later when the
    // picture is allocated; picture() hands back an empty image in both cases.
    explicit CFailingBuffer(bool surface) : m_surface(surface) {}
    bool ensureSurface() override { return m_surface; }
    ICanvas *allocate(QSize) override { return nullptr; }
    const QImage &picture() const override { return m_image; }

private:
    bool m_surface;
    QImage m_image;
};

// PaintFixture adds the picture set and the loading screen that painting needs. Each paint call
// makes a fresh recording canvas of the client size with the scroll origin at (0, 0), and keeps it
// in screen so the test can inspect it.
struct PaintFixture : ViewFixture
{
    // loading is handed pictures in its constructor. pictures is declared before loading, so it is
    // built first; declaring them the other way round would give loading an object that is not yet
    // constructed.
    PaintFixture() : loading(pictures, QString(), nullptr) {}
    void paint(QSize client, IViewBuffer &buffer)
    {
        screen = std::make_unique<CRecordingCanvas>(client);
        core.picture().paint(*screen, client, QPoint(0, 0), buffer, loading, pictures);
    }
    CViewPictures pictures;
    CLoadingScreen loading;
    std::unique_ptr<CRecordingCanvas> screen;
};
} // namespace

TEST(ViewPicture, MonthHeightsByClientWidth)
{
    // The result is never below the client height: at width 240, client 200 gives 244 and client
    // 268 gives 268. Widths 460 to 480 give 564 and 620 to 640 give 404, while 481 and 619 fall
    // back to the portrait 244. A 1024-wide window just takes the client height.
    const struct { int width, clientHeight; bool lowResLandscape; int expected; } cases[] = {
        {240, 200, false, 244}, // portrait: scrolls over 244 when the client is shorter
        {240, 268, false, 268}, // never less than the client
        {320, 150, true, 164},  // low-resolution landscape
        {320, 188, true, 188},
        {480, 300, false, 564}, {460, 300, false, 564}, {481, 200, false, 244},
        {640, 400, false, 404}, {620, 400, false, 404}, {619, 200, false, 244},
        {640, 600, false, 600},
        {1024, 400, false, 400}, // a window wider than any handheld: the grid fills the client
        {1024, 700, false, 700},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CViewPicture::monthPictureHeight(c.width, c.clientHeight, c.lowResLandscape), c.expected)
            << c.width << " x " << c.clientHeight;
}

// Through the view, the low-resolution landscape flag comes from the host's screen size. A 320 x
// 240 screen gives 164 for a 150-high client, matching the table's low-resolution row, and a 240 x
// 320 screen gives the portrait 244.
TEST(ViewPicture, MonthHeightThroughTheViewUsesTheScreenTest)
{
    ViewFixture f;
    f.start();
    f.host.screen = QSize(320, 240);
    EXPECT_EQ(f.core.picture().pictureHeight(QSize(320, 150)), 164);
    f.host.screen = QSize(240, 320);
    EXPECT_EQ(f.core.picture().pictureHeight(QSize(240, 200)), 244);
}

// scrollHeight swallows small overflows: a picture up to 6 pixels taller than a 200-high client
// gives 200, 7 pixels over keeps 207, and a shorter picture keeps its own height.
TEST(ViewPicture, SmallOverflowsDoNotScroll)
{
    EXPECT_EQ(CViewPicture::scrollHeight(205, 200), 200);
    EXPECT_EQ(CViewPicture::scrollHeight(206, 200), 200);
    EXPECT_EQ(CViewPicture::scrollHeight(207, 200), 207);
    EXPECT_EQ(CViewPicture::scrollHeight(150, 200), 150);

    // Through the painting: the Dates picture 5 and then 7 pixels taller than the client.
    for (const int overflow : {5, 7}) {
        PaintFixture f;
        f.store.writeInt(QStringLiteral("Settings"), QStringLiteral("SCHEDVIEW"), SchedView::Dates);
        CTestArea dates(200 + overflow);
        f.core.registerScheduleView(SchedView::Dates, &dates);
        f.start();
        CImageViewBuffer buffer;
        f.paint(QSize(240, 200), buffer);
        ASSERT_FALSE(f.host.ranges.isEmpty());
        const QSize range = f.host.ranges.last();
        EXPECT_EQ(range.width(), 210);
        EXPECT_EQ(range.height(), overflow == 5 ? 200 : 207);
        EXPECT_EQ(buffer.picture().height(), overflow == 5 ? 200 : 207);
        EXPECT_EQ(dates.paints, 1);
    }
}

// The text is placed at client centre minus half its extent. For the 241 x 201 client, x = 120 -
// width / 2 and y = 100 - 11 / 2 = 95; for 240 x 320, y = 160 - 5 = 155.
TEST(ViewPicture, FailureTextsAreCentred)
{
    // The default font measures 6 pixels a character and 11 high: centre minus half the
    // extent, halves cut toward zero.
    const struct { bool surface; int area; QSize client; QString text; } cases[] = {
        {false, Area::Journal, QSize(240, 320), kBufferCreationError},
        {true, Area::Tasks, QSize(240, 320), kBufferBmpError},
        {true, Area::Schedule, QSize(241, 201), kLargeBufferBmpError}, // Month: 244 > 201
    };
    // The three cases fail at different steps: no surface, no picture, and a picture too tall for
    // the client. The Schedule case uses the Month view, whose 244-row picture exceeds the 201-row
    // client, so the large-buffer text is shown.
    for (const auto &c : cases) {
        PaintFixture f;
        f.store.writeInt(QStringLiteral("Settings"), QStringLiteral("VIEWTYPE"), c.area);
        f.start();
        CFailingBuffer buffer(c.surface);
        f.paint(c.client, buffer);
        const CanvasOp *text = f.screen->findText(c.text);
        ASSERT_NE(text, nullptr) << c.text.toStdString() << "\n" << f.screen->log().toStdString();
        const int width = int(c.text.size()) * 6;
        EXPECT_EQ(text->rect.topLeft(),
                  QPoint(c.client.width() / 2 - width / 2, c.client.height() / 2 - 11 / 2));
        // The pixel at (1, 1) lies outside the text, so it shows that the screen was cleared to
        // white before the message was drawn.
        EXPECT_EQ(f.screen->colourAt(1, 1), kRgb(255, 255, 255));
        EXPECT_FALSE(f.core.picture().valid()); // the next paint tries again
    }
}

// A picture refresh invalidates the picture, resets the selection to default and sets the host's
// scroll range to (0, 0), without rebuilding the area menu. A schedule refresh rebuilds that menu
// once. The registered area records the drop calls it receives, here -1 and then 0.
TEST(ViewPicture, RefreshDropsThePictureAndSelection)
{
    PaintFixture f;
    CTestArea dates(100);
    f.core.registerScheduleView(SchedView::Month, &dates);
    f.start();
    CImageViewBuffer buffer;
    f.paint(QSize(240, 268), buffer);
    EXPECT_TRUE(f.core.picture().valid());
    f.core.setSelection({40, 2, -1, SelectedKind::Appointment});
    const int menus = f.host.areaMenuRebuilds;
    f.core.refresh(RefreshScope::Picture);
    EXPECT_FALSE(f.core.picture().valid());
    EXPECT_EQ(f.core.selection(), CViewSelection());
    EXPECT_EQ(f.host.ranges.last(), QSize(0, 0));
    EXPECT_EQ(f.host.areaMenuRebuilds, menus); // the picture only
    f.core.refresh(RefreshScope::Schedule);
    EXPECT_EQ(f.host.areaMenuRebuilds, menus + 1);
    EXPECT_EQ(dates.dropped, (QList<int>{-1, 0}));
}

// A picture far taller than the screen is held as a band around the part on show: the buffer
// stays small, the part on show is painted at its document place, and scrolling out of the
// band paints a new one.
TEST(ViewPicture, TallPictureIsPaintedInABandAroundTheScrollPosition)
{
    // CMarkedArea claims a height of 100000 and paints only a 10-row strip at document row 60000
    // in colour (9, 8, 7), counting its paints so the test can see when the band is rebuilt.
    struct CMarkedArea : CTestArea
    {
        CMarkedArea() : CTestArea(100000) {}
        void paint(ICanvas &canvas, int clientWidth) override
        {
            ++paints;
            canvas.fillRect(QRect(0, 60000, clientWidth, 10), kRgb(9, 8, 7));
        }
    } dates;
    PaintFixture f;
    f.store.writeInt(QStringLiteral("Settings"), QStringLiteral("SCHEDVIEW"), SchedView::Dates);
    f.core.registerScheduleView(SchedView::Dates, &dates);
    f.start();
    CImageViewBuffer buffer;
    const QSize client(240, 268);
    CRecordingCanvas screen(client);
    // Painting with the scroll at 59900 builds a buffer of at most 4096 rows. bufferTop is the
    // document row of buffer row 0, so the strip sits at 60000 - top in the buffer, and the shown
    // part is copied from 59900 - top.
    f.core.picture().paint(screen, client, QPoint(0, 59900), buffer, f.loading, f.pictures);
    EXPECT_LE(buffer.picture().height(), 4096);
    const int top = f.core.picture().bufferTop();
    EXPECT_EQ(buffer.picture().pixel(5, 60000 - top), qRgb(9, 8, 7));
    const QList<CanvasOp> shown = screen.ops(CanvasOp::Kind::Picture);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.first().bounds, QRect(QPoint(0, 59900 - top), client));

    // Inside the band: the same buffer; outside it: painted again around the new position.
    f.core.picture().paint(screen, client, QPoint(0, 60100), buffer, f.loading, f.pictures);
    EXPECT_EQ(dates.paints, 1);
    f.core.picture().paint(screen, client, QPoint(0, 0), buffer, f.loading, f.pictures);
    EXPECT_EQ(dates.paints, 2);
    EXPECT_EQ(f.core.picture().bufferTop(), 0);
    EXPECT_EQ(f.host.ranges.last().height(), 100000); // the scroll range is the whole picture
}

// With the selection at 60 and the view scrolled by 20, the line lands at screen row 40. The focus
// rectangle runs from 38 to 40 + boldRow + 1 and from x 2 to 237, and the two markers are drawn at
// row 42, at x 0 and x 236, with white treated as transparent.
TEST(ViewPicture, SelectionFocusAndMarkersInTheDatesView)
{
    PaintFixture f;
    f.store.writeInt(QStringLiteral("Settings"), QStringLiteral("SCHEDVIEW"), SchedView::Dates);
    CTestArea dates(400);
    f.core.registerScheduleView(SchedView::Dates, &dates);
    f.start();
    CImageViewBuffer buffer;
    f.paint(QSize(240, 268), buffer);
    f.core.setSelection({60, 0, -1, SelectedKind::Appointment});
    CRecordingCanvas screen(QSize(240, 268));
    f.core.picture().paintSelection(screen, QSize(240, 268), QPoint(0, 20), f.pictures);
    const auto focus = screen.ops(CanvasOp::Kind::FocusRect);
    ASSERT_EQ(focus.size(), 1);
    const int boldRow = f.core.fonts().boldRowHeight();
    EXPECT_EQ(focus[0].rect, QRect(QPoint(2, 38), QPoint(237, 40 + boldRow + 1)));
    const auto pictures = screen.ops(CanvasOp::Kind::Picture);
    ASSERT_EQ(pictures.size(), 2);
    EXPECT_EQ(pictures[0].rect.topLeft(), QPoint(0, 42));
    EXPECT_EQ(pictures[1].rect.topLeft(), QPoint(236, 42));
    EXPECT_TRUE(pictures[0].useTransparent);
    EXPECT_EQ(pictures[0].transparent, kRgb(255, 255, 255));
}

// With JUMPWEEK on, Back and Forward move the week by 7 days, or by 5 when FIVEDAYWEEK is on; with
// it off they move by one day either way. Back once and then Forward twice ends one step past the
// start.
TEST(ViewNavigation, WeekStepsByJumpWeekAndFiveDayWeek)
{
    const struct { bool jump, five; int step; } cases[] = {
        {true, false, 7}, {true, true, 5}, {false, false, 1}, {false, true, 1},
    };
    for (const auto &c : cases) {
        ViewFixture f;
        f.store.writeInt(QStringLiteral("Settings"), QStringLiteral("SCHEDVIEW"), SchedView::Week);
        f.store.writeInt(QStringLiteral("Settings"), QStringLiteral("JUMPWEEK"), c.jump);
        f.store.writeInt(QStringLiteral("Settings"), QStringLiteral("FIVEDAYWEEK"), c.five);
        f.start();
        const QDate start = f.core.weekDate();
        f.core.onCommand(ViewCommand::Back);
        EXPECT_EQ(f.core.weekDate(), start.addDays(-c.step)) << c.jump << c.five;
        f.core.onCommand(ViewCommand::Forward);
        f.core.onCommand(ViewCommand::Forward);
        EXPECT_EQ(f.core.weekDate(), start.addDays(c.step));
    }
}

TEST(ViewNavigation, MonthStepsAcrossTheYear)
{
    // stepMonth always lands on the first of the neighbouring month. This holds across the year's
    // end and from the 31st into a shorter month such as February.
    EXPECT_EQ(CViewNavigation::stepMonth(QDate(2004, 1, 14), -1), QDate(2003, 12, 1));
    EXPECT_EQ(CViewNavigation::stepMonth(QDate(2003, 12, 31), +1), QDate(2004, 1, 1));
    EXPECT_EQ(CViewNavigation::stepMonth(QDate(2004, 3, 31), -1), QDate(2004, 2, 1));

    ViewFixture f;
    f.start();
    // Back from the starting month loads the schedule data once, and the wait cursor is switched
    // on and then off again, which makes two changes. ThisMonth is enabled only while another
    // month is on show.
    f.core.onCommand(ViewCommand::Back);
    EXPECT_EQ(f.core.monthDate(), QDate(2003, 12, 1));
    EXPECT_EQ(f.data.calls, QStringList{"schedule data"});
    EXPECT_FALSE(f.ui.waitCursor());
    EXPECT_EQ(f.ui.waitCursorChanges(), 2);
    EXPECT_TRUE(f.core.isCommandEnabled(ViewCommand::ThisMonth));
    f.core.onCommand(ViewCommand::ThisMonth);
    EXPECT_FALSE(f.core.isCommandEnabled(ViewCommand::ThisMonth));
}

TEST(ViewNavigation, DayViewsKeysAndDatesView)
{
    ViewFixture f;
    f.store.writeInt(QStringLiteral("Settings"), QStringLiteral("SCHEDVIEW"), SchedView::Day);
    f.start();
    const QDate day = f.core.dayDate();
    // Left and Right step the Day view one day back or forward, and key() reports the key as used.
    EXPECT_TRUE(f.core.key(Qt::Key_Left));
    EXPECT_EQ(f.core.dayDate(), day.addDays(-1));
    EXPECT_TRUE(f.core.key(Qt::Key_Right));
    EXPECT_EQ(f.core.dayDate(), day);
    // Up in the plain Day view does nothing; in the Day view reached from another it goes back.
    EXPECT_TRUE(f.core.key(Qt::Key_Up));
    EXPECT_EQ(f.core.scheduleView(), SchedView::Day);
    f.core.setScheduleView(SchedView::DayFromOther);
    f.core.setPreviousScheduleView(SchedView::Week);
    f.core.key(Qt::Key_Up);
    EXPECT_EQ(f.core.scheduleView(), SchedView::Week);
    EXPECT_EQ(f.core.previousScheduleView(), SchedView::None);

    // After the Dates command, Back leaves the week date where it was.
    f.core.onCommand(ViewCommand::Dates);
    const QDate week = f.core.weekDate();
    f.core.onCommand(ViewCommand::Back);
    EXPECT_EQ(f.core.weekDate(), week);
}

// The month dialog opens on the first of the current month, and a choice of 18 June 2007 becomes 1
// June 2007. An empty choice stands for a cancel and leaves the month unchanged.
TEST(ViewNavigation, SelectMonthTakesTheFirstDayOfTheChoice)
{
    ViewFixture f;
    f.start();
    f.host.monthChoice = QDate(2007, 6, 18);
    f.core.onCommand(ViewCommand::SelectMonth);
    EXPECT_EQ(f.host.monthOpenedOn, QDate(2004, 1, 1));
    EXPECT_EQ(f.core.monthDate(), QDate(2007, 6, 1));
    f.host.monthChoice.reset(); // cancelled
    f.core.onCommand(ViewCommand::SelectMonth);
    EXPECT_EQ(f.core.monthDate(), QDate(2007, 6, 1));
}

// The contact order in force (Company, by the CTSSORT default) is marked checked, and choosing it
// again causes no repaint, while Name repaints. In Tasks, the data side receives the old and new
// order as a pair. writeExitSettings then stores both orders.
TEST(ViewSorting, EntriesByAreaAndContactsOrderInForceDoesNothing)
{
    ViewFixture f;
    f.store.writeInt(QStringLiteral("Settings"), QStringLiteral("VIEWTYPE"), Area::Contacts);
    f.start();
    EXPECT_TRUE(f.core.commands().sortEntry(ViewCommand::SortCompany).checked); // CTSSORT default 1
    EXPECT_FALSE(f.core.commands().sortEntry(ViewCommand::SortPriority).enabled);
    const int repaints = f.host.repaints;
    f.core.onCommand(ViewCommand::SortCompany);
    EXPECT_EQ(f.host.repaints, repaints);
    f.core.onCommand(ViewCommand::SortName);
    EXPECT_EQ(f.core.contactSort(), ContactSort::Name);
    EXPECT_GT(f.host.repaints, repaints);

    f.core.switchArea(Area::Tasks);
    f.core.onCommand(ViewCommand::SortDueDate);
    EXPECT_EQ(f.data.taskSorts, (QList<QPair<int, int>>{{TaskSort::Priority, TaskSort::DueDate}}));
    EXPECT_TRUE(f.core.commands().sortEntry(ViewCommand::SortDueDate).checked);
    EXPECT_FALSE(f.core.commands().sortEntry(ViewCommand::SortCompany).enabled);

    f.core.writeExitSettings();
    EXPECT_EQ(f.store.readInt(QStringLiteral("Settings"), QStringLiteral("TASKSORT"), -1), TaskSort::DueDate);
    EXPECT_EQ(f.store.readInt(QStringLiteral("Settings"), QStringLiteral("CTSSORT"), -1), ContactSort::Name);
}

// CURFILTER is read at start, and a filter index past the two-entry list is disabled. Choosing
// filter 0 and then No Filter sets 0 and -1, but exit leaves the stored 1 untouched. Emptying the
// list disables even the first filter entry.
TEST(ViewFilters, ChoosingAFilterHoldsForTheRunAndRebuildsTheMenus)
{
    ViewFixture f;
    f.store.writeInt(QStringLiteral("Settings"), QStringLiteral("CURFILTER"), 1);
    f.data.filters = {QStringLiteral("Work"), QStringLiteral("Home")};
    f.start();
    EXPECT_EQ(f.core.settings().curFilter, 1);
    EXPECT_FALSE(f.core.isCommandEnabled(ViewCommand::FilterFirst + 2)); // past the list
    EXPECT_TRUE(f.core.isCommandEnabled(ViewCommand::NoFilter));

    const int rebuilds = f.host.areaMenuRebuilds;
    f.core.onCommand(ViewCommand::FilterFirst);
    EXPECT_EQ(f.core.settings().curFilter, 0);
    EXPECT_GT(f.host.areaMenuRebuilds, rebuilds); // the radio mark moves
    f.core.onCommand(ViewCommand::NoFilter);
    EXPECT_EQ(f.core.settings().curFilter, -1);

    f.core.writeExitSettings(); // the choice is not stored
    EXPECT_EQ(f.store.readInt(QStringLiteral("Settings"), QStringLiteral("CURFILTER"), -9), 1);

    f.data.filters.clear();
    EXPECT_FALSE(f.core.isCommandEnabled(ViewCommand::FilterFirst)); // "No Filter Available..."
}

// A check on the same day does nothing. A new day in the same month repaints without reloading
// dates data, and a new month reloads it. A jump from 1 February to 1 March keeps the day number,
// yet it still counts as a new day and reloads.
TEST(ViewDayChange, ReloadsDatesOnlyInANewMonth)
{
    ViewFixture f;
    f.store.writeInt(QStringLiteral("Settings"), QStringLiteral("SCHEDVIEW"), SchedView::Dates);
    f.start();
    const int repaints = f.host.repaints;
    f.core.dayChangeCheck(); // same day
    EXPECT_EQ(f.host.repaints, repaints);
    f.clock.set(QDateTime(QDate(2004, 1, 15), QTime(1, 0)));
    f.core.dayChangeCheck();
    EXPECT_EQ(f.data.calls.count("dates data"), 0);
    EXPECT_EQ(f.host.repaints, repaints + 1);
    f.clock.set(QDateTime(QDate(2004, 2, 1), QTime(1, 0)));
    f.core.dayChangeCheck();
    EXPECT_EQ(f.data.calls.count("dates data"), 1);
    // A jump of exactly one month keeps the day of the month, and is still a new day.
    f.clock.set(QDateTime(QDate(2004, 3, 1), QTime(1, 0)));
    f.core.dayChangeCheck();
    EXPECT_EQ(f.data.calls.count("dates data"), 2);
    EXPECT_EQ(f.core.today().date(), QDate(2004, 3, 1));
}

// In the schedule, item commands follow the selected kind: a task goes to the Tasks area, a
// contact date to Contacts, and an appointment to the Dates view. Copy reaches none of them.
TEST(ViewCommands, ItemCommandsFollowTheSelectedKindInTheSchedule)
{
    ViewFixture f;
    f.store.writeInt(QStringLiteral("Settings"), QStringLiteral("SCHEDVIEW"), SchedView::Dates);
    CTestArea dates, tasks, contacts, notes;
    f.core.registerScheduleView(SchedView::Dates, &dates);
    f.core.registerArea(Area::Tasks, &tasks);
    f.core.registerArea(Area::Contacts, &contacts);
    f.core.registerArea(Area::Notes, &notes);
    f.start();
    f.core.setSelection({10, 0, -1, SelectedKind::Task});
    f.core.onCommand(ViewCommand::Remove);
    f.core.setSelection({10, 0, -1, SelectedKind::ContactDate});
    f.core.onCommand(ViewCommand::Edit);
    f.core.setSelection({10, 0, -1, SelectedKind::Appointment});
    f.core.onCommand(ViewCommand::View);
    f.core.onCommand(ViewCommand::Copy); // nothing in the schedule
    EXPECT_EQ(tasks.commands, QList<int>{ViewCommand::Remove});
    EXPECT_EQ(contacts.commands, QList<int>{ViewCommand::Edit});
    EXPECT_EQ(dates.commands, QList<int>{ViewCommand::View});

    // In Notes, Beam is disabled and is not delivered to the area.
    f.core.switchArea(Area::Notes);
    f.core.onCommand(ViewCommand::Beam);
    EXPECT_TRUE(notes.commands.isEmpty());
    EXPECT_FALSE(f.core.isCommandEnabled(ViewCommand::Beam));

    // Commands go to the current area; one nobody handles does nothing.
    f.core.onCommand(ViewCommand::MasterTasks);
    EXPECT_EQ(notes.commands, QList<int>{ViewCommand::MasterTasks});
}

// firstUpdate starts loading, and dataLoaded ends it, shows the start area and suppresses the
// picture, since Notes covers the buffer. loaderFinished marks the data ready and rebuilds the
// filter menu once. Switching to Tasks hides Notes, shows Tasks and lifts the suppression.
TEST(ViewLoading, DataLoadedShowsTheStartAreaAndNotesCoverTheBuffer)
{
    struct CShownArea : CTestArea
    {
        void setShown(bool on) override { shown.append(on); }
        QList<bool> shown;
    };
    ViewFixture f;
    f.store.writeInt(QStringLiteral("Settings"), QStringLiteral("VIEWTYPE"), Area::Notes);
    CShownArea notes, tasks;
    f.core.registerArea(Area::Notes, &notes);
    f.core.registerArea(Area::Tasks, &tasks);
    f.core.firstUpdate();
    EXPECT_TRUE(f.core.loading());
    EXPECT_FALSE(f.core.dataReady());
    f.core.dataLoaded();
    EXPECT_FALSE(f.core.loading());
    EXPECT_TRUE(f.core.picture().suppressed());
    EXPECT_EQ(notes.shown, QList<bool>{true});
    f.core.loaderFinished();
    EXPECT_TRUE(f.core.dataReady());
    EXPECT_EQ(f.host.filterMenuRebuilds, 1);
    f.core.switchArea(Area::Tasks);
    EXPECT_EQ(notes.shown, (QList<bool>{true, false}));
    EXPECT_EQ(tasks.shown, QList<bool>{true});
    EXPECT_FALSE(f.core.picture().suppressed());
}

// Switching area clears the selection and rebuilds the view menu once; switching to the area
// already on show changes nothing. With VIEWMENUTEXT off, the Tasks menu has two picture-only
// entries 12 wide. The schedule menu with text has five entries 70 wide, with a bottom offset of
// 60.
TEST(ViewCommands, SwitchAreaAndViewMenu)
{
    ViewFixture f;
    CTestArea tasks;
    f.core.registerArea(Area::Tasks, &tasks);
    f.start();
    f.core.setSelection({10, 1, -1, SelectedKind::Appointment});
    const int menus = f.host.viewMenuRebuilds;
    f.core.switchArea(Area::Tasks);
    EXPECT_EQ(f.core.area(), Area::Tasks);
    EXPECT_TRUE(f.core.areaChanged());
    EXPECT_EQ(f.core.selection(), CViewSelection());
    EXPECT_EQ(f.host.viewMenuRebuilds, menus + 1);
    f.core.switchArea(Area::Tasks); // the same area: nothing
    EXPECT_EQ(f.host.viewMenuRebuilds, menus + 1);

    const CViewCore::ViewMenuData taskMenu = f.core.viewMenu();
    ASSERT_EQ(taskMenu.entries.size(), 2);
    EXPECT_TRUE(taskMenu.entries[0].caption.isEmpty()); // VIEWMENUTEXT off: pictures only
    EXPECT_EQ(taskMenu.entryWidth, 12);
    EXPECT_FALSE(taskMenu.entries[1].enabled); // the list is on show
    f.core.settings().viewMenuText = true;
    f.core.switchArea(Area::Schedule);
    const CViewCore::ViewMenuData menu = f.core.viewMenu();
    ASSERT_EQ(menu.entries.size(), 5);
    EXPECT_EQ(menu.entries[2].caption, QStringLiteral("Bar Week"));
    EXPECT_EQ(menu.entryWidth, 70);
    EXPECT_EQ(menu.bottomOffset, 60);
    EXPECT_FALSE(menu.entries[0].enabled); // Month on show
}

// Each row sets the area, the schedule view and the selection kind, then checks one command. Every
// id in neverBuilt must stay disabled in every row, whatever the state.
TEST(ViewCommands, EnabledOnlyWhenTheCommandWouldChangeSomething)
{
    using namespace ViewCommand;
    ViewFixture f;
    CTestArea dates, day, tasks;
    dates.offered = {View, Edit, Remove, Add};
    tasks.offered = {Add};
    f.core.registerScheduleView(SchedView::Dates, &dates);
    f.core.registerScheduleView(SchedView::Day, &day);
    f.core.registerArea(Area::Tasks, &tasks);
    f.start(); // the Month view on show, nothing selected

    const int neverBuilt[] = {Search, MasterTasks,
                              LetterFirst, TypeSearchClear, CDayBar::kFirstButton, CDayBar::kLastButton};
    struct Row { const char *state; int area; int schedView; int selected; int id; bool enabled; } rows[] = {
        {"the view on show", Area::Schedule, SchedView::Dates, SelectedKind::None, Dates, false},
        {"a view nothing paints", Area::Schedule, SchedView::Dates, SelectedKind::None, Week, false},
        {"a painted view", Area::Schedule, SchedView::Dates, SelectedKind::None, Day, true},
        {"either Day on show", Area::Schedule, SchedView::DayFromOther, SelectedKind::None, Day, false},
        {"nothing selected", Area::Schedule, SchedView::Dates, SelectedKind::None, Edit, false},
        {"an appointment selected", Area::Schedule, SchedView::Dates, SelectedKind::Appointment, Edit, true},
        {"a command the area lacks", Area::Schedule, SchedView::Dates, SelectedKind::Appointment, Beam, false},
        {"a task selected, its area lacks it", Area::Schedule, SchedView::Dates, SelectedKind::Task, Edit, false},
        {"no previous view", Area::Schedule, SchedView::Dates, SelectedKind::None, PreviousView, false},
        {"add in the schedule", Area::Schedule, SchedView::Dates, SelectedKind::None, Add, true},
        {"the day bar's day on show", Area::Schedule, SchedView::Day, SelectedKind::None, DayBarWednesday, false},
        {"Today on today", Area::Schedule, SchedView::Day, SelectedKind::None, DayBarToday, false},
        {"another day", Area::Schedule, SchedView::Day, SelectedKind::None, DayBarMonday, true},
        {"the day bar outside a Day view", Area::Schedule, SchedView::Dates, SelectedKind::None, DayBarMonday, false},
        {"the list on show", Area::Tasks, SchedView::Dates, SelectedKind::None, ShowList, false},
        {"the tree offered", Area::Tasks, SchedView::Dates, SelectedKind::None, ShowTree, true},
        {"schedule views outside the schedule", Area::Tasks, SchedView::Dates, SelectedKind::None, Day, false},
        {"no contact tree yet", Area::Contacts, SchedView::Dates, SelectedKind::None, ShowTree, false},
        {"a view menu with entries", Area::Tasks, SchedView::Dates, SelectedKind::None, ViewMenu, true},
        {"a view menu without entries", Area::Notes, SchedView::Dates, SelectedKind::None, ViewMenu, false},
        {"the schedule's view options", Area::Schedule, SchedView::Month, SelectedKind::None, ViewOptions, true},
        {"no view options in the notes", Area::Notes, SchedView::Dates, SelectedKind::None, ViewOptions, false},
        {"filters in the schedule", Area::Schedule, SchedView::Dates, SelectedKind::None, ManageFilters, true},
        {"No Filter in the schedule", Area::Schedule, SchedView::Dates, SelectedKind::None, NoFilter, true},
        {"filters outside the schedule", Area::Tasks, SchedView::Dates, SelectedKind::None, ManageFilters, false},
        {"No Filter outside the schedule", Area::Tasks, SchedView::Dates, SelectedKind::None, NoFilter, false},
    };
    // The switch, view and selection are set in this order on each pass, so a row's state does not
    // depend on the row before it.
    for (const Row &r : rows) {
        f.core.switchArea(r.area);
        f.core.setScheduleView(r.schedView);
        f.core.setSelection({10, 1, -1, r.selected});
        EXPECT_EQ(f.core.isCommandEnabled(r.id), r.enabled) << r.state;
        for (int id : neverBuilt)
            EXPECT_FALSE(f.core.isCommandEnabled(id)) << r.state << " " << id;
    }
}

// ShowTree turns the tree on, loads the trees once and rebuilds the view menu, after which the
// tree entry is disabled and the list entry enabled. A second ShowTree loads nothing. ShowList
// turns the tree off and loads once more.
TEST(ViewCommands, TaskTreeAndTaskListSwitchTheTasksView)
{
    using namespace ViewCommand;
    ViewFixture f;
    CTestArea tasks;
    tasks.handles = false; // the tasks area leaves the view's own commands to the view
    f.core.registerArea(Area::Tasks, &tasks);
    f.start();
    f.core.switchArea(Area::Tasks);
    const int menus = f.host.viewMenuRebuilds;
    f.core.onCommand(ShowTree);
    EXPECT_TRUE(f.core.settings().taskTree);
    EXPECT_EQ(f.data.calls, QStringList{"trees"});
    EXPECT_EQ(f.host.viewMenuRebuilds, menus + 1);
    EXPECT_FALSE(f.core.viewMenu().entries[0].enabled) << "the tree is on show";
    EXPECT_TRUE(f.core.viewMenu().entries[1].enabled);
    f.core.onCommand(ShowTree); // already on show: nothing
    EXPECT_EQ(f.data.calls.size(), 1);
    f.core.onCommand(ShowList);
    EXPECT_FALSE(f.core.settings().taskTree);
    EXPECT_EQ(f.data.calls.size(), 2);
}

// A tap that selects a line is drawn at once; the same selection again asks for nothing.
TEST(ViewInput, SelectionChangeRepaints)
{
    // setSelection repaints only when the new selection differs from the current one: the repeat
    // of (60, 7) asks for nothing, and a move to 80 asks again.
    ViewFixture f;
    f.start();
    const int before = f.host.repaints;
    f.core.setSelection({60, 7, -1, SelectedKind::Appointment});
    EXPECT_EQ(f.host.repaints, before + 1);
    f.core.setSelection({60, 7, -1, SelectedKind::Appointment});
    EXPECT_EQ(f.host.repaints, before + 1);
    f.core.setSelection({80, 7, -1, SelectedKind::Appointment});
    EXPECT_EQ(f.host.repaints, before + 2);
}

// A full refresh reads the store-only settings again into the one settings object and tells the
// listeners; a picture refresh does neither.
TEST(ViewSettingsNotice, FullRefreshRereadsAndTellsListeners)
{
    // CCount counts notices. A picture refresh leaves noteText as it was and tells no one, even
    // though NOTETEXT has changed in the store. A full refresh rereads it and tells the listener
    // once.
    struct CCount : IViewSettingsListener
    {
        void viewSettingsChanged() override { ++told; }
        int told = 0;
    } listener;
    ViewFixture f;
    f.start();
    f.core.addSettingsListener(&listener);
    f.store.writeInt(QStringLiteral("Settings"), QStringLiteral("NOTETEXT"), 0);
    f.core.refresh(RefreshScope::Picture);
    EXPECT_EQ(listener.told, 0);
    EXPECT_TRUE(f.core.settings().noteText);
    f.core.refresh(RefreshScope::All);
    EXPECT_EQ(listener.told, 1);
    EXPECT_FALSE(f.core.settings().noteText);
}

// In Month a stylus-down is delivered as a tap even when a hold is flagged, at the point shifted
// by the scroll: (10, 20) + (0, 30) = (10, 50). In Week with a zero scroll, the same call gives a
// hold at (5, 5), and a double tap is passed on as one.
TEST(ViewInput, TapAndHoldRoutesByAreaAndView)
{
    ViewFixture f;
    CTestArea month, week;
    month.handles = false;
    f.core.registerScheduleView(SchedView::Month, &month);
    f.core.registerScheduleView(SchedView::Week, &week);
    f.start();
    f.core.stylusDown(QPoint(10, 20), QPoint(0, 30), true); // Month: always a tap
    EXPECT_EQ(month.taps, QList<QPoint>{QPoint(10, 50)});
    EXPECT_TRUE(month.holds.isEmpty());
    f.core.onCommand(ViewCommand::Week);
    f.core.stylusDown(QPoint(5, 5), QPoint(0, 0), true);
    f.core.doubleTap(QPoint(6, 6), QPoint(0, 0));
    EXPECT_EQ(week.holds, QList<QPoint>{QPoint(5, 5)});
    EXPECT_EQ(week.doubleTaps, QList<QPoint>{QPoint(6, 6)});
    // lastTap keeps the stylus-down point, (5, 5), and not the later double-tap point.
    EXPECT_EQ(f.core.lastTap(), QPoint(5, 5));
}

// The first resize only records the orientation. Changing the screen to 320 x 240 makes the view
// landscape and causes one full repaint, and a further resize with the same screen repaints
// nothing.
TEST(ViewResize, LandscapeChangeRefreshesEverything)
{
    ViewFixture f;
    f.start();
    f.core.resized(); // the first result is only stored
    const int repaints = f.host.repaints;
    f.host.screen = QSize(320, 240);
    f.core.resized();
    EXPECT_TRUE(f.core.landscape());
    EXPECT_EQ(f.host.repaints, repaints + 1);
    f.core.resized();
    EXPECT_EQ(f.host.repaints, repaints + 1);
}
