// CMonthLayout: the Month view's geometry, the one routine both painting and hit-testing use:
// the screen class chosen by the client width (buffer, grid rectangle, category pictures per
// row, large screen), the header band, columns and rows, and the day cells of a month with the
// split cells of the last row. Coordinates are client pixels.
#pragma once

#include <QDate>
#include <QList>
#include <QRect>
#include <QSize>
#include <optional>

class CMonthLayout
{
public:
    struct ScreenClass
    {
        QSize buffer;
        int left = 4, top = 20, right = 236, bottom = 266; // the grid
        int picturesPerRow = 3;
        bool large = false;
    };

    struct Cell
    {
        QDate date;
        QRect rect;
        bool otherMonth = false;
        bool split = false; // one half of a split cell of the last row
    };

    static constexpr int kRows = 5;
    static constexpr int kColumns = 7;

    // The class of a client of that size. Wider than 640 pixels (a desktop window) takes the
    // large-screen rules with the grid filling the client.
    static ScreenClass screenClass(int clientWidth, int clientHeight);
    // Column of the first of the month, 1..7.
    static int startColumn(QDate firstOfMonth, bool mondayStart);

    // headerHeight: the height of "Mon" in the grid font.
    CMonthLayout(QDate month, bool mondayStart, const ScreenClass &screen, int headerHeight);

    const ScreenClass &screen() const { return m_screen; }
    QRect grid() const; // frame rectangle, right and bottom edges included
    int columnWidth() const { return m_columnWidth; }
    int rowTop0() const { return m_rowTop0; }
    int rowHeight() const { return m_rowHeight; }
    bool smallRows() const { return m_rowHeight < 31; }
    int startColumn() const { return m_startColumn; }
    QDate firstOfMonth() const { return m_first; }
    // Left edge of column c (0..6).
    int columnLeft(int c) const { return m_screen.left + c * m_columnWidth; }
    int rowTop(int r) const { return m_rowTop0 + r * m_rowHeight; }
    // Saturday and Sunday columns (0-based).
    QList<int> weekendColumns() const;

    // Every cell in painting order; a split cell gives two, upper half first.
    const QList<Cell> &cells() const { return m_cells; }
    // The cell under a point; none outside every cell.
    std::optional<Cell> cellAt(QPoint point) const;

private:
    void buildCells();

    QDate m_first;
    bool m_mondayStart = false;
    ScreenClass m_screen;
    int m_columnWidth = 0;
    int m_rowTop0 = 0;
    int m_rowHeight = 0;
    int m_startColumn = 1;
    QList<Cell> m_cells;
};
