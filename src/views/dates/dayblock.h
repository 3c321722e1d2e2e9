// CDayBlock: one day of the Dates and Day views: the date bar, birthdays and anniversaries,
// appointments reaching in from earlier days, the day's appointments and its tasks. The one
// layout routine of both views: painting runs it with draw on, measuring and hit-testing with
// draw off, and every line it places is reported to a visitor. Coordinates are document pixels.
#pragma once

#include "pimdata/apptrecord.h"
#include "views/dates/datescontext.h"

#include <QDate>

class CDayBlock
{
public:
    // Nothing more is laid out below this y: a bound on layout work and on the scroll range,
    // far above what the longest VIEWAHEAD of a busy calendar draws. The view's buffer holds
    // a band of the picture, so memory does not grow with it.
    static constexpr int kStopY = 1'000'000;

    enum class LineKind { Appointment = 0, Task = 1, DateItem = 2 };

    struct Line
    {
        LineKind kind = LineKind::Appointment;
        ObjectId id = kNoObject; // appointment, task or contact identifier
        QDate date;
        int y = 0;
        int height = 0;
    };
    // Returns true to end the layout (a hit was found).
    using Visitor = std::function<bool(const Line &)>;

    struct Result
    {
        int y = 0;            // below the block
        bool stopped = false; // the visitor ended the layout
    };

    // Lays out the block of `date` from y. firstBar: the next bar is the view's first (compact);
    // cleared once a bar is placed. skipEmpty: a day without lines places no bar at all.
    static Result run(const CDatesContext &ctx, QDate date, int y, bool *firstBar, bool skipEmpty,
                      const Visitor &visit = {});

    // Height of the date bar (thin bars other than the first are 10 pixels taller).
    static int barHeight(const CDatesContext &ctx, bool compact);
    // First index of the sorted list whose start is on or after the date (bisection).
    static qsizetype firstOnOrAfter(const QList<CApptRecord> &list, QDate date);

private:
    class Pass;
};
