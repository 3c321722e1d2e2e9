// CDatesEnv: what the view gives the Dates and Day areas when it makes them: its settings,
// fonts, data, actions, clock and schedule state, and a surface to measure text on outside
// painting (taps). The view owns all of it and keeps it alive as long as the areas.
#pragma once

#include "views/dates/datescontext.h"

class CViewFonts;
class IClock;
class IDatesHost;
class IDatesSource;
struct CDatesOptions;
class IDatesState;

// The owner of the areas' options.
class IDatesOptionsOwner
{
public:
    virtual ~IDatesOptionsOwner() = default;
    virtual void reloadOptions() = 0;
};

struct CDatesEnv
{
    const CDatesOptions *options = nullptr;
    const CViewFonts *fonts = nullptr;
    const IDatesSource *source = nullptr;
    IDatesHost *host = nullptr;
    const IClock *clock = nullptr;
    IDatesState *state = nullptr;
    ICanvas *measure = nullptr;
    const ITaskLinePainter *taskLine = nullptr; // tasks take one row height without it
    // Reads the options again when the view drops everything (RefreshScope::All).
    IDatesOptionsOwner *optionsOwner = nullptr;
};
