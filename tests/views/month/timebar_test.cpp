// The time bar: blocks in whole hours within the bar, and the fallback for hours a hand-edited
// settings file may hold.
#include "views/month/timebar.h"

#include "platform/recordingcanvas.h"

#include <gtest/gtest.h>

namespace {

// The day every record is measured against.
const QDate kDay(2004, 1, 6);

// Builds a record from its start, its length in minutes and its all-day flag.
CApptRecord appt(QDateTime start, int minutes, int allDay = 0)
{
    CApptRecord r;
    r.m_start = start;
    r.m_duration = minutes;
    r.m_allDay = allDay;
    return r;
}

} // namespace

TEST(TimeBar, BlocksInWholeHoursInsideTheBar)
{
    // Hours 8 to 17 over 90 pixels give 10 per hour, so 10:00 maps to 20. A block from the bar's
    // start begins at 1, not 0. In the weeks-long case it then spans 1 + 89 = 90. A block running
    // past 17 stops at 90, as 16:00 gives 80 + 10.
    const CTimeBar bar(8, 17); // 90 pixels: 10 an hour
    const struct { const char *name; QDateTime start; int minutes; bool drawn; int offset, size; } cases[] = {
        {"07:30-09:30 is cut at 8: 8 to 9", {kDay, QTime(7, 30)}, 120, true, 1, 10},
        {"10:00-12:00", {kDay, QTime(10, 0)}, 120, true, 20, 20},
        {"0 minutes is one pixel", {kDay, QTime(10, 0)}, 0, true, 20, 1},
        {"ends at the bar's start", {kDay, QTime(7, 0)}, 60, false, 0, 0},
        {"after the bar", {kDay, QTime(18, 0)}, 60, false, 0, 0},
        {"into the next day runs to the end", {kDay, QTime(16, 0)}, 240, true, 80, 10},
        {"weeks long, from before the day", {kDay.addDays(-10), QTime(9, 0)}, 30 * 24 * 60, true, 1, 89},
    };
    for (const auto &c : cases) {
        int offset = -1;
        int size = -1;
        // block reports whether anything shows and writes offset and size through the pointers;
        // they are only checked when it returns true.
        EXPECT_EQ(bar.block(appt(c.start, c.minutes), kDay, 90, &offset, &size), c.drawn) << c.name;
        if (!c.drawn)
            continue;
        EXPECT_EQ(offset, c.offset) << c.name;
        EXPECT_EQ(size, c.size) << c.name;
        // No block may end beyond the 90-pixel bar.
        EXPECT_LE(offset + size, 90) << c.name;
    }
}

TEST(TimeBar, HoursThatCannotFormABarFallBackToTheDefaults)
{
    const struct { int start, end, wantStart, wantEnd; } cases[] = {
        {8, 8, 8, 17}, {17, 8, 8, 17}, {-1, 17, 8, 17}, {8, 25, 8, 17}, {0, 24, 0, 24}, {12, 13, 12, 13},
    };
    for (const auto &c : cases) {
        const CTimeBar bar(c.start, c.end);
        EXPECT_EQ(bar.startHour(), c.wantStart) << c.start << "-" << c.end;
        EXPECT_EQ(bar.endHour(), c.wantEnd) << c.start << "-" << c.end;
    }
}

TEST(TimeBar, PaintsNothingOutsideTheBar)
{
    CRecordingCanvas canvas(QSize(200, 40));
    const QRect strip(10, 10, 90, 8);
    const QList<CApptRecord> records{appt({kDay, QTime(7, 30)}, 120), appt({kDay.addDays(-3), QTime(0, 0)}, 20 * 24 * 60),
                                     appt({kDay, QTime(0, 0)}, 0, 1), appt({kDay, QTime(23, 0)}, 0)};
    CTimeBar::Style style;
    style.noCategory = kRgb(0, 255, 0);
    // CTimeBar(8, 8) falls back to 8 to 17. The records are cut at the start, span several days,
    // are all-day, or come after the bar. Pixel (15, 14) lies inside the strip's first hour and
    // shows the no-category colour.
    EXPECT_TRUE(CTimeBar(8, 8).paint(canvas, strip, false, records, kDay, style));
    for (const CanvasOp &op : canvas.ops(CanvasOp::Kind::FillRect))
        EXPECT_TRUE(strip.contains(op.rect)) << CRecordingCanvas::describe(op).toStdString();
    EXPECT_EQ(canvas.colourAt(15, 14), kRgb(0, 255, 0));
    // An empty day draws no frame at all.
    CRecordingCanvas empty(QSize(200, 40));
    // With no records, paint returns false and records no operation at all.
    EXPECT_FALSE(CTimeBar(8, 17).paint(empty, strip, false, {}, kDay, style));
    EXPECT_TRUE(empty.ops().isEmpty());
}
