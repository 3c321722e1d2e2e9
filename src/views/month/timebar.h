// CTimeBar: the working-hours bar of a day in the calendar views. The hours BARSTARTTIME to
// BARENDTIME map linearly onto the bar's length in whole hours; each appointment gives a block
// in its category colour (TITLESECOND when it has none). Hours outside 0..24, or a start not
// before the end (a hand-edited settings file), fall back to 8 and 17.
#pragma once

#include "pimdata/apptrecord.h"
#include "platform/canvas.h"

#include <QDate>
#include <QList>
#include <QRect>

class CTimeBar
{
public:
    static constexpr int kDefaultStart = 8;
    static constexpr int kDefaultEnd = 17;

    struct Style
    {
        KColor frame = kRgb(173, 173, 173);
        bool whiteFill = false;  // the bar area is filled white when first drawn in
        bool arrows = false;     // CALMDAYARROW: spanning items as arrow marks
        bool allDayWhole = true; // an all-day item fills the whole bar
        KColor noCategory = kRgb(0, 255, 0); // TITLESECOND
    };

    CTimeBar(int startHour, int endHour);
    int startHour() const { return m_start; }
    int endHour() const { return m_end; }

    // The block of an appointment on the day along a bar of that length: offset and length in
    // pixels, inside the bar; false when it falls outside the hours.
    bool block(const CApptRecord &record, QDate day, int length, int *offset, int *size) const;
    // The colour of an appointment's block.
    static KColor colour(const CApptRecord &record, KColor noCategory);

    // Paints the bar of a day in the rectangle (horizontal or vertical); returns whether
    // anything was drawn.
    bool paint(ICanvas &canvas, const QRect &bar, bool vertical, const QList<CApptRecord> &records, QDate day,
               const Style &style) const;

private:
    static void paintArrow(ICanvas &canvas, const QRect &bar, int from, KColor colour);

    int m_start = kDefaultStart;
    int m_end = kDefaultEnd;
};
