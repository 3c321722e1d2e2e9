// CWeekLayout: the top cell takes 45 % of the height with five days, 30 % with seven.
#include "views/week/weeklayout.h"

#include <algorithm>

CWeekLayout::CWeekLayout(const QRect &client, QDate weekDate, bool fiveDayWeek, bool horzWeek)
{
    const int l = client.left();
    const int t = client.top();
    const int w = client.width();
    const int hc = client.height();
    const int b = t + hc; // exclusive
    // For example, a client height of 268 with seven days gives int(80.4) = 80 for the top cell,
    // and with five days int(120.6) = 120.
    m_topHeight = int(double(hc) * (fiveDayWeek ? 45 : 30) / 100.0);
    m_cells.append(Cell{0, weekDate, QRect(l, t, w, m_topHeight)});
    const int rows = fiveDayWeek ? 2 : 3;
    // The remaining height is shared by the rows with a 1-pixel gap between cells. For example,
    // (268 - 80) / 3 = 62 rows for seven days.
    const int rowHeight = std::max(0, (hc - m_topHeight) / rows);
    const int leftWidth = w / 2;
    for (int k = 0; k < 2 * rows; ++k) {
        // Without HORZWEEK, k fills the left column top to bottom and then the right. With it, k
        // alternates columns row by row.
        const int column = horzWeek ? k % 2 : k / rows;
        const int row = horzWeek ? k / 2 : k % rows;
        const int top = t + m_topHeight + 1 + row * (rowHeight + 1);
        const int bottom = std::min(top + rowHeight, b);
        const int left = column == 0 ? l : l + leftWidth + 1;
        const int right = column == 0 ? l + leftWidth : l + w;
        // Empty cells are skipped, so the list can hold fewer cells than days. Each kept cell
        // still carries index k + 1 and its matching date.
        if (bottom <= top || right <= left)
            continue;
        m_cells.append(Cell{k + 1, weekDate.addDays(k + 1), QRect(left, top, right - left, bottom - top)});
    }
}

std::optional<CWeekLayout::Cell> CWeekLayout::cellAt(QPoint point) const
{
    // The first cell containing the point is returned. Cell order is the top cell, then date
    // order.
    for (const Cell &cell : m_cells) {
        if (cell.rect.contains(point))
            return cell;
    }
    return std::nullopt;
}
