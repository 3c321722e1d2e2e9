// CWeekCellLines: the text lines of one day in a Week-view cell (and in a large-screen Month
// cell): birthdays and anniversaries, appointments reaching in, the day's appointments, then
// its tasks, each one line of the font plus 1 pixel. When the next line would start below the
// cell, the "more" mark is drawn and the rest is left out. The same pass paints (ctx.draw) and
// gives the hit rectangles, so lines behind the mark cannot be hit.
#pragma once

#include "platform/store/storetypes.h"
#include "views/dates/datescontext.h"

#include <QDate>
#include <QList>
#include <QRect>

struct CDayContent;
class CApptRecord;

class CWeekCellLines
{
public:
    static constexpr KColor kText = kRgb(0, 0, 100);

    enum class Kind { DateItem, ReachingIn, Appointment, Task };
    struct Line
    {
        Kind kind = Kind::Appointment;
        ObjectId id = kNoObject;
        QRect rect; // hit rectangle: from x to the cell's right edge - 1, clipped to the cell
    };

    // Lays the lines of `day` out in `cell` from (x, y) in `font`.
    static QList<Line> run(const CDatesContext &ctx, const CDayContent &day, QDate date, const QRect &cell, int x,
                           int y, const FontSpec &font);

    // The appointment's line text pieces as drawn on that date (times in the 12- or 24-hour form).
    static QString timeText(const CApptRecord &record, QDate date, bool hours24);

private:
    // Each paints within its line's rectangle.
    static void paintAppointment(const CDatesContext &ctx, const CApptRecord &record, QDate date, const QRect &line);
    static void paintDateItem(const CDatesContext &ctx, const QString &text, bool birthday, const QRect &line);
};
