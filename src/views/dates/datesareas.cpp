// CDatesAreas: the Dates and Day views made and registered for the main view.
#include "views/dates/datesareas.h"

#include "views/viewcore.h"

CDatesEnv CDatesAreas::makeEnv(CDatesAreas &self, const IClock &clock, const IDatesSource &source, IDatesHost &host,
                               TaskLinePainter taskLine)
{
    CDatesEnv env;
    env.options = &self.m_options;
    env.fonts = &self.m_core.fonts();
    env.source = &source;
    env.host = &host;
    env.clock = &clock;
    env.state = &self.m_state;
    env.measure = &self.m_measure;
    env.taskLine = std::move(taskLine);
    env.settingsChanged = [&self] { self.reloadOptions(); };
    return env;
}

CDatesAreas::CDatesAreas(CViewCore &core, const IClock &clock, const IDatesSource &source, IDatesHost &host,
                         CPimStoreAccess *access, TaskLinePainter taskLine)
    : m_core(core), m_state(core, access), m_env(makeEnv(*this, clock, source, host, std::move(taskLine))),
      m_dates(m_env), m_day(m_env)
{
    reloadOptions();
}

void CDatesAreas::registerWith(CViewCore &core)
{
    core.registerScheduleView(IDatesState::kDates, &m_dates);
    core.registerScheduleView(IDatesState::kDayFromOther, &m_day);
    core.registerScheduleView(IDatesState::kDay, &m_day);
}

void CDatesAreas::reloadOptions()
{
    m_options = CDatesOptions::read(m_core.store(), m_core.settings());
}
