// CMonthLayout: screen classes and the cells of the month grid.
#include "views/month/monthlayout.h"

#include <algorithm>

// Width bands are tested in this order: 300–320, 620–640, 460–480, then wider than 640; any other
// width, such as 400 or 500, falls to the 240-pixel class. Example: width 630 gives a 640×428
// buffer, grid 5..635, 8 pictures per row, large screen.
CMonthLayout::ScreenClass CMonthLayout::screenClass(int clientWidth, int clientHeight)
{
    ScreenClass s;
    auto set = [&](QSize buffer, int left, int right, int bottom, int shortBottom, int pictures, bool large) {
        s.buffer = buffer;
        s.left = left;
        s.top = 20;
        s.right = right;
        // Only a client exactly as tall as the class buffer gets the long bottom. Example: in the
        // 320 class a height of 188 gives bottom 186, and any other height gives 161.
        s.bottom = clientHeight == buffer.height() ? bottom : shortBottom;
        s.picturesPerRow = pictures;
        s.large = large;
    };
    if (clientWidth >= 300 && clientWidth <= 320)
        set(QSize(320, 188), 5, 315, 186, 161, 4, false);
    else if (clientWidth >= 620 && clientWidth <= 640)
        set(QSize(640, 428), 5, 635, 426, 401, 8, true);
    else if (clientWidth >= 460 && clientWidth <= 480)
        set(QSize(480, 588), 4, 476, 586, 561, 6, true);
    else if (clientWidth > 640) {
        // Wide clients are floored at 244 pixels of height, so the grid keeps room for its rows;
        // both bottoms are then height - 2.
        const int height = std::max(clientHeight, 244);
        set(QSize(clientWidth, height), 5, clientWidth - 5, height - 2, height - 2, 8, true);
    } else
        set(QSize(240, 268), 4, 236, 266, 241, 3, false);
    return s;
}

int CMonthLayout::startColumn(QDate firstOfMonth, bool mondayStart)
{
    // Qt numbers Monday 1 to Sunday 7, so %7+1 turns Sunday 7 into 1, Monday 1 into 2 and Saturday
    // 6 into 7.
    int column = firstOfMonth.dayOfWeek() % 7 + 1; // Sunday 1 .. Saturday 7
    // A Monday start moves every day one column left; Sunday drops from 1 to 0 and wraps to 7.
    if (mondayStart && --column == 0)
        column = 7;
    return column;
}

CMonthLayout::CMonthLayout(QDate month, bool mondayStart, const ScreenClass &screen, int headerHeight)
    : m_first(month.year(), month.month(), 1), m_mondayStart(mondayStart), m_screen(screen)
{
    // Integer division leaves the remainder unused at the right edge. Example: the 240 class gives
    // (236 - 4) / 7 = 33, with 1 pixel spare.
    m_columnWidth = (screen.right - screen.left) / kColumns;
    m_rowTop0 = screen.top + headerHeight + 4;
    // The floor of 1 keeps rows from having zero or negative height when the header band eats the
    // grid.
    m_rowHeight = std::max(1, (screen.bottom - m_rowTop0) / kRows);
    m_startColumn = startColumn(m_first, mondayStart);
    // Must come after the geometry fields are set, since cells take their rectangles from
    // columnLeft and rowTop.
    buildCells();
}

QRect CMonthLayout::grid() const
{
    return QRect(QPoint(m_screen.left, m_screen.top), QPoint(m_screen.right, m_screen.bottom));
}

QList<int> CMonthLayout::weekendColumns() const
{
    return m_mondayStart ? QList<int>{5, 6} : QList<int>{0, 6};
}

// Cell k (0-based from the top left) shows day k - (S - 1) + 1 of the month: before 1 the
// previous month's last days, past the end the next month's first ones. A cell of the last row
// whose day + 7 is still in the month is split in two halves.
void CMonthLayout::buildCells()
{
    const int length = m_first.daysInMonth();
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            // Example: start column 3 makes cell 0 day -1, which addDays turns into the date two
            // days before the first.
            const int day = r * kColumns + c - (m_startColumn - 1) + 1;
            const QRect rect(columnLeft(c), rowTop(r), m_columnWidth, m_rowHeight);
            const QDate date = m_first.addDays(day - 1);
            const bool other = day < 1 || day > length;
            // Five rows hold only 35 cells, so a last-row day whose day + 7 is in the month shares
            // its cell. Example: a 31-day month starting in column 7 splits 23/30 and 24/31.
            if (r == kRows - 1 && !other && day + 7 <= length) {
                // With an odd row height the lower half gets the extra pixel.
                const int half = m_rowHeight / 2;
                m_cells.append(Cell{date, QRect(rect.left(), rect.top(), rect.width(), half), false, true});
                m_cells.append(Cell{date.addDays(7), QRect(rect.left(), rect.top() + half, rect.width(), m_rowHeight - half),
                                    false, true});
                continue;
            }
            m_cells.append(Cell{date, rect, other, false});
        }
    }
}

std::optional<CMonthLayout::Cell> CMonthLayout::cellAt(QPoint point) const
{
    // Cell rectangles do not overlap, so the first match is the only one; points in the header
    // band or the spare right strip match none.
    for (const Cell &cell : m_cells) {
        if (cell.rect.contains(point))
            return cell;
    }
    return std::nullopt;
}
