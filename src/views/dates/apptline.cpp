// CApptLine: layout and painting of one appointment line.
#include "views/dates/apptline.h"

#include "pimdata/apptrecord.h"
#include "views/dates/datespictures.h"
#include "views/dates/datessource.h"
#include "views/dates/textfit.h"
#include "views/viewfonts.h"

namespace {
// The width is right minus left, so `right` and `bottom` are exclusive. For example, (2, 10, 238,
// 30) gives a 236 × 20 rectangle.
QRect fromEdges(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

void blit(ICanvas &canvas, QPoint at, const QImage &image)
{
    canvas.drawPicture(at, image, image.rect(), true, CDatesPictures::kTransparent);
}

// One laid-out line, kept from layout until painting. `font` points into the context's fonts.
struct TextLine
{
    QString text;
    int y = 0;
    const FontSpec *font = nullptr;
    KColor colour = 0;
};
} // namespace

// Statuses 0, 1 and 3 have their own colours. Status 2 and any other value share the last one.
KColor CApptLine::statusColour(int busyStatus)
{
    switch (busyStatus) {
    case 0: return 0x00008000;
    case 1: return 0x00000080;
    case 3: return 0x00800000;
    case 2:
    default: return 0x00FF0000;
    }
}

// The band reaches 2 px above and below the line and is inset 2 px from each side.
void CApptLine::paintHighlight(const CDatesContext &ctx, int y, int height)
{
    const QRect r = fromEdges(2, y - 2, ctx.clientWidth - 2, y + height + 2);
    ctx.canvas.fillRect(r, ctx.options.backHighlight);
    ctx.canvas.frameRect(r, kWhite);
}

// Pictures are queued in this order: reminder, recurring, private, link, note, then categories.
// Each advances 10 px, except the link at 13 px. `category` marks the category pictures, which are
// the only ones that may move to a line of their own.
QList<CApptLine::Picture> CApptLine::itemPictures(const CDatesContext &ctx, const CApptRecord &r)
{
    const CDatesPictures &p = CDatesPictures::instance();
    QList<Picture> out;
    if (r.m_reminderSet)
        out.append({p.reminder, 10, false});
    if (r.m_recurring)
        out.append({p.recurring, 10, false});
    if (r.m_private)
        out.append({p.privateItem, 10, false});
    if (ctx.source.hasLinks(r.m_oid))
        out.append({p.link, 13, false});
    if (ctx.options.showNote && (r.m_hasNote || !r.m_note.isEmpty()))
        out.append({p.note, 10, false});
    if (ctx.options.showCat) {
        for (const QImage &picture : ctx.source.categoryPictures(r))
            out.append({picture, 10, true});
    }
    return out;
}

void CApptLine::placePictures(const CDatesContext &ctx, QList<Picture> *waiting, int x, int y,
                              QList<Placed> *placed)
{
    // A picture is placed only when it ends clear of the right edge (the scroll bar is next).
    const int limit = ctx.clientWidth - 5;
    // Placing stops at the first picture that does not fit, so later pictures never jump ahead.
    // Those left in `waiting` try again at the caller's next position. For example, with limit 235
    // and x 220, a 10 px picture fits (230), and the next one at 230 does not (240).
    while (!waiting->isEmpty() && x + waiting->first().image.width() <= limit) {
        const Picture picture = waiting->takeFirst();
        placed->append({picture.image, QPoint(x, y + 3)});
        x += picture.advance;
    }
}

// Greying wins over category colour. A first category whose colour cannot be found gives black.
KColor CApptLine::subjectColour(const CDatesContext &ctx, const CApptRecord &r, bool greyed)
{
    if (greyed)
        return kGreyedSubject;
    if (ctx.options.colorCtgy && !r.m_categories.isEmpty()) {
        KColor colour = kBlack;
        return ctx.source.categoryColour(r.m_categories.first(), &colour) ? colour : kBlack;
    }
    return kBlack;
}

int CApptLine::spanPosition(const CApptRecord &r, QDate day)
{
    const QTime at = r.m_start.time();
    const int lastMinute = at.hour() * 60 + at.minute() + r.m_duration;
    // All-day items, and items ending before 23:00 on their start day, never span. For example,
    // 21:00 plus 90 minutes ends at minute 1350, which is below 1380. A start of 21:30 ends at
    // 1380, so the record decides.
    if (r.m_allDay || (r.m_duration >= 0 && lastMinute < 23 * 60))
        return CApptRecord::kNoSpan; // an hour to spare for a clock change
    return r.spanPosition(day);
}

void CApptLine::paintTimeColumn(const CDatesContext &ctx, const CApptRecord &r, const QDateTime &end,
                                QDate day, int y, bool greyed)
{
    ICanvas &c = ctx.canvas;
    const CViewSettings &o = ctx.options;
    const CDatesPictures &p = CDatesPictures::instance();
    c.selectFont(ctx.fonts.list());
    // The time is grey when status colours are off or the item is past, and otherwise takes its
    // busy status's colour.
    c.setTextColour((!o.statusColors || greyed) ? kGrey : statusColour(r.m_busyStatus));
    int x = kX;
    if (r.m_allDay) {
        blit(c, QPoint(x, y + 1), p.allDay);
        if (o.apptStartEnd)
            c.drawText(QPoint(x + 12, y), QStringLiteral("All Day"));
        return;
    }
    const int position = spanPosition(r, day);
    const QString startText = r.startTimeText(o.hour24);
    const QString endText = CApptRecord::timeText(end.time().hour(), end.time().minute(), o.hour24);
    if (position == CApptRecord::kNoSpan) {
        c.drawText(QPoint(x, y), o.apptStartEnd ? startText + QLatin1Char('-') + endText : startText);
        return;
    }
    // On the first day the start time comes before the span arrow, and the arrow moves right past
    // it.
    if (position == CApptRecord::kSpanFirstDay && o.apptStartEnd) {
        c.drawText(QPoint(x, y), startText);
        x += c.textExtent(startText).width() + 4;
    }
    // Without the start and end times, first and last days are moved 8 px. Middle days stay put.
    if (!o.apptStartEnd && position != CApptRecord::kSpanMiddleDay)
        x += 8;
    const int column = CDatesPictures::spanColumn(r.m_busyStatus, o.statusColors,
                                                  position == CApptRecord::kSpanMiddleDay);
    const int spanX = x + 12;
    c.drawPicture(QPoint(spanX, y + 3), p.spanStrip,
                  QRect(column, 0, CDatesPictures::kSpanWidth, CDatesPictures::kSpanHeight), true,
                  CDatesPictures::kTransparent);
    // The end time follows the arrow that reaches in, clear of it.
    if (position == CApptRecord::kSpanLastDay && o.apptStartEnd)
        c.drawText(QPoint(spanX + CDatesPictures::kSpanWidth + 3, y), endText);
}

// The same pass measures and paints. With `ctx.draw` off it returns only the height, skipping the
// end-time conversion and the greying.
int CApptLine::run(const CDatesContext &ctx, const CApptRecord &r, QDate day, int y, bool highlighted)
{
    ICanvas &c = ctx.canvas;
    const CViewSettings &o = ctx.options;
    const int textX = ctx.fonts.timeColumnWidth();
    const int rowHeight = ctx.fonts.boldRowHeight();
    // Wrapped lines are one row height plus 2 px apart.
    const int step = rowHeight + 2;
    // Only painting needs the end time (a local-time conversion, the dearest step here), and
    // it is worked out once.
    const QDateTime end = ctx.draw ? r.end() : QDateTime();
    const bool greyed = ctx.draw && o.grayOutPrevious && end < ctx.now;

    QList<TextLine> lines;
    QList<Placed> placed;
    QList<Picture> waiting = itemPictures(ctx, r);
    const KColor subject = subjectColour(ctx, r, greyed);
    int lineY = y;

    c.selectFont(ctx.fonts.bold());
    // One-line mode shows only the subject, cut to width. Its pictures follow only when nothing
    // was cut, and location and note are left out.
    if (o.apptOneLine) {
        bool cut = false;
        const QString text = CTextFit::cutToWidth(c, r.m_subject, ctx.clientWidth - textX - 4, &cut);
        lines.append({text, lineY, &ctx.fonts.bold(), subject});
        if (!cut)
            placePictures(ctx, &waiting, textX + c.textExtent(text).width() + 4, lineY, &placed);
    } else {
        // Subject, then location and note, each wrapped from the time column; pictures that
        // did not fit after one part try again after the next.
        struct Part
        {
            QString text;
            const FontSpec *font;
            KColor colour;
        };
        QList<Part> parts{{r.m_subject, &ctx.fonts.bold(), subject}};
        if (!r.m_location.isEmpty())
            parts.append({r.m_location, &ctx.fonts.list(), kGrey});
        if (o.noteText && !r.m_note.isEmpty())
            parts.append({r.m_note, &ctx.fonts.list(), kNoteColour});
        bool first = true;
        for (const Part &part : parts) {
            c.selectFont(*part.font);
            QStringList wrapped = CTextFit::wrap(c, part.text, textX);
            // An empty part still takes one line, so its pictures have somewhere to go, for
            // example with an empty subject.
            if (wrapped.isEmpty())
                wrapped << QString();
            for (const QString &text : wrapped) {
                // Every line except the very first moves down one step, so the first line sits at
                // `y`.
                if (!first)
                    lineY += step;
                first = false;
                lines.append({text, lineY, part.font, part.colour});
            }
            placePictures(ctx, &waiting, textX + c.textExtent(wrapped.last()).width() + 4, lineY, &placed);
        }
        // After the last part, category pictures that did not fit get one more line starting at
        // the text column. The other pictures left over are dropped and not shown.
        bool categoriesLeft = false;
        for (const Picture &picture : waiting)
            categoriesLeft = categoriesLeft || picture.category;
        if (o.showCat && categoriesLeft) {
            waiting.removeIf([](const Picture &picture) { return !picture.category; });
            lineY += step;
            placePictures(ctx, &waiting, textX, lineY, &placed);
        }
    }
    // Height runs from `y` to the last line's top plus one row. For example, three lines with
    // rowHeight 14 give 32 + 14 = 46.
    const int height = lineY - y + rowHeight;
    if (!ctx.draw)
        return height;

    // In one-line mode the band covers a single row.
    if (highlighted && o.doBackHighlight)
        paintHighlight(ctx, y, o.apptOneLine ? rowHeight : height);
    c.setTextBackground(false);
    paintTimeColumn(ctx, r, end, day, y, greyed);
    for (const TextLine &line : lines) {
        c.selectFont(*line.font);
        c.setTextColour(line.colour);
        c.drawText(QPoint(textX, line.y), line.text);
    }
    // Pictures are drawn last, over the text.
    for (const Placed &picture : placed)
        blit(c, picture.at, picture.image);
    return height;
}
