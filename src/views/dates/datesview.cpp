// CDatesView: the stacked day blocks of the coming days.
#include "views/dates/datesview.h"

#include "views/dates/datessource.h"
#include "views/viewfonts.h"

// Lays out one block per day from today through today + viewAhead inclusive, so viewAhead 7 gives
// eight days. Each block starts at the previous block's y, and the shared firstBar flag makes only
// the first bar compact.
CDayBlock::Result CDatesView::layoutDays(const CDatesContext &ctx, const CDayBlock::Visitor &visit)
{
    const QDate first = ctx.now.date();
    const QDate last = first.addDays(ctx.options.viewAhead);
    int y = kTop;
    bool firstBar = true;
    bool anything = false;
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        const CDayBlock::Result block = CDayBlock::run(ctx, date, y, &firstBar, ctx.options.skipEmpty, visit);
        // A block that placed nothing leaves y unchanged; this is how an all-empty range is
        // detected.
        anything = anything || block.y != y;
        y = block.y;
        if (block.stopped)
            return block;
        // Once y passes the stop line, the remaining days are not laid out.
        if (y > CDayBlock::kStopY)
            break;
    }
    if (!anything) {
        if (ctx.draw) {
            ctx.canvas.selectFont(ctx.fonts.bold());
            ctx.canvas.setTextColour(0x00000000);
            ctx.canvas.setTextBackground(false);
            ctx.canvas.drawText(QPoint(8, y), QStringLiteral("No Upcoming Appointments..."));
        }
        y += ctx.fonts.boldRowHeight() + 5;
    }
    return {y, false};
}

// The height is reused while the width is unchanged and until invalidate(); paint stores its own
// layout height too.
int CDatesView::pictureHeight(int clientWidth)
{
    if (m_cached && m_cachedWidth == clientWidth)
        return m_cachedHeight;
    m_cachedHeight = CDatesAreaBase::pictureHeight(clientWidth);
    m_cachedWidth = clientWidth;
    m_cached = true;
    return m_cachedHeight;
}

void CDatesView::paint(ICanvas &canvas, int clientWidth)
{
    canvas.fillRect(QRect(QPoint(0, 0), canvas.size()), 0x00FFFFFF);
    m_cachedHeight = layout(canvas, clientWidth, true);
    m_cachedWidth = clientWidth;
    m_cached = true;
}
