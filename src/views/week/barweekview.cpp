// CBarWeekView: columns or rows of day bars under the title.
#include "views/week/barweekview.h"

#include "platform/clock.h"
#include "settings/refreshscope.h"
#include "views/dates/dateshost.h"
#include "views/month/calendarstate.h"
#include "views/month/daycontent.h"
#include "views/month/timebar.h"
#include "views/titlebarpainter.h"
#include "views/viewfonts.h"

#include <QLocale>

namespace {

// Uses the C locale, so month names do not follow the system language, whatever the user's locale
// is.
QString monthName(QDate d)
{
    return QLocale::c().standaloneMonthName(d.month(), QLocale::LongFormat);
}

// Format 0 is day first with slashes, 2 is year-month-day, and 3 is day first with dots; all three
// zero-pad. Any other value gives month/day/year without padding, so the third of a month in month
// 4 prints "4/3/yyyy".
QString longDate(QDate d, int dateFormat)
{
    switch (dateFormat) {
    case 0: return d.toString(QStringLiteral("dd/MM/yyyy"));
    case 2: return d.toString(QStringLiteral("yyyy-MM-dd"));
    case 3: return d.toString(QStringLiteral("dd.MM.yyyy"));
    default: return d.toString(QStringLiteral("M/d/yyyy"));
    }
}

} // namespace

CBarWeekView::CBarWeekView(const CDatesEnv &env, const ICalendarState &calendar)
    : m_env(env), m_calendar(calendar), m_commands(env)
{
}

// An invalid week date from the state means none is set, so the clock's current day is used as the
// first day.
QDate CBarWeekView::weekDate() const
{
    const QDate d = m_env.state->weekDate();
    return d.isValid() ? d : m_env.clock->now().date();
}

// Columns are the default; only the HORZBARWEEK flag turns the days into rows.
bool CBarWeekView::vertical() const
{
    return !m_calendar.horzBarWeek();
}

// The last day is first + days - 1. Seven days starting on the 29th of a 30-day month end in the
// next month and take the "%s/%s %d" form. If the run crosses a year end, each month carries its
// own year.
QString CBarWeekView::title(QDate first, int days)
{
    const QDate last = first.addDays(days - 1);
    if (first.year() == last.year() && first.month() == last.month())
        return QStringLiteral("%1 %2").arg(monthName(first)).arg(first.year());
    if (first.year() == last.year())
        return QStringLiteral("%1/%2 %3").arg(monthName(first), monthName(last)).arg(first.year());
    return QStringLiteral("%1 %2 / %3 %4").arg(monthName(first)).arg(first.year()).arg(monthName(last)).arg(last.year());
}

// Columns hang under the title's band; rows start below the title too, so that the title
// stays readable in both orientations.
QList<CBarWeekView::Day> CBarWeekView::layout(QSize client, int t) const
{
    QList<Day> days;
    // Column width is an integer division, so spare pixels stay unused at the right. For example,
    // 240 pixels over 7 days gives 34-pixel columns, which cover 238 pixels.
    const int n = dayCount();
    const QDate first = weekDate();
    if (vertical()) {
        const int cw = client.width() / n;
        for (int k = 0; k < n; ++k) {
            const int x = k * cw;
            // The area starts just below the title line. The bar starts at 3t + 12, below the
            // day-name band (t + 8 to 2t + 11) and the day number drawn at 2t + 12.
            const QRect area(QPoint(x, t + 7), QPoint(x + cw - 1, client.height() - 1));
            const QRect bar(QPoint(x + 5, 3 * t + 12), QPoint(x + cw - 6, client.height() - 11));
            days.append(Day{first.addDays(k), area, bar});
        }
        return days;
    }
    const int top = t + 7;
    // The row height is kept at least 1, so a client shorter than the title still gets rows. For
    // example, height 268 with t = 13 gives top 20 and rows of (268 - 20) / 7 = 35 pixels.
    const int rh = std::max(1, (client.height() - top) / n);
    for (int k = 0; k < n; ++k) {
        const int y = top + k * rh;
        const QRect area(QPoint(0, y), QPoint(client.width() - 1, y + rh - 1));
        // The bar begins t + 5 below the row's top, leaving room for the day-name and date line
        // drawn at y + 2.
        const QRect bar(QPoint(5, y + t + 5), QPoint(client.width() - 6, y + rh - 5));
        days.append(Day{first.addDays(k), area, bar});
    }
    return days;
}

QList<CApptRecord> CBarWeekView::records(QDate date) const
{
    // The content is collected with the view options' filters. Reaching-in appointments come
    // before the day's own, in the same order the time bar is given them.
    const CDayContent day = CDayContent::collect(*m_env.options, *m_env.source, date, m_env.clock->now().date());
    return day.reachingIn + day.appointments;
}

bool CBarWeekView::blockRect(const Day &day, const CApptRecord &record, QRect *block) const
{
    // All-day appointments fill the whole bar inset by 1 pixel. Timed ones ask CTimeBar for an
    // offset and a size along the bar's long axis (height for columns, width for rows). If it
    // yields no block, there is no rectangle.
    const CTimeBar bar(m_env.options->barStartTime, m_env.options->barEndTime);
    const bool v = vertical();
    if (record.m_allDay) {
        *block = day.bar.adjusted(1, 1, -1, -1);
        return true;
    }
    int offset = 0;
    int size = 0;
    if (!bar.block(record, day.date, v ? day.bar.height() : day.bar.width(), &offset, &size))
        return false;
    *block = v ? QRect(day.bar.left() + 1, day.bar.top() + offset, day.bar.width() - 2, size)
               : QRect(day.bar.left() + offset, day.bar.top() + 1, size, day.bar.height() - 2);
    return true;
}

void CBarWeekView::paint(ICanvas &canvas, int clientWidth)
{
    // The size is stored because tap lays the days out again from it. Before the first paint, the
    // default 240 x 268 is used.
    m_client = QSize(clientWidth, canvas.size().height());
    canvas.fillRect(QRect(QPoint(0, 0), canvas.size()), kRgb(255, 255, 255));
    canvas.selectFont(m_env.fonts->bold());
    // The bold height of "Mon" sets every vertical offset in layout. It is kept so that taps use
    // the same layout as the last paint.
    m_textHeight = canvas.textExtent(QStringLiteral("Mon")).height();
    const QString text = title(weekDate(), dayCount());
    canvas.setTextBackground(false);
    canvas.setTextColour(CTitleBarPainter::kOutline);
    canvas.drawText(QPoint(clientWidth / 2 - canvas.textExtent(text).width() / 2, 3), text);
    const QList<Day> days = layout(m_client, m_textHeight);
    if (vertical())
        paintColumns(canvas, days, m_textHeight);
    else
        paintRows(canvas, days);
}

void CBarWeekView::paintColumns(ICanvas &canvas, const QList<Day> &days, int t)
{
    const CViewSettings &o = *m_env.options;
    const int right = m_client.width() - 1;
    // The column header band runs from t + 8 to 2t + 11 in the primary title colour. The white
    // short day names are drawn into it at y = t + 8.
    const QRect band(QPoint(1, t + 8), QPoint(right - 1, 2 * t + 11));
    canvas.fillRect(band, o.titlePrimary);
    canvas.frameRect(band, kGrey);
    canvas.drawLine(QPoint(0, 2 * t + 11), QPoint(right + 1, 2 * t + 11), kGrey);
    for (const Day &day : days) {
        const int x = day.area.left();
        // Saturday and Sunday (day of week 6 and 7) are shaded below the header band, not behind
        // it.
        if (day.date.dayOfWeek() >= Qt::Saturday)
            canvas.fillRect(QRect(QPoint(x + 1, 2 * t + 12), QPoint(day.area.right(), day.area.bottom())), o.weekendColour);
        canvas.selectFont(m_env.fonts->bold());
        canvas.setTextColour(kRgb(255, 255, 255));
        canvas.drawText(QPoint(x + 4, t + 8), QLocale::c().dayName(day.date.dayOfWeek(), QLocale::ShortFormat));
        canvas.selectFont(m_env.fonts->list());
        canvas.setTextColour(kNumber);
        canvas.drawText(QPoint(x + 3, 2 * t + 12), QString::number(day.date.day()));
        paintBar(canvas, day);
        // The separator line is drawn one pixel right of each column's area, from the title line
        // down.
        canvas.drawLine(QPoint(day.area.right() + 1, t + 7), QPoint(day.area.right() + 1, day.area.bottom() + 1), kGrey);
    }
}

void CBarWeekView::paintRows(ICanvas &canvas, const QList<Day> &days)
{
    const CViewSettings &o = *m_env.options;
    for (const Day &day : days) {
        const int y = day.area.top();
        // The shading starts one row below the area's top, so the previous row's separator line
        // stays visible.
        if (day.date.dayOfWeek() >= Qt::Saturday)
            canvas.fillRect(QRect(QPoint(0, y + 1), day.area.bottomRight()), o.weekendColour);
        canvas.selectFont(m_env.fonts->list());
        canvas.setTextColour(kRowText);
        canvas.drawText(QPoint(5, y + 2), QLocale::c().dayName(day.date.dayOfWeek(), QLocale::LongFormat)
                                              + QStringLiteral(" - ") + longDate(day.date, o.dateFormat));
        paintBar(canvas, day);
        canvas.drawLine(QPoint(0, day.area.bottom() + 1), QPoint(m_client.width(), day.area.bottom() + 1), kGrey);
    }
}

void CBarWeekView::paintBar(ICanvas &canvas, const Day &day)
{
    const CViewSettings &o = *m_env.options;
    CTimeBar::Style style;
    style.frame = kNumber;
    style.whiteFill = true;
    style.noCategory = o.titleSecond;
    // The same list is used for painting and for finding the selected block, so the outline
    // matches the painted block.
    const QList<CApptRecord> list = records(day.date);
    CTimeBar(o.barStartTime, o.barEndTime).paint(canvas, day.bar, vertical(), list, day.date, style);
    // The selected appointment's block is outlined.
    const CDatesSelection selected = m_env.state->selection();
    if (selected.kind != SelectedKind::Appointment)
        return;
    for (const CApptRecord &record : list) {
        QRect block;
        // The outline is grown by 1 pixel and then clipped to the bar, so it never spills outside
        // the bar.
        if (record.m_oid == selected.id && blockRect(day, record, &block))
            canvas.frameRect(block.adjusted(-1, -1, 1, 1) & day.bar, kRgb(0, 0, 0));
    }
}

void CBarWeekView::tap(QPoint point)
{
    // The layout is rebuilt from the size and text height of the last paint, so hits match what is
    // on screen.
    for (const Day &day : layout(m_client, m_textHeight)) {
        if (!day.area.contains(point))
            continue;
        m_env.state->setDayDate(day.date);
        CDatesSelection selection;
        // The loop keeps the last record whose block contains the point, so where blocks overlap,
        // the later record in the list wins. A tap on no block leaves the default selection, which
        // clears the outline.
        for (const CApptRecord &record : records(day.date)) {
            QRect block;
            if (blockRect(day, record, &block) && block.contains(point))
                selection = CDatesSelection{record.m_oid, SelectedKind::Appointment, -1};
        }
        m_env.state->setSelection(selection);
        m_env.host->refresh(RefreshScope::Picture); // the outline follows the selection
        return;
    }
}
