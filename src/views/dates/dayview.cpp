// CDayView: one day block for the day date.
#include "views/dates/dayview.h"

#include "views/dates/datesstate.h"
#include "settings/viewcommands.h"

#include <Qt>

CDayBlock::Result CDayView::layoutDays(const CDatesContext &ctx, const CDayBlock::Visitor &visit)
{
    // Without a valid day date, the view shows today, taken from the context's clock.
    const QDate day = env().state->dayDate().isValid() ? env().state->dayDate() : ctx.now.date();
    bool firstBar = true;
    // skipEmpty is false, so the bar is placed even on a day with nothing in it. firstBar starts
    // true, so that bar is the compact first one.
    return CDayBlock::run(ctx, day, kTop, &firstBar, false, visit);
}

bool CDayView::key(int qtKey)
{
    if (qtKey != Qt::Key_Up || env().state->scheduleView() != SchedView::DayFromOther)
        return false;
    return command(ViewCommand::PreviousView);
}
