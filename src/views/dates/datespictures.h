// CDatesPictures: the small pictures of the Dates and Day views, drawn from pixel maps of our
// own (magenta 0xFF00FF is transparent): all-day, birthday, anniversary, the item pictures
// (reminder, recurring, private, link, note), the span strip and the selection markers.
#pragma once

#include "platform/canvas.h"

#include <QImage>

class CDatesPictures
{
public:
    static constexpr KColor kTransparent = kRgb(255, 0, 255);
    static constexpr int kSpanWidth = 11;   // one cell of the span strip
    static constexpr int kSpanHeight = 8;

    static const CDatesPictures &instance();

    QImage allDay;      // 10 x 10
    QImage birthday;    // 10 x 10
    QImage anniversary; // 8 x 8
    QImage reminder;    // 8 x 8 (advance 10)
    QImage recurring;   // 8 x 8 (advance 10)
    QImage privateItem; // 8 x 8 (advance 10)
    QImage link;        // 11 x 8 (advance 13)
    QImage note;        // 8 x 8 (advance 10)
    // Four groups of three 11 x 8 cells (free, tentative, busy, out of office): first or last
    // day, middle day, and a spare; so the cell of status s starts at 33 * s, a middle day + 11.
    QImage spanStrip;   // 132 x 8
    QImage markerLeft;  // 4 x 8, points right
    QImage markerRight; // 4 x 8, points left

    // Column of the span picture in the strip for a busy status (0..3; others read as busy).
    static int spanColumn(int busyStatus, bool statusColours, bool middleDay);

private:
    CDatesPictures();
};
