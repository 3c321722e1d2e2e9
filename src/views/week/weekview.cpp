// CWeekView: cells, header bands, lines, taps and drops.
#include "views/week/weekview.h"

#include "platform/clock.h"
#include "views/dates/dateshost.h"
#include "views/dates/weeknumber.h"
#include "views/month/calendarstate.h"
#include "views/month/daycontent.h"
#include "views/month/timebar.h"
#include "views/titlebarpainter.h"
#include "views/viewfonts.h"
#include "views/week/apptmover.h"

#include <QLocale>

CWeekView::CWeekView(const CDatesEnv &env, ICalendarState &calendar, IApptMover &mover)
    : m_env(env), m_calendar(calendar), m_mover(mover), m_commands(env)
{
}

// Today comes from the environment's clock, not the system date directly.
QDate CWeekView::today() const
{
    return m_env.clock->now().date();
}

QDate CWeekView::weekDate() const
{
    const QDate d = m_env.state->weekDate();
    return d.isValid() ? d : today();
}

// The picture is exactly the client height, so this view never scrolls.
int CWeekView::pictureHeight(int)
{
    return m_client.height();
}

CWeekLayout CWeekView::layout(QSize client) const
{
    // The client is laid out from the origin, so paint, hit tests and drops all share client
    // coordinates.
    return CWeekLayout(QRect(QPoint(0, 0), client), weekDate(), m_env.options->fiveDayWeek, m_calendar.horzWeek());
}

// Format 0 is zero-padded day/month, 2 is month-day, and 3 is day.month. Any other value gives
// month/day without padding; for example, the fifth of month 3 prints "3/5".
QString CWeekView::shortDate(QDate date, int dateFormat)
{
    const int d = date.day();
    const int m = date.month();
    switch (dateFormat) {
    case 0: return QString::asprintf("%02d/%02d", d, m);
    case 2: return QString::asprintf("%02d-%02d", m, d);
    case 3: return QString::asprintf("%02d.%02d", d, m);
    default: return QString::asprintf("%d/%d", m, d);
    }
}

QString CWeekView::dayName(const CWeekLayout::Cell &cell) const
{
    const CViewSettings &o = *m_env.options;
    // DAYBARWEEK shortens the day name to leave room for the mini bar. The ISO week number is
    // appended only to the top cell and to Mondays.
    QString name = QLocale::c().dayName(cell.date.dayOfWeek(), o.dayBarWeek ? QLocale::ShortFormat : QLocale::LongFormat);
    if (o.isoWeek && (cell.index == 0 || cell.date.dayOfWeek() == Qt::Monday))
        name += QStringLiteral("(W%1)").arg(CWeekNumber::number(cell.date));
    return name;
}

FontSpec CWeekView::lineFont(const CWeekLayout::Cell &cell) const
{
    // The top cell's lines use the list font; the smaller day cells use the normal font.
    return cell.index == 0 ? m_env.fonts->list() : m_env.fonts->normal();
}

void CWeekView::paint(ICanvas &canvas, int clientWidth)
{
    // The size is stored because hit tests and drops rebuild the layout from it, not from a
    // canvas.
    m_client = QSize(clientWidth, canvas.size().height());
    canvas.fillRect(QRect(QPoint(0, 0), canvas.size()), kRgb(255, 255, 255));
    const CWeekLayout cells = layout(m_client);
    for (const CWeekLayout::Cell &cell : cells.cells())
        runCell(canvas, cell, true);
}

// Paint calls this with draw set, and hitTest calls it on the measuring canvas without it. Both
// therefore lay out the same lines and rectangles.
QList<CWeekCellLines::Line> CWeekView::runCell(ICanvas &canvas, const CWeekLayout::Cell &cell, bool draw) const
{
    const CViewSettings &o = *m_env.options;
    const bool isToday = cell.date == today();
    if (draw) {
        const bool weekend = cell.date.dayOfWeek() >= Qt::Saturday;
        // Today or weekend cells are filled only with BACKWEEKCOLOR on, but the frame is always
        // drawn, in the today colour for the current day.
        if (o.backWeekColor && (isToday || weekend))
            canvas.fillRect(cell.rect, isToday ? o.backHighlight : o.weekendColour);
        canvas.frameRect(cell.rect, isToday ? kTodayFrame : kFrame);
    }
    // The header must be measured even when not drawing, so that lines start at the same y in both
    // passes.
    const int bandBottom = paintHeader(canvas, cell, draw);
    const CDatesContext ctx{canvas, m_client.width(), o, *m_env.fonts, *m_env.source, m_env.clock->now(), draw,
                            m_env.taskLine};
    const CDayContent day = CDayContent::collect(o, *m_env.source, cell.date, today());
    const QRect inner = cell.rect.adjusted(1, 1, -1, -1);
    // Lines are confined to the cell inset by its 1-pixel frame and start 4 pixels from its left
    // edge, one pixel below the band.
    return CWeekCellLines::run(ctx, day, cell.date, inner, cell.rect.left() + 4, bandBottom + 1, lineFont(cell));
}

// The band under the cell's top edge: day name at the left, the short date at the right, and
// with DAYBARWEEK the mini time bar after it. Returns the band's bottom.
int CWeekView::paintHeader(ICanvas &canvas, const CWeekLayout::Cell &cell, bool draw) const
{
    const CViewSettings &o = *m_env.options;
    const QString date = shortDate(cell.date, o.dateFormat);
    canvas.selectFont(m_env.fonts->bold());
    // The band height comes from the bold short date plus 4 pixels of margin.
    const int bandHeight = canvas.textExtent(date).height() + 4;
    const QRect band(cell.rect.left(), cell.rect.top(), cell.rect.width(), bandHeight);
    if (!draw)
        return band.bottom();
    CTitleBarPainter::Style style{o.titlePrimary, o.titleSecond, o.thinBar, o.gradient, o.horzGradient};
    CTitleBarPainter(style, *m_env.fonts)
        .drawFullBackground(canvas, band.left(), band.top(), band.right() + 1, band.bottom() + 1, o.titlePrimary, o.titleSecond);
    canvas.setTextBackground(false);
    canvas.setTextColour(kRgb(255, 255, 255));
    canvas.selectFont(m_env.fonts->normal());
    canvas.drawText(QPoint(band.left() + 4, band.top() + 1), dayName(cell));
    const int right = band.right() + 1;
    if (!o.dayBarWeek) {
        canvas.selectFont(m_env.fonts->bold());
        canvas.drawText(QPoint(right - 4 - canvas.textExtent(date).width(), band.top() + 1), date);
        return band.bottom();
    }
    // With the mini bar, the date uses a 9-pixel bold font and ends 27 pixels from the right. That
    // leaves the 25-pixel bar plus a pixel on each side.
    FontSpec small = m_env.fonts->bold();
    small.height = 9;
    canvas.selectFont(small);
    canvas.drawText(QPoint(right - 27 - canvas.textExtent(date).width(), band.top() + 2), date);
    // The bar's height is the band minus 6 pixels, but never less than 3.
    paintMiniBar(canvas, QRect(right - 26, band.top() + 3, 25, std::max(3, bandHeight - 6)), cell.date);
    return band.bottom();
}

void CWeekView::paintMiniBar(ICanvas &canvas, const QRect &bar, QDate date) const
{
    const CViewSettings &o = *m_env.options;
    canvas.fillRect(bar, kRgb(255, 255, 255));
    canvas.frameRect(bar, CTimeBar::Style().frame);
    // The mini bar is drawn horizontally from the same filtered content as the cell lines,
    // reaching-in appointments first.
    const CDayContent day = CDayContent::collect(o, *m_env.source, date, today());
    QList<CApptRecord> records = day.reachingIn;
    records += day.appointments;
    CTimeBar::Style style;
    style.noCategory = o.titleSecond;
    CTimeBar(o.barStartTime, o.barEndTime).paint(canvas, bar, false, records, date, style);
}

std::optional<CWeekView::Hit> CWeekView::hitTest(QPoint point) const
{
    const CWeekLayout cells = layout(m_client);
    const std::optional<CWeekLayout::Cell> cell = cells.cellAt(point);
    // Without a measuring canvas no line can be laid out, so nothing is hit.
    if (!cell || !m_env.measure)
        return std::nullopt;
    for (const CWeekCellLines::Line &line : runCell(*m_env.measure, *cell, false)) {
        if (line.rect.contains(point))
            return Hit{*cell, line};
    }
    return std::nullopt;
}

void CWeekView::tap(QPoint point)
{
    m_pressed = false;
    const std::optional<Hit> hit = hitTest(point);
    if (!hit)
        return;
    using K = CWeekCellLines::Kind;
    // Reaching-in and plain appointments both map to the appointment kind. Only m_reachingIn keeps
    // them apart for dropping.
    const int kind = hit->line.kind == K::DateItem ? SelectedKind::ContactDate
                     : hit->line.kind == K::Task   ? SelectedKind::Task
                                                   : SelectedKind::Appointment;
    // The top cell counts as full width. Other cells are left or right by whether their left edge
    // lies before half the client width.
    const int column = hit->cell.index == 0                         ? ICalendarState::FullWidth
                       : hit->cell.rect.left() < m_client.width() / 2 ? ICalendarState::LeftHalf
                                                                     : ICalendarState::RightHalf;
    // This press state arms stylusUp. A tap that misses every line leaves the state disarmed
    // because m_pressed was cleared first.
    m_reachingIn = hit->line.kind == K::ReachingIn;
    m_kind = kind;
    m_selected = hit->line.id;
    m_pressDate = hit->cell.date;
    m_pressed = true;
    m_env.state->setDayDate(hit->cell.date);
    // The line's top y travels with the selection along with the column, so the calendar state
    // knows where the selected line sits.
    m_calendar.selectWeekLine(CDatesSelection{hit->line.id, kind, hit->line.rect.top()}, column);
}

void CWeekView::doubleTap(QPoint point)
{
    // Running tap updates the selection, and the drag is then disarmed so the lift does not move
    // anything. An item opens only if this point hits a line, since m_selected can still hold an
    // earlier tap's item.
    tap(point);
    m_pressed = false;
    if (m_selected != kNoObject && hitTest(point))
        m_env.host->viewItem(m_kind, m_selected);
}

// A drop on another day's cell moves an appointment that starts on the day it was picked up.
void CWeekView::stylusUp(QPoint point)
{
    // Only a press that hit a line is followed. The flag is cleared first, so one press yields at
    // most one move.
    if (!m_pressed)
        return;
    m_pressed = false;
    // Only the day's own appointments are moved: date items, tasks and reaching-in lines are left
    // alone.
    if (m_kind != SelectedKind::Appointment || m_reachingIn || m_selected == kNoObject)
        return;
    const std::optional<CWeekLayout::Cell> cell = layout(m_client).cellAt(point);
    // A lift outside every cell or on the day of the press does nothing.
    if (!cell || cell->date == m_pressDate)
        return;
    // The pressed day is passed so the mover knows which occurrence of a recurring appointment was
    // dragged.
    m_mover.moveAppointment(m_selected, m_pressDate, cell->date);
}
