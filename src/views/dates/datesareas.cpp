// CDatesAreas: the Dates and Day views made and registered for the main view.
#include "views/dates/datesareas.h"

#include "views/viewcore.h"

CDatesEnv CDatesAreas::makeEnv(CDatesAreas &self, const IClock &clock, const IDatesSource &source, IDatesHost &host,
                               const ITaskLinePainter *taskLine)
{
    CDatesEnv env;
    env.options = &self.m_options;
    env.fonts = &self.m_core.fonts();
    env.source = &source;
    env.host = &host;
    env.clock = &clock;
    env.state = &self.m_state;
    env.measure = &self.m_measure;
    env.taskLine = taskLine;
    env.optionsOwner = &self;
    return env;
}

CDatesAreas::CDatesAreas(CViewCore &core, const IClock &clock, const IDatesSource &source, IDatesHost &host,
                         const ITaskLinePainter *taskLine)
    : m_core(core), m_state(core), m_env(makeEnv(*this, clock, source, host, taskLine)),
      m_dates(m_env), m_day(m_env)
{
    reloadOptions();
}

void CDatesAreas::registerWith(CViewCore &core)
{
    core.registerScheduleView(SchedView::Dates, &m_dates);
    core.registerScheduleView(SchedView::DayFromOther, &m_day);
    core.registerScheduleView(SchedView::Day, &m_day);
}

void CDatesAreas::reloadOptions()
{
    m_options = CDatesOptions::read(m_core.store(), m_core.settings());
}
