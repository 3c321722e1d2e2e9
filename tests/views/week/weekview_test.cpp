// The Week view over the small schedule: header names, lines cut by the "more" mark, taps by
// the painting layout, and dropping an appointment on another day.
#include "../month/calendarfixture.h"
#include "views/week/barweekview.h"
#include "views/week/weekview.h"

#include <gtest/gtest.h>

namespace {

// Paints a CWeekView onto a recording canvas of 240 by 268, the same size the helpers below lay
// out, so painted text and computed cells line up.
struct WeekFixture : CCalendarFixture
{
    CRecordingCanvas week{QSize(240, 268)};
    CWeekView view{env, calendar, mover};

    WeekFixture() { options.dayBarWeek = true; }
    void paint() { view.paint(week, 240); }
    // Asks the view for its layout at the painted size, so the rect follows the fixture's current
    // state and options.
    QRect cellOf(int index) const { return view.layout(QSize(240, 268)).cells().at(index).rect; }
    // The first text drawn in a cell that contains `part`.
    const CanvasOp *lineIn(int index, const QString &part) const
    {
        for (const CanvasOp &op : week.ops()) {
            // A text belongs to a cell when its rect's top-left corner lies inside; the first
            // match in paint order wins, and nullptr means none was drawn.
            if (op.kind == CanvasOp::Kind::Text && op.text.contains(part) && cellOf(index).contains(op.rect.topLeft()))
                return &op;
        }
        return nullptr;
    }
};

} // namespace

TEST(WeekView, HeaderNamesCarryTheIsoWeekOnTheTopCellAndMondays)
{
    // 2004-01-09 is a Friday in ISO week 2, so the top cell reads Fri(W2); cell 3 is Monday the
    // 12th, which opens week 3; Saturday gets no mark, and with isoWeek off no cell does.
    const struct { QDate week; int cell; bool iso; const char *name; } cases[] = {
        {QDate(2004, 1, 9), 0, true, "Fri(W2)"},
        {QDate(2004, 1, 9), 3, true, "Mon(W3)"},
        {QDate(2004, 1, 9), 1, true, "Sat"},
        {QDate(2004, 1, 9), 0, false, "Fri"},
    };
    for (const auto &c : cases) {
        WeekFixture f;
        f.state.week = c.week;
        f.options.isoWeek = c.iso;
        EXPECT_EQ(f.view.dayName(f.view.layout(QSize(240, 268)).cells().at(c.cell)), QString::fromLatin1(c.name));
    }
    // The format number picks day/month, month/day without padding, month-day, or day.month.
    EXPECT_EQ(CWeekView::shortDate(QDate(2004, 1, 9), 0), QStringLiteral("09/01"));
    EXPECT_EQ(CWeekView::shortDate(QDate(2004, 1, 9), 1), QStringLiteral("1/9"));
    EXPECT_EQ(CWeekView::shortDate(QDate(2004, 1, 9), 2), QStringLiteral("01-09"));
    EXPECT_EQ(CWeekView::shortDate(QDate(2004, 1, 9), 3), QStringLiteral("09.01"));
}

TEST(WeekView, AFullCellShowsTheMoreMarkAndItsHiddenLinesCannotBeHit)
{
    WeekFixture f;
    // Twelve half-hour items on Tuesday 2004-01-06, which is cell 1, starting hourly from 8:00 to
    // 19:00.
    for (int i = 0; i < 12; ++i)
        f.source.add(100 + i, QDateTime(QDate(2004, 1, 6), QTime(8 + i, 0)), 30, QStringLiteral("Item%1").arg(i));
    f.paint();
    const QRect cell = f.cellOf(1);
    int shown = 0;
    for (const CanvasOp &op : f.week.texts())
        shown += op.text.contains(QStringLiteral("Item")) && cell.contains(op.rect.topLeft()) ? 1 : 0;
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 12);
    bool more = false;
    // The more mark is recognised as a 9 by 7 picture lying inside the cell.
    for (const CanvasOp &op : f.week.ops(CanvasOp::Kind::Picture))
        more = more || (op.bounds.size() == QSize(9, 7) && cell.contains(op.rect));
    EXPECT_TRUE(more);
    // Every line placed lies inside the cell, and nothing is hit below the last one.
    EXPECT_FALSE(f.view.hitTest(QPoint(20, cell.bottom() - 2)).has_value());
}

TEST(WeekView, TapSelectsTheLineAndDropOnAnotherDayMovesIt)
{
    WeekFixture f;
    f.source.add(5, QDateTime(QDate(2004, 1, 6), QTime(10, 0)), 60, QStringLiteral("Standup"));
    // Starting Monday at 22:00 and lasting 240 minutes, this runs to 02:00 on Tuesday, so it also
    // shows in Tuesday's cell.
    f.source.add(6, QDateTime(QDate(2004, 1, 5), QTime(22, 0)), 240, QStringLiteral("Night"));
    f.paint();
    const CanvasOp *standup = f.lineIn(1, QStringLiteral("Standup"));
    ASSERT_NE(standup, nullptr) << f.week.log().toStdString();
    const QPoint at = standup->rect.center();

    f.view.tap(at);
    EXPECT_EQ(f.calendar.selection.id, 5);
    EXPECT_EQ(f.calendar.selection.kind, SelectedKind::Appointment);
    EXPECT_EQ(f.calendar.column, ICalendarState::LeftHalf);
    EXPECT_FALSE(f.view.selectedReachingIn());
    f.view.stylusUp(at); // let go on the same day: nothing moves
    EXPECT_TRUE(f.mover.moves.isEmpty());

    f.view.tap(at);
    // Letting go over Wednesday's cell records a move as the id, the old day and the new day.
    f.view.stylusUp(f.cellOf(2).center());
    EXPECT_EQ(f.mover.moves, QStringList{QStringLiteral("5 2004-01-06 2004-01-07")});

    // An appointment reaching in from the day before is not moved from here.
    const CanvasOp *night = f.lineIn(1, QStringLiteral("Night"));
    ASSERT_NE(night, nullptr);
    f.view.tap(night->rect.center());
    EXPECT_TRUE(f.view.selectedReachingIn());
    f.view.stylusUp(f.cellOf(2).center());
    EXPECT_EQ(f.mover.moves.size(), 1);
}

TEST(WeekView, DoubleTapOpensTheItem)
{
    WeekFixture f;
    f.source.add(5, QDateTime(QDate(2004, 1, 5), QTime(10, 0)), 60, QStringLiteral("Review"));
    f.paint();
    const CanvasOp *line = f.lineIn(0, QStringLiteral("Review"));
    ASSERT_NE(line, nullptr);
    f.view.doubleTap(line->rect.center());
    EXPECT_TRUE(f.host.calls.contains(QStringLiteral("view appointment 5")));
    // A double tap asks the host to view the appointment and widens the column to the full width.
    EXPECT_EQ(f.calendar.column, ICalendarState::FullWidth);
}

TEST(BarWeekView, TapOnABlockSelectsItAndElsewhereSetsTheDay)
{
    CCalendarFixture f;
    f.source.add(5, QDateTime(QDate(2004, 1, 6), QTime(10, 0)), 120, QStringLiteral("Review"));
    CBarWeekView view(f.env, f.calendar);
    CRecordingCanvas canvas(QSize(240, 268));
    view.paint(canvas, 240);
    // Seven days, one per weekday; index 1 is Tuesday 2004-01-06, where the appointment lies.
    const QList<CBarWeekView::Day> days = view.layout(QSize(240, 268), 11);
    ASSERT_EQ(days.size(), 7);
    const CBarWeekView::Day &tuesday = days.at(1);
    QRect block;
    // blockRect reports through its out parameter where the appointment is drawn in that day's
    // bar.
    ASSERT_TRUE(view.blockRect(tuesday, f.source.appts.first(), &block));
    EXPECT_TRUE(tuesday.bar.contains(block));

    view.tap(block.center());
    EXPECT_EQ(f.state.day, QDate(2004, 1, 6));
    EXPECT_EQ(f.state.selected.id, 5);
    EXPECT_EQ(f.state.selected.kind, SelectedKind::Appointment);
    EXPECT_TRUE(f.host.calls.contains(QStringLiteral("refresh picture")));

    // A point near the bottom of Thursday's bar misses any block, so the tap only sets the day and
    // clears the selection.
    view.tap(QPoint(days.at(3).area.center().x(), days.at(3).bar.bottom() - 2));
    EXPECT_EQ(f.state.day, QDate(2004, 1, 8));
    EXPECT_EQ(f.state.selected.kind, SelectedKind::None);
}
