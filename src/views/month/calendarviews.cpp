// CCalendarViews: the three calendar views made and registered for the main view.
#include "views/month/calendarviews.h"

#include "pimdata/apptcommands.h"
#include "views/dates/dateshost.h"
#include "views/viewcore.h"

// The environment holds only pointers, to members of this object and to the caller's clock, source
// and host, so all of them must outlive the views.
CDatesEnv CCalendarViews::makeEnv(const IClock &clock, const IDatesSource &source, IDatesHost &host)
{
    CDatesEnv env;
    env.options = &m_core.settings();
    env.fonts = &m_core.fonts();
    env.source = &source;
    env.host = &host;
    env.clock = &clock;
    env.state = &m_state;
    env.measure = &m_measure;
    return env;
}

CCalendarViews::CCalendarViews(CViewCore &core, const IClock &clock, const IDatesSource &source, IDatesHost &host,
                               CApptCommands &commands)
    : m_core(core), m_commands(commands), m_state(core), m_calendar(core), m_env(makeEnv(clock, source, host)),
      m_month(m_env, m_calendar), m_week(m_env, m_calendar, *this), m_barWeek(m_env, m_calendar)
{
}

void CCalendarViews::registerWith(CViewCore &core)
{
    core.registerScheduleView(SchedView::Month, &m_month);
    core.registerScheduleView(SchedView::Week, &m_week);
    core.registerScheduleView(SchedView::BarWeek, &m_barWeek);
}

void CCalendarViews::moveAppointment(ObjectId id, QDate day, QDate newDay)
{
    // The selection is cleared before the move.
    m_core.clearSelection();
    m_commands.moveAppointment(id, day, newDay);
}
