// The Week view's cells and the Bar Week's titles.
#include "views/week/barweekview.h"
#include "views/week/weeklayout.h"

#include <gtest/gtest.h>

// With the five-day flag the top cell is 120 of 268 rows high, about 45 percent; without it the
// top cell is 80 high and six cells share the rest.
TEST(WeekLayout, FiveDayWeekGivesA45PercentTopCellAndFourCells)
{
    const CWeekLayout five(QRect(0, 0, 240, 268), QDate(2004, 1, 5), true, false);
    ASSERT_EQ(five.cells().size(), 5);
    EXPECT_EQ(five.cells().at(0).rect, QRect(0, 0, 240, 120));
    const CWeekLayout seven(QRect(0, 0, 240, 268), QDate(2004, 1, 5), false, false);
    ASSERT_EQ(seven.cells().size(), 7);
    EXPECT_EQ(seven.cells().at(0).rect.height(), 80);
    // Rows of (268 - 80) / 3 = 62 pixels, one pixel apart; columns split at the middle.
    EXPECT_EQ(seven.cells().at(1).rect, QRect(0, 81, 120, 62));
    // Index 4 heads the right column because, with the last argument false, days 1 to 3 fill the
    // left one; 121 plus 119 reaches the full 240.
    EXPECT_EQ(seven.cells().at(4).rect, QRect(121, 81, 119, 62));
    for (const CWeekLayout::Cell &cell : seven.cells())
        EXPECT_EQ(cell.date, QDate(2004, 1, 5).addDays(cell.index));
}

TEST(WeekLayout, DaysRunDownTheColumnsOrAcrossTheRows)
{
    // The field second asks for cell 2 to lie right of cell 1, and third asks for it to lie below.
    const struct { bool horz; int second, third; } cases[] = {
        // HORZWEEK on: top + 2 is right of top + 1; off: below it.
        {true, 1, 0}, {false, 0, 1},
    };
    for (const auto &c : cases) {
        const CWeekLayout layout(QRect(0, 0, 240, 268), QDate(2004, 1, 5), false, c.horz);
        const QRect first = layout.cells().at(1).rect;
        const QRect second = layout.cells().at(2).rect;
        EXPECT_EQ(second.left() > first.left(), bool(c.second)) << c.horz;
        EXPECT_EQ(second.top() > first.top(), bool(c.third)) << c.horz;
        const std::optional<CWeekLayout::Cell> hit = layout.cellAt(second.center());
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->date, QDate(2004, 1, 7));
    }
}

TEST(BarWeekView, TitleForms)
{
    // Across a year both months get their years, and across a month within one year the names
    // share a slash; five days from 26 January end on the 30th, so only January shows.
    const struct { QDate first; int days; const char *title; } cases[] = {
        {QDate(2003, 12, 29), 7, "December 2003 / January 2004"},
        {QDate(2004, 1, 26), 7, "January/February 2004"},
        {QDate(2004, 1, 5), 7, "January 2004"},
        {QDate(2004, 1, 26), 5, "January 2004"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CBarWeekView::title(c.first, c.days), QString::fromLatin1(c.title)) << c.first.toString().toStdString();
}
