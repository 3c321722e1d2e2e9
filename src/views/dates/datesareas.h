// CDatesAreas: the Dates and Day views as the main view hosts them: the view's settings (read in
// place), the schedule state kept in the view core, a surface to measure on, and the two areas
// registered for schedule views 3 (Dates) and 4 and 5 (Day).
// The view keeps the data source and the host alive as long as this object.
#pragma once

#include "platform/qt/paintercanvas.h"
#include "settings/viewsettingslistener.h"
#include "views/dates/datesview.h"
#include "views/dates/dayview.h"
#include "views/dates/viewcoredatesstate.h"

#include <QImage>

class CViewCore;
class IClock;

class CDatesAreas : public IViewSettingsListener
{
public:
    // taskLine: the task views' line painter for the tasks of a day.
    CDatesAreas(CViewCore &core, const IClock &clock, const IDatesSource &source, IDatesHost &host,
                const ITaskLinePainter *taskLine = nullptr);

    // Registers the Dates view for schedule view 3 and the Day view for 4 and 5, and listens to
    // the view's settings.
    void registerWith(CViewCore &core);
    // The layouts worked out with the old settings are dropped; dialogs take the date form.
    void viewSettingsChanged() override;

    CDatesView &datesView() { return m_dates; }
    CDayView &dayView() { return m_day; }

private:
    static CDatesEnv makeEnv(CDatesAreas &self, const IClock &clock, const IDatesSource &source, IDatesHost &host,
                             const ITaskLinePainter *taskLine);

    CViewCore &m_core;
    CViewCoreDatesState m_state;
    QImage m_measureImage{8, 8, QImage::Format_RGB32};
    CPainterCanvas m_measure{m_measureImage};
    CDatesEnv m_env;
    CDatesView m_dates;
    CDayView m_day;
};
