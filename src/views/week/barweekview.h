// CBarWeekView: the Bar Week view: the days from the week date (five with FIVEDAYWEEK, else
// seven) as columns, or with HORZBARWEEK as rows, each with its time bar of the working hours.
// One layout serves painting and taps: a tap on a block selects its appointment, a tap
// elsewhere on a day makes it the day date.
#pragma once

#include "views/dates/datescommands.h"
#include "views/dates/datesenv.h"
#include "views/viewarea.h"

#include <QDate>
#include <QList>
#include <QRect>

class ICalendarState;

class CBarWeekView : public IViewArea
{
public:
    static constexpr KColor kGrey = kRgb(173, 173, 173);
    static constexpr KColor kNumber = kRgb(105, 120, 120);
    static constexpr KColor kRowText = kRgb(0, 0, 110);

    struct Day
    {
        QDate date;
        QRect area; // the column or row
        QRect bar;  // the time bar
    };

    CBarWeekView(const CDatesEnv &env, const ICalendarState &calendar);

    int pictureHeight(int) override { return m_client.height(); }
    void paint(ICanvas &canvas, int clientWidth) override;
    void tap(QPoint point) override;
    bool command(int id) override { return m_commands.run(id); }
    bool commandEnabled(int id) const override { return CDatesCommands::handles(id); }

    // "%s %d" within one month, "%s/%s %d" within one year, else "%s %d / %s %d".
    static QString title(QDate first, int days);
    // The days laid out on a client; T is the height of "Mon" in the bold font.
    QList<Day> layout(QSize client, int textHeight) const;
    // The appointments drawn in a day's bar (filters applied, reaching-in ones first).
    QList<CApptRecord> records(QDate date) const;
    // The block of an appointment in a day's bar.
    bool blockRect(const Day &day, const CApptRecord &record, QRect *block) const;

private:
    int dayCount() const { return m_env.options->fiveDayWeek ? 5 : 7; }
    QDate weekDate() const;
    void paintColumns(ICanvas &canvas, const QList<Day> &days, int t);
    void paintRows(ICanvas &canvas, const QList<Day> &days);
    void paintBar(ICanvas &canvas, const Day &day);
    bool vertical() const;

    CDatesEnv m_env;
    const ICalendarState &m_calendar;
    CDatesCommands m_commands;
    QSize m_client{240, 268};
    int m_textHeight = 13;
};
