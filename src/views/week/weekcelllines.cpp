// CWeekCellLines: one pass over a day's lines for painting and hit-testing.
#include "views/week/weekcelllines.h"

#include "pimdata/apptrecord.h"
#include "views/dates/apptline.h"
#include "views/dates/datespictures.h"
#include "views/dates/datessource.h"
#include "views/month/calendarpictures.h"
#include "views/month/daycontent.h"

namespace {

// These are the size of the "more" mark, used to place it flush in the cell's bottom-right corner.
constexpr int kMoreWidth = 11;
constexpr int kMoreHeight = 9;

// Draws text from x on the line at y, clipped at the right edge; returns its width.
int clippedText(ICanvas &canvas, int x, int y, int right, const QString &text)
{
    // The full text width is returned even when nothing is drawn because right <= x, so the
    // caller's x always advances by the whole text.
    const QSize extent = canvas.textExtent(text);
    if (right > x)
        canvas.drawText(QRect(x, y, right - x, extent.height()), text, TextFlag::SingleLine);
    return extent.width();
}

} // namespace

QList<CWeekCellLines::Line> CWeekCellLines::run(const CDatesContext &ctx, const CDayContent &day, QDate date,
                                               const QRect &cell, int x, int y, const FontSpec &font)
{
    ctx.canvas.selectFont(font);
    ctx.canvas.setTextBackground(false);
    // The line pitch is the font's height of "XXX" plus one pixel of spacing.
    const int lineHeight = ctx.canvas.textExtent(QStringLiteral("XXX")).height() + 1;
    QList<Line> lines;
    // Once set, every later place call fails without drawing again, so the "more" mark is drawn at
    // most once per run.
    bool full = false;
    // Places one line; false when it no longer fits (the "more" mark is drawn instead).
    auto place = [&](Kind kind, ObjectId id) -> bool {
        if (full)
            return false;
        // This tests whether the line would end past the cell's bottom edge. For example, with
        // cell bottom 99, y = 90 and a line height of 14, 104 > 100, so the cell is full.
        if (y + lineHeight > cell.bottom() + 1) {
            full = true;
            if (ctx.draw)
                CCalendarPictures::draw(ctx.canvas, QPoint(cell.right() + 1 - kMoreWidth, cell.bottom() + 1 - kMoreHeight),
                                        CCalendarPictures::instance().more);
            return false;
        }
        // The hit rectangle spans from x to one pixel before the cell's right edge, intersected
        // with the cell. Lines near the bottom are therefore never taller than the cell.
        lines.append(Line{kind, id, QRect(QPoint(x, y), QPoint(cell.right() - 1, y + lineHeight - 1)) & cell});
        return true;
    };
    // Date items come first. An early return here also drops every appointment and task that would
    // have followed.
    for (const CDateItem &item : day.dateItems) {
        if (!place(Kind::DateItem, item.m_contactOid))
            return lines;
        if (ctx.draw)
            paintDateItem(ctx, item.yearsText(date.year()), item.m_kind == CDateItem::kBirthday, lines.last().rect);
        y += lineHeight;
    }
    auto appointments = [&](const QList<CApptRecord> &list, Kind kind) {
        for (const CApptRecord &record : list) {
            if (!place(kind, record.m_oid))
                return false;
            if (ctx.draw)
                paintAppointment(ctx, record, date, lines.last().rect);
            y += lineHeight;
        }
        return true;
    };
    // The || operator short-circuits: when the reaching-in appointments already fill the cell, the
    // day's own appointments are never tried.
    if (!appointments(day.reachingIn, Kind::ReachingIn) || !appointments(day.appointments, Kind::Appointment))
        return lines;
    for (const CTaskItem &task : day.tasks) {
        if (!place(Kind::Task, task.oid))
            return lines;
        if (ctx.draw) {
            // A completed task is grey with a check mark; an open one uses kText with an empty
            // box. The line is not hit-tested by content, only by its rectangle.
            ctx.canvas.setTextColour(task.isCompleted() ? CApptLine::kGrey : kText);
            clippedText(ctx.canvas, x, y, cell.right(),
                        (task.isCompleted() ? QStringLiteral("\u2713 ") : QStringLiteral("\u25A1 ")) + task.subject);
        }
        y += lineHeight;
    }
    return lines;
}

// For an all-day appointment there is no time. A span shows its start time on the first day,
// nothing on middle days and its end time on the last day. Any other position shows the start
// time.
QString CWeekCellLines::timeText(const CApptRecord &record, QDate date, bool hours24)
{
    if (record.m_allDay)
        return QString();
    switch (record.spanPosition(date)) {
    case CApptRecord::kSpanFirstDay: return record.startTimeText(hours24);
    case CApptRecord::kSpanMiddleDay: return QString();
    case CApptRecord::kSpanLastDay: return record.endTimeText(hours24);
    default: return record.startTimeText(hours24);
    }
}

void CWeekCellLines::paintAppointment(const CDatesContext &ctx, const CApptRecord &record, QDate date, const QRect &line)
{
    const QPoint at = line.topLeft();
    const int right = line.right() + 1;
    const CViewSettings &o = ctx.options;
    ICanvas &canvas = ctx.canvas;
    // An appointment is greyed only when GRAYOUTPREVIOUS is on and it ended before the context's
    // current time.
    const bool greyed = o.grayOutPrevious && record.end() < ctx.now;
    const int position = record.spanPosition(date);
    int x = at.x();
    const int textHeight = canvas.textExtent(QStringLiteral("X")).height();
    // This centres the 8-pixel-high pictures on the text line. For example, a text height of 14
    // gives an offset of 3.
    const int pictureY = at.y() + std::max(0, (textHeight - 8) / 2);
    const CDatesPictures &pictures = CDatesPictures::instance();
    if (record.m_allDay) {
        // The all-day picture is drawn only if 10 pixels remain, but x always advances 16, so the
        // subject starts at the same place either way.
        if (x + 10 <= right)
            canvas.drawPicture(QPoint(x, pictureY - 1), pictures.allDay, pictures.allDay.rect(), true,
                               CDatesPictures::kTransparent);
        x += 16;
    } else {
        const QString time = timeText(record, date, o.hour24);
        if (!time.isEmpty()) {
            // The time is grey when the appointment is greyed or status colours are off; otherwise
            // it takes the busy status colour.
            canvas.setTextColour(greyed || !o.statusColors ? CApptLine::kGrey : CApptLine::statusColour(record.m_busyStatus));
            x += clippedText(canvas, x, at.y(), right, time);
        }
        // The span picture is skipped when it does not fit before the right edge. Middle days then
        // advance x by 26, and first or last days by 14.
        if (position != CApptRecord::kNoSpan && x + 1 + CDatesPictures::kSpanWidth <= right) {
            const bool middle = position == CApptRecord::kSpanMiddleDay;
            const int column = CDatesPictures::spanColumn(record.m_busyStatus, o.statusColors, middle);
            canvas.drawPicture(QPoint(x + 1, pictureY), pictures.spanStrip,
                               QRect(column, 0, CDatesPictures::kSpanWidth, CDatesPictures::kSpanHeight), true,
                               CDatesPictures::kTransparent);
            x += middle ? 26 : 14;
        }
    }
    KColor subject = kText;
    KColor category = 0;
    // Category colouring uses only the first category. A category colour of white (0x00FFFFFF) is
    // ignored, so the subject stays kText.
    if (greyed)
        subject = CApptLine::kGreyedSubject;
    else if (o.colorCtgy && !record.m_categories.isEmpty() && ctx.source.categoryColour(record.m_categories.first(), &category)
             && category != 0x00FFFFFF)
        subject = category;
    canvas.setTextColour(subject);
    // Plain timed appointments separate the time from the subject with " - ". Spans and all-day
    // ones get a single space after their picture.
    const bool plain = position == CApptRecord::kNoSpan && !record.m_allDay;
    clippedText(canvas, x, at.y(), right, (plain ? QStringLiteral(" - ") : QStringLiteral(" ")) + record.m_subject);
}

void CWeekCellLines::paintDateItem(const CDatesContext &ctx, const QString &text, bool birthday, const QRect &line)
{
    const QPoint at = line.topLeft();
    const CDatesPictures &pictures = CDatesPictures::instance();
    const QImage &picture = birthday ? pictures.birthday : pictures.anniversary;
    // The birthday or anniversary picture sits at the line's top-left, and its text starts 12
    // pixels to the right.
    ctx.canvas.drawPicture(at, picture, picture.rect(), true, CDatesPictures::kTransparent);
    ctx.canvas.setTextColour(kRgb(0, 0, 0));
    clippedText(ctx.canvas, at.x() + 12, at.y(), line.right() + 1, text);
}
