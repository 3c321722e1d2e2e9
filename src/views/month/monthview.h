// CMonthView: the Month view as an area of the view: the month picture is painted once into
// the month buffer and copied from there until the picture is dropped (data, settings, date or
// size changed); a tap on a day makes it the day date and opens the Day view, with the Month
// view as the view to go back to.
#pragma once

#include "views/dates/datescommands.h"
#include "views/dates/datesenv.h"
#include "views/month/monthlayout.h"
#include "views/viewarea.h"

#include <QImage>
#include <optional>

class ICalendarState;

class CMonthView : public IViewArea
{
public:
    CMonthView(const CDatesEnv &env, const ICalendarState &calendar);

    int pictureHeight(int clientWidth) override;
    void paint(ICanvas &canvas, int clientWidth) override;
    void tap(QPoint point) override;
    void pictureDropped(int scope) override;
    bool command(int id) override { return m_commands.run(id); }
    bool commandEnabled(int id) const override { return CDatesCommands::handles(id); }

    // The layout of the last paint; none before the first.
    const std::optional<CMonthLayout> &layout() const { return m_layout; }
    // Paints the month straight onto a canvas of the client's size (the buffer's painting).
    void paintMonth(ICanvas &canvas, int clientWidth);
    // The date under a point of the last layout.
    std::optional<QDate> dateAt(QPoint point) const;

private:
    QDate shownMonth() const;
    QDate today() const;

    CDatesEnv m_env;
    const ICalendarState &m_calendar;
    CDatesCommands m_commands;
    std::optional<CMonthLayout> m_layout;
    QImage m_buffer;
    bool m_cached = false;
    QDate m_cachedMonth;
    QDate m_cachedToday;
};
