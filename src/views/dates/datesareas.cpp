// CDatesAreas: the Dates and Day views made and registered for the main view.
#include "views/dates/datesareas.h"

#include "platform/dateformat.h"
#include "views/viewcore.h"

// Static and given self because it runs in the initialiser list; it takes the addresses of m_state
// and m_measure, which are declared before m_env and so are already built.
CDatesEnv CDatesAreas::makeEnv(CDatesAreas &self, const IClock &clock, const IDatesSource &source, IDatesHost &host,
                               const ITaskLinePainter *taskLine)
{
    CDatesEnv env;
    env.options = &self.m_core.settings();
    env.fonts = &self.m_core.fonts();
    env.source = &source;
    env.host = &host;
    env.clock = &clock;
    env.state = &self.m_state;
    env.measure = &self.m_measure;
    env.taskLine = taskLine;
    return env;
}

CDatesAreas::CDatesAreas(CViewCore &core, const IClock &clock, const IDatesSource &source, IDatesHost &host,
                         const ITaskLinePainter *taskLine)
    : m_core(core), m_state(core), m_env(makeEnv(*this, clock, source, host, taskLine)),
      m_dates(m_env), m_day(m_env)
{
    // Set at construction so dialogs format dates as the views do even before any settings change.
    CDateFormat::setUserStyle(core.settings().dateFormat);
}

void CDatesAreas::registerWith(CViewCore &core)
{
    core.registerScheduleView(SchedView::Dates, &m_dates);
    // One Day area serves both DayFromOther and Day, so both views share its cached layout.
    core.registerScheduleView(SchedView::DayFromOther, &m_day);
    core.registerScheduleView(SchedView::Day, &m_day);
    core.addSettingsListener(this);
}

void CDatesAreas::viewSettingsChanged()
{
    CDateFormat::setUserStyle(m_core.settings().dateFormat); // dialogs show dates as the views do
    m_dates.invalidate();
    m_day.invalidate();
}
