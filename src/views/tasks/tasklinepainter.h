// CTaskLinePainter: the task line of the Dates and Day views: the Task List row's elements
// laid out for a line at (x, y) of the schedule picture, with the short day-and-month date of
// DATEFRMT. Coordinates are canvas pixels; colours 0x00BBGGRR.
#pragma once

#include "views/tasks/taskelementspainter.h"

class CTaskLinePainter
{
public:
    explicit CTaskLinePainter(const CTaskElementsPainter::Context &context) : m_elements(context) {}

    // Paints the task's line with its left edge at x and top at y in a client spanning
    // clientLeft..clientRight (right edge excluded). even: the caller's banding turn.
    // draw false only measures. Returns the line height (the height of "XXX" in the row font).
    int paint(ICanvas &canvas, const CTaskItem &task, int x, int y, int clientLeft, int clientRight,
              bool even, bool draw = true) const;

    // The same for a client from 0 to clientWidth (the Dates and Day views' form).
    int paint(ICanvas &canvas, int clientWidth, const CTaskItem &task, int x, int y, bool even,
              bool draw) const
    {
        return paint(canvas, task, x, y, 0, clientWidth, even, draw);
    }

    int lineHeight(ICanvas &canvas) const;
    // The short date of DATEFRMT: 0 "dd/mm", 1 "m/d", 2 "mm-dd", 3 "dd.mm".
    static QString shortDate(const QDate &date, int dateFormat);

private:
    CTaskElementsPainter m_elements;
};
