// CTimeBar: blocks in whole hours, clipped to the bar.
#include "views/month/timebar.h"

#include <algorithm>

CTimeBar::CTimeBar(int startHour, int endHour)
{
    // A range that fails any check keeps both defaults. Example: (18, 9) gives 8..17.
    if (startHour >= 0 && endHour <= 24 && startHour < endHour) {
        m_start = startHour;
        m_end = endHour;
    }
}

KColor CTimeBar::colour(const CApptRecord &record, KColor noCategory)
{
    // Only the low 24 colour bits count; pure white counts as no category and takes the style's
    // colour.
    const KColor c = KColor(record.m_categoryColour) & 0x00FFFFFF;
    return c == 0x00FFFFFF ? noCategory : c;
}

// Whole hours: the start hour (0 for an item reaching in), the end's hour when it ends that day,
// else the bar's end; the part before the bar's start is cut off.
bool CTimeBar::block(const CApptRecord &record, QDate day, int length, int *offset, int *size) const
{
    // An item that started on an earlier day counts from hour 0.
    const int startHour = record.startsOn(day) ? record.m_start.time().hour() : 0;
    const QDateTime end = record.end();
    const bool endsToday = end.date() == day;
    // An item ending on a later day runs to the bar's end.
    const int endHour = endsToday ? end.time().hour() : m_end;
    // Minutes decide whether an item reaches the bar at all: one ending at 8:30 with the bar
    // starting at 8 still counts, though its block is then trimmed to whole hours.
    const int endMinute = endsToday ? end.time().hour() * 60 + end.time().minute() : 24 * 60;
    if (startHour >= m_end || endMinute <= m_start * 60 || length <= 0)
        return false;
    const int from = std::max(startHour, m_start);
    // to is kept at least at from, so the width is never negative.
    const int to = std::min(std::max(endHour, from), m_end);
    const int span = m_end - m_start;
    // Example: bar 8..17 (span 9), length 90, item 10:00–12:30: from 10, to 12, x = 2*90/9 = 20, w
    // = 20. The offset stays at least 1, off the frame.
    const int x = std::clamp((from - m_start) * length / span, 1, std::max(1, length - 1));
    const int w = std::max(1, (to - from) * length / span);
    *offset = x;
    *size = std::max(1, std::min(w, length - x));
    return true;
}

bool CTimeBar::paint(ICanvas &canvas, const QRect &bar, bool vertical, const QList<CApptRecord> &records, QDate day,
                     const Style &style) const
{
    if (bar.width() <= 0 || bar.height() <= 0)
        return false;
    bool drawn = false;
    // Fill and frame are drawn once, on the first record that draws; a day with nothing to show
    // leaves no bar at all.
    auto firstDraw = [&] {
        if (drawn)
            return;
        drawn = true;
        if (style.whiteFill)
            canvas.fillRect(bar, kRgb(255, 255, 255));
        canvas.frameRect(bar, style.frame);
    };
    const int length = vertical ? bar.height() : bar.width();
    for (const CApptRecord &record : records) {
        const KColor fill = colour(record, style.noCategory);
        // An all-day item fills the whole inner bar; later records paint over it.
        if (record.m_allDay && style.allDayWhole) {
            firstDraw();
            canvas.fillRect(bar.adjusted(1, 1, -1, -1), fill);
            continue;
        }
        int offset = 0;
        int size = 0;
        if (style.arrows && record.spansDays() && !vertical) {
            // A spanning item that starts today begins its arrow at its block offset, at most
            // length - 4; otherwise the arrow starts at the left edge.
            const int from = record.startsOn(day) ? std::max(1, std::min(block(record, day, length, &offset, &size)
                                                                              ? offset : 1, length - 4))
                                                  : 1;
            firstDraw();
            paintArrow(canvas, bar, from, fill);
            continue;
        }
        if (!block(record, day, length, &offset, &size))
            continue;
        firstDraw();
        const QRect r = vertical ? QRect(bar.left() + 1, bar.top() + offset, bar.width() - 2, size)
                                 : QRect(bar.left() + offset, bar.top() + 1, size, bar.height() - 2);
        // Clipping to the inner rectangle keeps blocks off the frame.
        canvas.fillRect(r & bar.adjusted(1, 1, -1, -1), fill);
    }
    return drawn;
}

// A line from the start position to the bar's right end with a head pointing right.
void CTimeBar::paintArrow(ICanvas &canvas, const QRect &bar, int from, KColor colour)
{
    const int mid = bar.top() + bar.height() / 2;
    const int right = bar.right() - 1;
    canvas.drawLine(QPoint(bar.left() + from, mid), QPoint(right, mid), colour);
    // The head is two short vertical lines, growing in height, just left of the arrow's end.
    for (int i = 1; i <= 2; ++i)
        canvas.drawLine(QPoint(right - 1 - i, mid - i), QPoint(right - 1 - i, mid + i + 1), colour);
}
