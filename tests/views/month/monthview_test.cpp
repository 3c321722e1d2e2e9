// The Month view painted from the small schedule: today, weekend columns, markers and bars in
// their cells; a tap opens the day in the Day view.
#include "calendarfixture.h"
#include "views/month/calendarpictures.h"
#include "views/month/monthview.h"

#include <gtest/gtest.h>

namespace {

// January 2004 on 240 x 268: the 1st in column 5, columns 33 wide from 4, rows 46 high from 35.
QPoint cellOrigin(int row, int column)
{
    // For example, cellOrigin(1, 2) is (4 + 66, 35 + 46) = (70, 81), the cell of Tuesday 6
    // January.
    return QPoint(4 + column * 33, 35 + row * 46);
}

// The recording canvas plays the month buffer, and paint() draws into it at client width 240.
struct MonthFixture : CCalendarFixture
{
    CRecordingCanvas month{QSize(240, 268)};
    CMonthView view{env, calendar};

    void paint() { view.paintMonth(month, 240); }
};

} // namespace

TEST(MonthView, TodayAndWeekendColumnsAreFilled)
{
    for (const bool mondayStart : {false, true}) {
        // A fresh fixture on each pass, so the week start is the only thing that differs.
        MonthFixture f;
        f.options.mondayStart = mondayStart;
        f.paint();
        // 5 January 2004 is a Monday in row 1: column 1 when weeks start on Sunday, column 0 when
        // they start on Monday.
        const QPoint monday = cellOrigin(1, mondayStart ? 0 : 1); // 5 January, today
        // (20, 40) lies inside the fill, clear of the day number and the frame.
        EXPECT_EQ(f.month.colourAt(monday + QPoint(20, 40)), f.options.backHighlight);
        EXPECT_EQ(f.month.colourAt(monday + QPoint(1, 1)), kRgb(100, 0, 0)); // today's frame
        const KColor weekend = f.options.weekendColour;
        // Sunday start makes columns 0 and 6 the weekend; Monday start makes columns 5 and 6 the
        // weekend. Column 6 is weekend either way, while columns 5 and 0 swap between white and
        // the weekend colour.
        EXPECT_EQ(f.month.colourAt(cellOrigin(2, 6) + QPoint(20, 40)), weekend);
        EXPECT_EQ(f.month.colourAt(cellOrigin(2, 5) + QPoint(20, 40)), mondayStart ? weekend : kRgb(255, 255, 255));
        EXPECT_EQ(f.month.colourAt(cellOrigin(2, 0) + QPoint(20, 40)), mondayStart ? kRgb(255, 255, 255) : weekend);
    }
}

TEST(MonthView, DayNumbersTitleAndOtherMonthCells)
{
    MonthFixture f;
    f.paint();
    EXPECT_NE(f.month.findText(QStringLiteral("January 2004")), nullptr);
    const CanvasOp *first = f.month.findText(QStringLiteral("28")); // 28 December, first cell
    ASSERT_NE(first, nullptr);
    // Day numbers are drawn 3 pixels in from the cell's top-left corner.
    EXPECT_EQ(first->rect.topLeft(), cellOrigin(0, 0) + QPoint(3, 3));
    // Cells of another month get grey text and a grey fill.
    EXPECT_EQ(first->colour, kRgb(105, 120, 120));
    EXPECT_EQ(f.month.colourAt(cellOrigin(0, 0) + QPoint(20, 40)), kRgb(175, 190, 190));
}

TEST(MonthView, MarkersAndTheBarOfADay)
{
    MonthFixture f;
    // An appointment from 7:30 for 120 minutes, and a task with hasDueDate set, both on Tuesday 6
    // January.
    f.source.add(5, QDateTime(QDate(2004, 1, 6), QTime(7, 30)), 120, QStringLiteral("Early"));
    CTaskItem task;
    task.oid = 9;
    task.hasDueDate = 1;
    task.dueDate = QDateTime(QDate(2004, 1, 6), QTime(0, 0));
    task.subject = QStringLiteral("Due");
    f.source.taskList << task;
    f.paint();
    const QPoint cell = cellOrigin(1, 2); // Tuesday 6 January
    QList<QPoint> pictures;
    for (const CanvasOp &op : f.month.ops(CanvasOp::Kind::Picture))
        pictures << op.rect.topLeft();
    // The appointment marker sits 9 pixels left of the cell's right edge and 3 down; the task
    // marker sits 17 left and 4 down. 7 January has no appointment, so it gets no marker.
    EXPECT_TRUE(pictures.contains(cell + QPoint(33 - 9, 3)));  // appointment marker
    EXPECT_TRUE(pictures.contains(cell + QPoint(33 - 17, 4))); // task marker
    EXPECT_FALSE(pictures.contains(cellOrigin(1, 3) + QPoint(33 - 9, 3)));
    // Strip from x + 3 to x + 30, 22 below the row top: 28 pixels for 9 hours, 8 to 9 filled.
    const QPoint strip = cell + QPoint(3, 22);
    // The bar starts at 8, so the 7:30 appointment fills only 8 to 9, about 3 pixels. Offset 2 is
    // inside that block, offset 10 is past it and white, and the strip's corner shows the frame's
    // grey.
    EXPECT_EQ(f.month.colourAt(strip + QPoint(2, 3)), f.options.titleSecond);
    EXPECT_EQ(f.month.colourAt(strip + QPoint(10, 3)), kRgb(255, 255, 255));
    EXPECT_EQ(f.month.colourAt(strip), kRgb(173, 173, 173));
}

TEST(MonthView, LongAppointmentsStayInsideTheGrid)
{
    MonthFixture f;
    // A 90-day appointment starting before December and a zero-minute one test both extremes of
    // length against the grid's edges.
    f.source.add(7, QDateTime(QDate(2003, 12, 1), QTime(10, 0)), 90 * 24 * 60, QStringLiteral("Season"));
    f.source.add(8, QDateTime(QDate(2004, 1, 20), QTime(0, 0)), 0, QStringLiteral("Instant"));
    f.paint();
    const QRect grid(QPoint(4, 20), QPoint(236, 266));
    for (const CanvasOp &op : f.month.ops(CanvasOp::Kind::FillRect)) {
        // Fills above y = 35 belong to the title and day-name bands, outside the checked grid.
        if (op.rect.top() >= 35) { // below the title band
            EXPECT_TRUE(grid.contains(op.rect)) << CRecordingCanvas::describe(op).toStdString();
        }
    }
}

TEST(MonthView, TapOpensTheDayWithTheMonthToGoBackTo)
{
    // A tap in this month's cell and a tap in a previous month's first-row cell both open the
    // tapped day.
    const struct { QPoint at; QDate day; } cases[] = {
        {cellOrigin(1, 1) + QPoint(10, 10), QDate(2004, 1, 5)},
        {cellOrigin(0, 0) + QPoint(10, 10), QDate(2003, 12, 28)},
    };
    for (const auto &c : cases) {
        MonthFixture f;
        f.paint();
        f.view.tap(c.at);
        EXPECT_EQ(f.state.day, c.day);
        EXPECT_EQ(f.state.view, SchedView::DayFromOther);
        EXPECT_EQ(f.state.previousView, SchedView::Month);
        // The host records its calls; opening a day must ask for a reload.
        EXPECT_TRUE(f.host.calls.contains(QStringLiteral("reload")));
    }
    MonthFixture outside;
    outside.paint();
    // y = 5 is in the title band, which no cell covers, so the view stays on Month and the host
    // gets no call.
    outside.view.tap(QPoint(100, 5));
    EXPECT_EQ(outside.state.view, SchedView::Month);
    EXPECT_TRUE(outside.host.calls.isEmpty());
}

TEST(MonthView, TheMonthBufferIsPaintedAgainOnlyWhenDropped)
{
    MonthFixture f;
    CRecordingCanvas screen(QSize(240, 268));
    // paint() copies a buffered month image. An appointment added later is not visible until
    // pictureDropped makes the view paint the buffer again.
    f.view.paint(screen, 240);
    // The extra +3, +3 lands inside the marker picture, on a pixel that changes once the marker is
    // drawn.
    const QPoint marker = cellOrigin(1, 2) + QPoint(33 - 9 + 3, 3 + 3); // 6 January's appointment marker
    const KColor empty = screen.colourAt(marker);
    f.source.add(5, QDateTime(QDate(2004, 1, 6), QTime(10, 0)), 60, QStringLiteral("Late"));
    f.view.paint(screen, 240);
    EXPECT_EQ(screen.colourAt(marker), empty) << "copied from the buffer";
    f.view.pictureDropped(0);
    f.view.paint(screen, 240);
    EXPECT_NE(screen.colourAt(marker), empty) << "painted again after the drop";
    // Another month on show paints it again without a drop.
    f.calendar.month = QDate(2004, 2, 1);
    f.view.paint(screen, 240);
    // layout() is filled by paint and follows the month now on show.
    ASSERT_TRUE(f.view.layout().has_value());
    EXPECT_EQ(f.view.layout()->firstOfMonth(), QDate(2004, 2, 1));
}
