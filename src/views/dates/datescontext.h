// CDatesContext: everything one layout pass of the Dates or Day view works with: the surface
// (drawn on, or only measured with), the client width, settings, fonts, data and "now".
#pragma once

#include "platform/canvas.h"
#include "settings/viewsettings.h"

#include <QDateTime>

class CViewFonts;
class CTaskItem;
class IDatesSource;

// The task views' line painter, lent to the schedule views for the tasks of a day.
class ITaskLinePainter
{
public:
    virtual ~ITaskLinePainter() = default;
    // Paints (when draw is set) one task line at (x, y) and returns its height; highlighted
    // asks for the alternate-line background.
    virtual int paintTaskLine(ICanvas &canvas, int clientWidth, const CTaskItem &task, int x, int y,
                              bool highlighted, bool draw) const = 0;
};

struct CDatesContext
{
    ICanvas &canvas;
    int clientWidth = 240;
    const CViewSettings &options;
    const CViewFonts &fonts;
    const IDatesSource &source;
    QDateTime now;   // local
    bool draw = false;
    const ITaskLinePainter *taskLine = nullptr; // tasks take one row height without it
};
