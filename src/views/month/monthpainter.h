// CMonthPainter: paints the Month view's picture from its layout: title, grid, header band,
// weekend columns, day names, the day cells with their numbers, markers, time bars, category
// pictures, or on large screens with VGACALTEXT the Week-view lines of each day.
#pragma once

#include "views/dates/datescontext.h"
#include "views/month/monthlayout.h"

struct CDayContent;

class CMonthPainter
{
public:
    static constexpr KColor kGrid = kRgb(105, 120, 120);
    static constexpr KColor kOtherMonth = kRgb(175, 190, 190);
    static constexpr KColor kTodayFrame = kRgb(100, 0, 0);
    static constexpr KColor kWhite = kRgb(255, 255, 255);

    // The Month view's fonts (Tahoma 11; CLEARTYPE chooses the smoothing).
    static FontSpec gridFont(bool clearType, bool bold = false);
    // Height of "Mon" in the grid font: the layout's header.
    static int headerHeight(ICanvas &canvas, bool clearType);
    // Day names from the first column.
    static QStringList dayNames(bool mondayStart);
    // "%s %d": full month name and year.
    static QString title(QDate month);

    CMonthPainter(const CDatesContext &ctx, const CMonthLayout &layout) : m_ctx(ctx), m_layout(layout) {}
    void paint();

private:
    void paintTitle();
    void paintGrid();
    void paintCell(const CMonthLayout::Cell &cell);
    // Returns the number's height.
    int paintDayNumber(const CMonthLayout::Cell &cell);
    void paintMarkers(const CMonthLayout::Cell &cell, const CDayContent &day);
    // Returns the y below the bar, or the top when no bar was placed.
    int paintBar(const CMonthLayout::Cell &cell, const CDayContent &day, int numberHeight);
    void paintPictures(const CMonthLayout::Cell &cell, const CDayContent &day, int top);

    const CDatesContext &m_ctx;
    const CMonthLayout &m_layout;
};
