// CMonthView: the month buffer and the tap into the Day view.
#include "views/month/monthview.h"

#include "platform/clock.h"
#include "platform/qt/paintercanvas.h"
#include "views/dates/dateshost.h"
#include "views/month/calendarstate.h"
#include "views/month/monthpainter.h"
#include "views/viewfonts.h"

CMonthView::CMonthView(const CDatesEnv &env, const ICalendarState &calendar)
    : m_env(env), m_calendar(calendar), m_commands(env)
{
}

QDate CMonthView::today() const
{
    return m_env.clock->now().date();
}

QDate CMonthView::shownMonth() const
{
    // An invalid month date falls back to today; either way the result is the first of that month.
    const QDate d = m_calendar.monthDate().isValid() ? m_calendar.monthDate() : today();
    return QDate(d.year(), d.month(), 1);
}

int CMonthView::pictureHeight(int clientWidth)
{
    // A height of 0 only changes the grid bottom; the width band alone decides the buffer height.
    // Example: 470 gives 588.
    return CMonthLayout::screenClass(clientWidth, 0).buffer.height();
}

void CMonthView::paintMonth(ICanvas &canvas, int clientWidth)
{
    const CViewSettings &o = *m_env.options;
    const CMonthLayout::ScreenClass screen = CMonthLayout::screenClass(clientWidth, canvas.size().height());
    // The layout is rebuilt on each repaint, so dateAt hit-tests against what was last painted.
    // The header is measured on the buffer's canvas.
    m_layout.emplace(shownMonth(), o.mondayStart, screen, CMonthPainter::headerHeight(canvas, o.clearType));
    const CDatesContext ctx{canvas, clientWidth, o, *m_env.fonts, *m_env.source, m_env.clock->now(), true, m_env.taskLine};
    CMonthPainter(ctx, *m_layout).paint();
}

// The buffer is painted again only when dropped, or when the size, month or day changed.
void CMonthView::paint(ICanvas &canvas, int clientWidth)
{
    const QSize size(clientWidth, canvas.size().height());
    // Comparing against today also repaints after midnight or a month change, without any drop.
    if (!m_cached || m_buffer.size() != size || m_cachedMonth != shownMonth() || m_cachedToday != today()) {
        // The buffer is recreated at client size, so a size change never reuses old pixels.
        m_buffer = QImage(size, QImage::Format_RGB32);
        CPainterCanvas bufferCanvas(m_buffer);
        paintMonth(bufferCanvas, clientWidth);
        m_cached = true;
        m_cachedMonth = shownMonth();
        m_cachedToday = today();
    }
    canvas.drawPicture(QPoint(0, 0), m_buffer, m_buffer.rect());
}

void CMonthView::pictureDropped(int)
{
    // Every scope drops the whole month picture.
    m_cached = false;
}

std::optional<QDate> CMonthView::dateAt(QPoint point) const
{
    // Before the first paint there is no layout, so taps do nothing.
    if (!m_layout)
        return std::nullopt;
    const std::optional<CMonthLayout::Cell> cell = m_layout->cellAt(point);
    if (!cell)
        return std::nullopt;
    return cell->date;
}

void CMonthView::tap(QPoint point)
{
    const std::optional<QDate> date = dateAt(point);
    if (!date)
        return;
    // The day date is set before switching views and reloading, so the Day view opens on the
    // tapped date.
    m_env.state->setDayDate(*date);
    m_commands.goToDayView();
    m_env.host->reloadAppointments(false);
}
