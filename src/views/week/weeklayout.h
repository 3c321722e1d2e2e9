// CWeekLayout: the Week view's cells, one routine for painting and hit-testing: the top cell
// for the week date across the client, then two columns of cells for the following days
// (three rows, or two with FIVEDAYWEEK), the days running down the left column first, or with
// HORZWEEK left to right row by row. Coordinates are client pixels.
#pragma once

#include <QDate>
#include <QList>
#include <QRect>
#include <optional>

class CWeekLayout
{
public:
    struct Cell
    {
        int index = 0; // 0 the top cell, then 1.. in date order
        QDate date;
        QRect rect;
    };

    CWeekLayout(const QRect &client, QDate weekDate, bool fiveDayWeek, bool horzWeek);

    const QList<Cell> &cells() const { return m_cells; }
    std::optional<Cell> cellAt(QPoint point) const;
    int topHeight() const { return m_topHeight; }

private:
    QList<Cell> m_cells;
    int m_topHeight = 0;
};
