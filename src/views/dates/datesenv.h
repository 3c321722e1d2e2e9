// CDatesEnv: what the view gives the Dates and Day areas when it makes them: its settings,
// fonts, data, actions, clock and schedule state, and a surface to measure text on outside
// painting (taps). The view owns all of it and keeps it alive as long as the areas.
#pragma once

#include "views/dates/datescontext.h"

class CViewFonts;
class IClock;
class IDatesHost;
class IDatesSource;
class IDatesState;

struct CDatesEnv
{
    const CViewSettings *options = nullptr; // the view's settings, read where they are kept
    const CViewFonts *fonts = nullptr;
    const IDatesSource *source = nullptr;
    IDatesHost *host = nullptr;
    const IClock *clock = nullptr;
    IDatesState *state = nullptr;
    ICanvas *measure = nullptr;
    const ITaskLinePainter *taskLine = nullptr; // tasks take one row height without it
};
