// CMonthPainter: the month picture, cell by cell in the layout's order.
#include "views/month/monthpainter.h"

#include "views/dates/datespictures.h"
#include "views/dates/datessource.h"
#include "views/month/calendarpictures.h"
#include "views/month/daycontent.h"
#include "views/month/timebar.h"
#include "views/titlebarpainter.h"
#include "views/viewfonts.h"
#include "views/week/weekcelllines.h"

#include <QLocale>

// Height is fixed at 11 pixels whatever the font height setting; bold picks weight 700, otherwise
// 400.
FontSpec CMonthPainter::gridFont(bool clearType, bool bold)
{
    FontSpec f;
    f.height = 11;
    f.weight = bold ? 700 : 400;
    f.quality = clearType ? FontQuality::ClearType : FontQuality::Antialiased;
    return f;
}

// Leaves the grid font selected on the canvas as a side effect.
int CMonthPainter::headerHeight(ICanvas &canvas, bool clearType)
{
    canvas.selectFont(gridFont(clearType));
    return canvas.textExtent(QStringLiteral("Mon")).height();
}

// The order matches the column numbering of CMonthLayout::startColumn for the same mondayStart.
QStringList CMonthPainter::dayNames(bool mondayStart)
{
    return mondayStart ? QStringList{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}
                       : QStringList{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
}

QString CMonthPainter::title(QDate month)
{
    // The C locale gives English month names whatever the system language.
    return QStringLiteral("%1 %2").arg(QLocale::c().standaloneMonthName(month.month(), QLocale::LongFormat)).arg(month.year());
}

void CMonthPainter::paint()
{
    // The whole canvas is cleared first. Title and grid come before the cells so each cell's fill
    // sits over the grid background.
    const QSize size = m_ctx.canvas.size();
    m_ctx.canvas.fillRect(QRect(QPoint(0, 0), size), kWhite);
    paintTitle();
    paintGrid();
    for (const CMonthLayout::Cell &cell : m_layout.cells())
        paintCell(cell);
}

void CMonthPainter::paintTitle()
{
    ICanvas &c = m_ctx.canvas;
    FontSpec f = gridFont(m_ctx.options.clearType, true);
    c.selectFont(f);
    c.setTextBackground(false);
    c.setTextColour(CTitleBarPainter::kOutline);
    const QString text = title(m_layout.firstOfMonth());
    // Centred on the client width, not the grid, at a fixed y of 5.
    c.drawText(QPoint(m_ctx.clientWidth / 2 - c.textExtent(text).width() / 2, 5), text);
}

void CMonthPainter::paintGrid()
{
    ICanvas &c = m_ctx.canvas;
    const CMonthLayout::ScreenClass &s = m_layout.screen();
    const int r0 = m_layout.rowTop0();
    const int cw = m_layout.columnWidth();
    // The header band runs from just inside the frame down to the first row line.
    c.fillRect(QRect(QPoint(s.left + 1, s.top + 1), QPoint(s.right - 1, r0)), m_ctx.options.titlePrimary);
    for (int column : m_layout.weekendColumns()) {
        const int left = m_layout.columnLeft(column);
        // The last column reaches to the frame, covering the spare pixels left by the integer
        // column width.
        const int right = column == 6 ? s.right - 1 : left + cw - 1;
        c.fillRect(QRect(QPoint(left + 1, r0 + 1), QPoint(right, s.bottom - 1)), m_ctx.options.weekendColour);
    }
    // Frame and lines come after the fills so the fills cannot cover them.
    c.frameRect(m_layout.grid(), kGrid);
    for (int k = 1; k < CMonthLayout::kColumns; ++k)
        c.drawLine(QPoint(s.left + k * cw, s.top), QPoint(s.left + k * cw, s.bottom), kGrid);
    // Starting at k = 0 draws the line under the header band; the grid's bottom edge comes from
    // the frame.
    for (int k = 0; k < CMonthLayout::kRows; ++k)
        c.drawLine(QPoint(s.left, r0 + k * m_layout.rowHeight()), QPoint(s.right, r0 + k * m_layout.rowHeight()), kGrid);
    c.selectFont(gridFont(m_ctx.options.clearType));
    c.setTextColour(kWhite);
    const QStringList names = dayNames(m_ctx.options.mondayStart);
    for (int k = 0; k < CMonthLayout::kColumns; ++k)
        c.drawText(QPoint(m_layout.columnLeft(k) + (names.at(k) == QLatin1String("Fri") ? 7 : 4), s.top + 2), names.at(k));
}

void CMonthPainter::paintCell(const CMonthLayout::Cell &cell)
{
    ICanvas &c = m_ctx.canvas;
    const QDate today = m_ctx.now.date();
    // A date from a neighbouring month is never marked as today, even if it matches.
    const bool isToday = !cell.otherMonth && cell.date == today;
    // The inner rectangle starts one pixel inside the left and top grid lines and stops just
    // before the next column's and row's lines.
    const QRect inner(cell.rect.left() + 1, cell.rect.top() + 1, cell.rect.width() - 1, cell.rect.height() - 1);
    if (cell.otherMonth)
        c.fillRect(inner, kOtherMonth);
    else if (isToday) {
        c.fillRect(inner, m_ctx.options.backHighlight);
        c.frameRect(inner, kTodayFrame);
    }
    // Only the lower half of a split cell needs a dividing line; the upper half's top is already a
    // row line.
    if (cell.split && cell.rect.top() != m_layout.rowTop(CMonthLayout::kRows - 1))
        c.drawLine(QPoint(cell.rect.left() + 1, cell.rect.top()), QPoint(cell.rect.right() + 1, cell.rect.top()), kGrid);
    const CDayContent day = CDayContent::collect(m_ctx.options, m_ctx.source, cell.date, today);
    const int numberHeight = paintDayNumber(cell);
    paintMarkers(cell, day);
    const CViewSettings &o = m_ctx.options;
    // Same top as paintDayNumber uses, so the following content starts under the drawn number.
    const int numberTop = cell.rect.top() + ((o.calMDayArrow && o.calBars) ? 2 : 3);
    // On large screens with vgaCalText the week-style lines replace the bar and pictures; the
    // number and markers are already drawn.
    if (m_layout.screen().large && o.vgaCalText) {
        CWeekCellLines::run(m_ctx, day, cell.date, inner, cell.rect.left() + 4, numberTop + numberHeight + 1, m_ctx.fonts.normal());
        return;
    }
    const bool small = m_layout.smallRows() || cell.split;
    int top = numberTop + numberHeight + 2;
    // paintBar returns the cell top when no bar is drawn, so the max keeps the position under the
    // number in that case.
    if (o.calBars)
        top = std::max(top, paintBar(cell, day, numberHeight) + 2);
    // In small cells with bars on, the pictures are left out entirely.
    if (!small || !o.calBars)
        paintPictures(cell, day, top);
}

int CMonthPainter::paintDayNumber(const CMonthLayout::Cell &cell)
{
    ICanvas &c = m_ctx.canvas;
    const CViewSettings &o = m_ctx.options;
    // Bold applies only to days of the shown month, and only when boldMonth is set.
    c.selectFont(gridFont(o.clearType, o.boldMonth && !cell.otherMonth));
    c.setTextColour(cell.otherMonth ? kGrid : kRgb(0, 0, 0));
    const QString text = QString::number(cell.date.day());
    const int y = cell.rect.top() + ((o.calMDayArrow && o.calBars) ? 2 : 3);
    c.drawText(QPoint(cell.rect.left() + 3, y), text);
    // Measured in the font just selected, so the caller can place content under the number.
    return c.textExtent(text).height();
}

void CMonthPainter::paintMarkers(const CMonthLayout::Cell &cell, const CDayContent &day)
{
    const CCalendarPictures &p = CCalendarPictures::instance();
    const int x = cell.rect.left();
    const int y = cell.rect.top();
    const int cw = m_layout.columnWidth();
    // Both markers are placed from the cell's right edge: the task marker 17 pixels in, the
    // appointment marker 9.
    if (day.hasOpenTask())
        CCalendarPictures::draw(m_ctx.canvas, QPoint(x + cw - 17, y + 4), p.taskMarker);
    if (day.hasAppointment())
        CCalendarPictures::draw(m_ctx.canvas, QPoint(x + cw - 9, y + 3), p.apptMarker);
}

// The strip sits under the day number; it is left out where the cell (a split half, a short
// row) has no room for it.
int CMonthPainter::paintBar(const CMonthLayout::Cell &cell, const CDayContent &day, int numberHeight)
{
    const CViewSettings &o = m_ctx.options;
    const bool small = m_layout.smallRows() || cell.split;
    // Small cells put the strip right under the number; others use a fixed offset of 19, or 22
    // without arrows.
    const int top = cell.rect.top() + (small ? numberHeight + 1 : (o.calMDayArrow ? 19 : 22));
    const int height = (o.calMDayArrow && small) ? 6 : 8;
    const QRect strip(QPoint(cell.rect.left() + 3, top), QPoint(cell.rect.left() + m_layout.columnWidth() - 3, top + height));
    // A strip that would touch or pass the cell bottom is skipped. Example: a split half 12 pixels
    // high with a 13-pixel number.
    if (strip.bottom() >= cell.rect.bottom())
        return cell.rect.top();
    // Items reaching in from earlier days are drawn first, so the day's own appointments paint
    // over them where they overlap.
    QList<CApptRecord> records = day.reachingIn;
    records += day.appointments;
    CTimeBar::Style style;
    style.arrows = o.calMDayArrow;
    style.noCategory = o.titleSecond;
    const CTimeBar bar(o.barStartTime, o.barEndTime);
    return bar.paint(m_ctx.canvas, strip, false, records, cell.date, style) ? strip.bottom() + 1 : cell.rect.top();
}

// Birthday, anniversary, then one category picture per appointment (reaching in first), in rows
// of the screen class's count; rows that would pass the cell's bottom are left out.
void CMonthPainter::paintPictures(const CMonthLayout::Cell &cell, const CDayContent &day, int top)
{
    const CViewSettings &o = m_ctx.options;
    // With showCat off, not even birthday and anniversary pictures are drawn.
    if (!o.showCat)
        return;
    QList<std::pair<QImage, int>> pictures; // picture and its advance
    const CDatesPictures &dates = CDatesPictures::instance();
    if (day.hasBirthday())
        pictures.append({dates.birthday, 10});
    if (day.hasAnniversary())
        pictures.append({dates.anniversary, 10});
    // Each record adds at most its first category picture; records without one add nothing.
    for (const QList<CApptRecord> *list : {&day.reachingIn, &day.appointments}) {
        for (const CApptRecord &record : *list) {
            const QList<QImage> icons = m_ctx.source.categoryPictures(record);
            if (!icons.isEmpty())
                pictures.append({icons.first(), 10});
        }
    }
    const bool small = m_layout.smallRows() || cell.split;
    // Example: perRow 3 with bars on allows 2 rows, so the 7th picture (row 2) ends the loop.
    const int maxRows = small ? 1 : (o.calBars ? 2 : 3);
    const int rowStep = (o.calMDayArrow && o.calBars) ? 9 : 10;
    const int perRow = m_layout.screen().picturesPerRow;
    for (int i = 0; i < pictures.size(); ++i) {
        const int row = i / perRow;
        const int y = top + row * rowStep;
        // A break rather than continue, since every later picture lies in the same row or a lower
        // one.
        if (row >= maxRows || y + 8 > cell.rect.bottom())
            break;
        const QImage &picture = pictures.at(i).first;
        // Only the top-left 10×9 pixels of each picture are copied.
        const QRect source(0, 0, std::min(picture.width(), 10), std::min(picture.height(), 9));
        m_ctx.canvas.drawPicture(QPoint(cell.rect.left() + 3 + (i % perRow) * 10, y), picture, source, true,
                                 CDatesPictures::kTransparent);
    }
}
