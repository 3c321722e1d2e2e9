// CDayBlock: the day block layout shared by painting and hit-testing.
#include "views/dates/dayblock.h"

#include "views/dates/apptline.h"
#include "views/dates/datebartext.h"
#include "views/dates/dateitemline.h"
#include "views/dates/datessource.h"
#include "views/titlebarpainter.h"
#include "views/viewfonts.h"

#include <algorithm>

// One run over a day: keeps y, the alternate-line flag and the pending date bar.
class CDayBlock::Pass
{
public:
    // Unless empty days are skipped, the bar is placed at once, so a day with no lines still shows
    // its date bar; otherwise the first line placed puts the bar down.
    Pass(const CDatesContext &ctx, QDate date, int y, bool *firstBar, bool skipEmpty, const Visitor &visit)
        : m_ctx(ctx), m_date(date), m_y(y), m_firstBar(firstBar), m_visit(visit)
    {
        if (!skipEmpty)
            placeBar();
    }

    // The steps run in this order, and the && chain stops at the first one whose visitor stopped
    // the layout; the result is the y below the last line and the stop flag.
    Result run()
    {
        dateItems() && reachingIn() && appointments() && tasks();
        return {m_y, m_stopped};
    }

private:
    // Each step returns false once the visitor has stopped the layout.
    bool dateItems();
    bool reachingIn();
    bool appointments();
    bool tasks();

    bool appointmentLine(const CApptRecord &record, int spacing);
    static bool mayReachInto(const CApptSpanRecord &span, QDate date);
    bool report(LineKind kind, ObjectId id, int height, int spacing);
    void placeBar();
    bool accepts(const CApptRecord &record) const
    {
        // Private appointments are dropped when hidePrivate is set, before the source's filter is
        // asked.
        return !(m_ctx.options.hidePrivate && record.m_private) && m_ctx.source.acceptsAppointment(record);
    }
    // m_alternate starts true, so the first line of a day is plain, the second highlighted, and so
    // on; report flips it after each line.
    bool highlighted() const { return !m_alternate; }
    void separator(int y) const;

    const CDatesContext &m_ctx;
    QDate m_date;
    int m_y;
    bool *m_firstBar;
    const Visitor &m_visit;
    bool m_barPlaced = false;
    bool m_alternate = true; // lines are highlighted while it is false
    bool m_stopped = false;
};

// The bar is the title font's height, plus 10 pixels for a thin bar unless it is compact.
int CDayBlock::barHeight(const CDatesContext &ctx, bool compact)
{
    return ctx.fonts.titleHeight() + ((ctx.options.thinBar && !compact) ? 10 : 0);
}

// The list is sorted by start, so a partition point gives the index of the first record starting
// on or after the date, or size() when none does.
qsizetype CDayBlock::firstOnOrAfter(const QList<CApptRecord> &list, QDate date)
{
    const auto it = std::partition_point(list.begin(), list.end(),
                                         [date](const CApptRecord &r) { return r.m_start.date() < date; });
    return it - list.begin();
}

void CDayBlock::Pass::placeBar()
{
    if (m_barPlaced)
        return;
    m_barPlaced = true;
    // Only the first bar of a whole layout is compact; clearing the shared flag makes every later
    // day's bar full height.
    const bool compact = *m_firstBar;
    *m_firstBar = false;
    int height = barHeight(m_ctx, compact);
    if (m_ctx.draw) {
        const CViewSettings &o = m_ctx.options;
        CTitleBarPainter::Style style;
        style.primary = o.titlePrimary;
        style.second = o.titleSecond;
        style.thinBar = o.thinBar;
        style.gradient = o.gradient;
        style.horzGradient = o.horzGradient;
        const CDateBarTexts texts = CDateBarText::texts(m_date, o.thinBar, o.dateFormat, o.isoWeek);
        // When drawing, the painter's own height replaces the computed one; either way a 5-pixel
        // gap follows the bar.
        height = CTitleBarPainter(style, m_ctx.fonts)
                     .draw(m_ctx.canvas, m_ctx.clientWidth, CApptLine::kX, m_y, texts.left, texts.right,
                           nullptr, compact, false);
    }
    m_y += height + 5;
}

void CDayBlock::Pass::separator(int y) const
{
    if (!m_ctx.draw)
        return;
    const CViewSettings &o = m_ctx.options;
    if (o.gradient) {
        CTitleBarPainter::Style style;
        style.primary = o.titlePrimary;
        style.second = o.titleSecond;
        style.gradient = true;
        CTitleBarPainter(style, m_ctx.fonts).drawGradientLine(m_ctx.canvas, 6, m_ctx.clientWidth - 6, y,
                                                              o.titlePrimary, o.titleSecond);
    } else {
        m_ctx.canvas.drawLine(QPoint(6, y), QPoint(m_ctx.clientWidth - 6, y), o.titleSecond);
    }
}

bool CDayBlock::Pass::report(LineKind kind, ObjectId id, int height, int spacing)
{
    // The visitor sees each line before y advances; returning true stops the whole layout and
    // leaves y at the top of that line.
    if (m_visit && m_visit(Line{kind, id, m_date, m_y, height})) {
        m_stopped = true;
        return false;
    }
    m_y += height + spacing;
    m_alternate = !m_alternate;
    return true;
}

bool CDayBlock::Pass::dateItems()
{
    if (!m_ctx.options.dateItems)
        return true;
    bool any = false;
    for (const CDateItem &item : m_ctx.source.dateItems().items()) {
        // Date items match on month and day only, so an item appears on that day in every year.
        if (item.m_date.date().month() != m_date.month() || item.m_date.date().day() != m_date.day())
            continue;
        placeBar();
        any = true;
        const int height = CDateItemLine::run(m_ctx, item, m_date, m_y, highlighted());
        if (!report(LineKind::DateItem, item.m_contactOid, height, 4))
            return false;
    }
    // The separator sits 2 pixels above the next line position, and y moves on 2 so the following
    // lines clear it.
    if (any) {
        separator(m_y - 2);
        m_y += 2;
    }
    return true;
}

bool CDayBlock::Pass::appointmentLine(const CApptRecord &record, int spacing)
{
    placeBar();
    const int height = CApptLine::run(m_ctx, record, m_date, m_y, highlighted());
    return report(LineKind::Appointment, record.m_oid, height, spacing);
}

// A cheap bound before the exact test: an entry that starts after the date, or whose wall-clock
// end (with a day to spare for clock changes) lies before it, cannot reach into it.
bool CDayBlock::Pass::mayReachInto(const CApptSpanRecord &span, QDate date)
{
    const QDate start = span.m_start.date();
    // Of the entries starting on or after the date, only those starting on it pass; reachingIn
    // then skips them through startsOn.
    if (start >= date)
        return start == date;
    const QTime at = span.m_start.time();
    // Minutes from midnight of the start day to the end; a negative duration counts as 0. Example:
    // a start at 22:00 lasting 180 minutes gives 1500 minutes, one whole day, so dates up to 2
    // days after the start pass.
    const qint64 minutes = qint64(at.hour()) * 60 + at.minute() + std::max(0, span.m_duration);
    return start.daysTo(date) <= minutes / (24 * 60) + 1;
}

bool CDayBlock::Pass::reachingIn()
{
    // Entries that start on the date are skipped rather than ending the scan: the list is in
    // store order, so entries after one starting today may still reach into the day.
    const QList<CApptSpanRecord> &spans = m_ctx.source.spans();
    for (qsizetype i = 0; i < spans.size(); ++i) {
        const CApptSpanRecord &span = spans.at(i);
        if (!mayReachInto(span, m_date) || span.startsOn(m_date) || !span.occursOn(m_date))
            continue;
        CApptRecord record;
        const IDatesSource::SpanRead read = m_ctx.source.readSpanning(int(i), &record);
        // A failed read ends the scan for this day, while a missing or filtered item is only
        // skipped.
        if (read == IDatesSource::SpanRead::Failed)
            break;
        if (read == IDatesSource::SpanRead::Missing || !accepts(record))
            continue;
        if (!appointmentLine(record, 4))
            return false;
    }
    return true;
}

bool CDayBlock::Pass::appointments()
{
    const QList<CApptRecord> &list = m_ctx.source.appointments();
    // The scan starts at the first record on or after the date and stops at the first that does
    // not occur on it, which relies on the list being sorted by start.
    for (qsizetype i = firstOnOrAfter(list, m_date); i < list.size(); ++i) {
        const CApptRecord &record = list.at(i);
        if (!record.occursOn(m_date))
            break;
        if (!accepts(record))
            continue;
        if (!appointmentLine(record, 5))
            return false;
    }
    return true;
}

bool CDayBlock::Pass::tasks()
{
    const CViewSettings &o = m_ctx.options;
    if (o.taskSched)
        return true;
    // Undated tasks show only on today's block, and only when datedTasksOnly is off; dated tasks
    // go on their due day, subject to hidePrivate and the task filter.
    const bool undatedToo = !o.datedTasksOnly && m_date == m_ctx.now.date();
    bool first = true;
    for (const CTaskItem &task : m_ctx.source.tasks()) {
        const bool dated = task.hasDue() && task.dueDay() == m_date;
        const bool shown = dated ? (!(o.hidePrivate && task.isPrivateTask()) && m_ctx.source.acceptsTask(task))
                                 : (undatedToo && !task.hasDue());
        if (!shown)
            continue;
        placeBar();
        if (first) {
            // Above the shaded band of a task line (it starts 2 pixels above the line).
            separator(m_y - 1);
            m_y += 2;
            first = false;
        }
        // Without a task line painter, each task takes one bold row of height and nothing is
        // drawn.
        const int height = m_ctx.taskLine ? m_ctx.taskLine->paintTaskLine(m_ctx.canvas, m_ctx.clientWidth, task,
                                                                          CApptLine::kX, m_y, highlighted(), m_ctx.draw)
                                          : m_ctx.fonts.boldRowHeight();
        if (!report(LineKind::Task, task.oid, height, 5))
            return false;
    }
    return true;
}

CDayBlock::Result CDayBlock::run(const CDatesContext &ctx, QDate date, int y, bool *firstBar, bool skipEmpty,
                                 const Visitor &visit)
{
    // Once y is past kStopY the day is not laid out, and y comes back unchanged.
    if (y > kStopY)
        return {y, false};
    return Pass(ctx, date, y, firstBar, skipEmpty, visit).run();
}
