// CCalendarViews: the Month, Week and Bar Week views as the main view hosts them: the view's
// settings and fonts read in place, the schedule state kept in the view core, a surface to
// measure on, and the three views registered for their schedule views. It also moves the
// appointments dropped in the Week view, through the appointment commands.
#pragma once

#include "platform/qt/paintercanvas.h"
#include "views/dates/viewcoredatesstate.h"
#include "views/month/viewcorecalendarstate.h"
#include "views/month/monthview.h"
#include "views/week/apptmover.h"
#include "views/week/barweekview.h"
#include "views/week/weekview.h"

#include <QImage>

class CApptCommands;
class CViewCore;
class IClock;

class CCalendarViews : public IApptMover
{
public:
    CCalendarViews(CViewCore &core, const IClock &clock, const IDatesSource &source, IDatesHost &host,
                   CApptCommands &commands);

    void registerWith(CViewCore &core);
    void moveAppointment(ObjectId id, QDate day, QDate newDay) override;

    CMonthView &month() { return m_month; }
    CWeekView &week() { return m_week; }
    CBarWeekView &barWeek() { return m_barWeek; }

private:
    CDatesEnv makeEnv(const IClock &clock, const IDatesSource &source, IDatesHost &host);

    CViewCore &m_core;
    CApptCommands &m_commands;
    CViewCoreDatesState m_state;
    CViewCoreCalendarState m_calendar;
    QImage m_measureImage{8, 8, QImage::Format_RGB32};
    CPainterCanvas m_measure{m_measureImage};
    CDatesEnv m_env;
    CMonthView m_month;
    CWeekView m_week;
    CBarWeekView m_barWeek;
};
