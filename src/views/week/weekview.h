// CWeekView: the Week view as an area of the view: the top cell and the day cells of the week
// date (CWeekLayout), each with its header band and its day's lines (CWeekCellLines). A tap
// selects the line under it by the same layout; a double tap opens the item; an appointment
// picked up in a cell and let go over another day's cell moves to that day.
#pragma once

#include "views/dates/datescommands.h"
#include "views/dates/datesenv.h"
#include "views/viewarea.h"
#include "views/week/weekcelllines.h"
#include "views/week/weeklayout.h"

#include <optional>

class IApptMover;
class ICalendarState;

class CWeekView : public IViewArea
{
public:
    static constexpr KColor kTodayFrame = kRgb(100, 0, 0);
    static constexpr KColor kFrame = kRgb(173, 173, 173);

    CWeekView(const CDatesEnv &env, ICalendarState &calendar, IApptMover &mover);

    int pictureHeight(int clientWidth) override;
    void paint(ICanvas &canvas, int clientWidth) override;
    void tap(QPoint point) override;
    void doubleTap(QPoint point) override;
    void stylusUp(QPoint point) override;
    bool command(int id) override { return m_commands.run(id); }
    bool commandEnabled(int id) const override { return CDatesCommands::handles(id); }

    // The cells of a client of that size.
    CWeekLayout layout(QSize client) const;
    // The day name of a cell's header ("Mon" or "Monday", with "(W%d)" by ISOWEEK).
    QString dayName(const CWeekLayout::Cell &cell) const;
    // The short date in the DATEFRMT form.
    static QString shortDate(QDate date, int dateFormat);

    struct Hit
    {
        CWeekLayout::Cell cell;
        CWeekCellLines::Line line;
    };
    std::optional<Hit> hitTest(QPoint point) const;
    // The reaching-in flag of the selection: the appointment started before the cell's day.
    bool selectedReachingIn() const { return m_reachingIn; }

private:
    // Lays out one cell (draw on a painting canvas); returns its lines.
    QList<CWeekCellLines::Line> runCell(ICanvas &canvas, const CWeekLayout::Cell &cell, bool draw) const;
    int paintHeader(ICanvas &canvas, const CWeekLayout::Cell &cell, bool draw) const;
    void paintMiniBar(ICanvas &canvas, const QRect &bar, QDate date) const;
    FontSpec lineFont(const CWeekLayout::Cell &cell) const;
    QDate weekDate() const;
    QDate today() const;

    CDatesEnv m_env;
    ICalendarState &m_calendar;
    IApptMover &m_mover;
    CDatesCommands m_commands;
    QSize m_client{240, 268};
    bool m_pressed = false;
    bool m_reachingIn = false;
    int m_kind = 0;
    ObjectId m_selected = kNoObject;
    QDate m_pressDate;
};
