// The month grid: start column, the days of each cell with the split cells of the last row,
// the screen classes and the hit-test by the same cells.
#include "views/month/monthlayout.h"

#include <gtest/gtest.h>

namespace {

CMonthLayout layoutOf(QDate month, bool mondayStart = false, int width = 240, int height = 268)
{
    return CMonthLayout(month, mondayStart, CMonthLayout::screenClass(width, height), 11);
}

// The last row's cells as "d" or "d/d+7" for split ones.
QStringList lastRow(const CMonthLayout &layout)
{
    QStringList row;
    const int top = layout.rowTop(CMonthLayout::kRows - 1);
    for (const CMonthLayout::Cell &cell : layout.cells()) {
        if (cell.rect.top() < top)
            continue;
        if (cell.split && cell.rect.top() > top)
            row.last() += QStringLiteral("/%1").arg(cell.date.day());
        else
            row << QString::number(cell.date.day());
    }
    return row;
}

} // namespace

TEST(MonthLayout, CellsOfTheLastRowAndTheirSplits)
{
    const struct { QDate month; bool mondayStart; int start; QStringList row; } cases[] = {
        // Starts on a Saturday, 31 days: 23/30 and 24/31.
        {QDate(2004, 5, 1), false, 7, {"23/30", "24/31", "25", "26", "27", "28", "29"}},
        // Starts on a Saturday, 30 days: 23/30 only.
        {QDate(2006, 4, 1), false, 7, {"23/30", "24", "25", "26", "27", "28", "29"}},
        // February 2004 starts on a Sunday: four full rows, then the 29th and March.
        {QDate(2004, 2, 1), false, 1, {"29", "1", "2", "3", "4", "5", "6"}},
        // Weeks from Monday: the 1st in column 6 splits 24/31 only.
        {QDate(2004, 5, 1), true, 6, {"24/31", "25", "26", "27", "28", "29", "30"}},
        // A Sunday first with weeks from Monday goes to column 7.
        {QDate(2004, 2, 1), true, 7, {"23", "24", "25", "26", "27", "28", "29"}},
    };
    for (const auto &c : cases) {
        const CMonthLayout layout = layoutOf(c.month, c.mondayStart);
        EXPECT_EQ(layout.startColumn(), c.start) << c.month.toString().toStdString();
        EXPECT_EQ(lastRow(layout), c.row) << c.month.toString().toStdString() << " monday " << c.mondayStart;
    }
}

TEST(MonthLayout, FirstRowShowsThePreviousMonthAndOtherMonthCellsAreMarked)
{
    const CMonthLayout layout = layoutOf(QDate(2004, 1, 1)); // a Thursday: column 5
    const QList<CMonthLayout::Cell> &cells = layout.cells();
    EXPECT_EQ(cells.at(0).date, QDate(2003, 12, 28));
    EXPECT_TRUE(cells.at(0).otherMonth);
    EXPECT_EQ(cells.at(4).date, QDate(2004, 1, 1));
    EXPECT_FALSE(cells.at(4).otherMonth);
    // December's last row runs into January of the next year.
    const CMonthLayout december = layoutOf(QDate(2004, 12, 1)); // a Wednesday
    EXPECT_EQ(december.cells().last().date, QDate(2005, 1, 1));
    EXPECT_TRUE(december.cells().last().otherMonth);
}

TEST(MonthLayout, WeekendColumnsFollowTheWeekStart)
{
    EXPECT_EQ(layoutOf(QDate(2004, 1, 1), false).weekendColumns(), (QList<int>{0, 6}));
    EXPECT_EQ(layoutOf(QDate(2004, 1, 1), true).weekendColumns(), (QList<int>{5, 6}));
}

TEST(MonthLayout, ScreenClassesByClientWidth)
{
    const struct { int width, height; QSize buffer; int left, right, bottom, pictures; bool large; } cases[] = {
        {240, 268, {240, 268}, 4, 236, 266, 3, false},
        {240, 300, {240, 268}, 4, 236, 241, 3, false},
        {320, 188, {320, 188}, 5, 315, 186, 4, false},
        {320, 200, {320, 188}, 5, 315, 161, 4, false},
        {480, 588, {480, 588}, 4, 476, 586, 6, true},
        {640, 428, {640, 428}, 5, 635, 426, 8, true},
        {640, 500, {640, 428}, 5, 635, 401, 8, true},
        // Wider than any handheld: the large rules with the grid filling the client.
        {900, 700, {900, 700}, 5, 895, 698, 8, true},
    };
    for (const auto &c : cases) {
        const CMonthLayout::ScreenClass s = CMonthLayout::screenClass(c.width, c.height);
        EXPECT_EQ(s.buffer, c.buffer) << c.width;
        EXPECT_EQ(s.left, c.left) << c.width;
        EXPECT_EQ(s.right, c.right) << c.width;
        EXPECT_EQ(s.bottom, c.bottom) << c.width << " x " << c.height;
        EXPECT_EQ(s.picturesPerRow, c.pictures) << c.width;
        EXPECT_EQ(s.large, c.large) << c.width;
    }
}

TEST(MonthLayout, HitTestFindsBothHalvesOfASplitCellAndNothingOutside)
{
    const CMonthLayout layout = layoutOf(QDate(2004, 5, 1));
    // 240 x 268: header 11, rows from 35, 46 pixels high, columns 33 wide from 4.
    ASSERT_EQ(layout.rowTop0(), 35);
    ASSERT_EQ(layout.rowHeight(), 46);
    ASSERT_EQ(layout.columnWidth(), 33);
    const int lastTop = layout.rowTop(4);
    const struct { QPoint at; QDate date; } hits[] = {
        {{10, lastTop + 5}, QDate(2004, 5, 23)},  {{10, lastTop + 40}, QDate(2004, 5, 30)},
        {{40, lastTop + 5}, QDate(2004, 5, 24)},  {{40, lastTop + 40}, QDate(2004, 5, 31)},
        {{10, 40}, QDate(2004, 4, 25)},           {{230, 40}, QDate(2004, 5, 1)},
        {{75, lastTop + 40}, QDate(2004, 5, 25)},
    };
    for (const auto &h : hits) {
        const std::optional<CMonthLayout::Cell> cell = layout.cellAt(h.at);
        ASSERT_TRUE(cell.has_value()) << h.at.x() << "," << h.at.y();
        EXPECT_EQ(cell->date, h.date) << h.at.x() << "," << h.at.y();
    }
    EXPECT_FALSE(layout.cellAt(QPoint(100, 10)).has_value()); // the title
    EXPECT_FALSE(layout.cellAt(QPoint(100, 25)).has_value()); // the day names
    EXPECT_FALSE(layout.cellAt(QPoint(100, 290)).has_value()); // below the grid
}
