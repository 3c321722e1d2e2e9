// CDatesAreaBase: painting, hit-testing and selection shared by the Dates and Day views.
#include "views/dates/datesareabase.h"

#include "platform/clock.h"
#include "views/dates/dateshost.h"
#include "views/dates/datesstate.h"

namespace {
constexpr int kCheckBoxColumn = 18; // taps left of this on a task line toggle its completion

QRect fromEdges(int left, int top, int right, int bottom)
{
    // Width and height are right - left and bottom - top, so QRect's own right and bottom edges
    // fall one pixel inside the given right and bottom edges.
    return QRect(left, top, right - left, bottom - top);
}
} // namespace

CDatesAreaBase::CDatesAreaBase(const CDatesEnv &env) : m_env(env), m_commands(env) {}

QDate CDatesAreaBase::today() const
{
    return m_env.clock->now().date();
}

int CDatesAreaBase::layout(ICanvas &canvas, int clientWidth, bool draw, const CDayBlock::Visitor &visit)
{
    // Stored so hitTest and selectionHeight, which take no width, lay out with the width of the
    // last pass.
    m_clientWidth = clientWidth;
    // now is read once per pass, so every line of the pass sees the same time.
    const CDatesContext ctx{canvas, clientWidth, *m_env.options, *m_env.fonts, *m_env.source,
                            m_env.clock->now(), draw, m_env.taskLine};
    return layoutDays(ctx, visit).y;
}

int CDatesAreaBase::pictureHeight(int clientWidth)
{
    return layout(*m_env.measure, clientWidth, false);
}

void CDatesAreaBase::paint(ICanvas &canvas, int clientWidth)
{
    layout(canvas, clientWidth, true);
}

std::optional<CDayBlock::Line> CDatesAreaBase::hitTest(QPoint point)
{
    std::optional<CDayBlock::Line> hit;
    const int width = m_clientWidth;
    // The visitor returns true to end the walk, so the first line whose rectangle holds the point
    // wins.
    layout(*m_env.measure, width, false, [&](const CDayBlock::Line &line) {
        // Task lines use the full width with no margin; other lines use the rectangle that
        // paintHighlight fills: 2 pixels in from each side and 2 above and below.
        const QRect rect = line.kind == CDayBlock::LineKind::Task
                               ? fromEdges(0, line.y, width, line.y + line.height)
                               : fromEdges(2, line.y - 2, width - 2, line.y + line.height + 2);
        if (!rect.contains(point))
            return false;
        hit = line;
        return true;
    });
    return hit;
}

bool CDatesAreaBase::select(QPoint point)
{
    const std::optional<CDayBlock::Line> hit = hitTest(point);
    if (!hit)
        return false;
    IDatesState &s = *m_env.state;
    switch (hit->kind) {
    case CDayBlock::LineKind::Task:
        // A tap in the check box column toggles completion and leaves the selection unchanged, yet
        // still counts as a hit.
        if (point.x() < kCheckBoxColumn) {
            m_env.host->toggleTaskCompletion(hit->id);
            return true;
        }
        s.setSelection({hit->id, SelectedKind::Task, hit->y});
        break;
    case CDayBlock::LineKind::Appointment:
        s.setSelection({hit->id, SelectedKind::Appointment, hit->y});
        // Appointments and date items also move the day date to the date of their line; tasks do
        // not.
        s.setDayDate(hit->date);
        break;
    case CDayBlock::LineKind::DateItem:
        s.setSelection({hit->id, SelectedKind::ContactDate, hit->y});
        s.setDayDate(hit->date);
        break;
    }
    return true;
}

void CDatesAreaBase::tap(QPoint point)
{
    select(point);
}

void CDatesAreaBase::tapAndHold(QPoint point)
{
    select(point);
}

void CDatesAreaBase::doubleTap(QPoint point)
{
    const std::optional<CDayBlock::Line> hit = hitTest(point);
    // Checked before select, which would otherwise toggle the task; a double tap in the check box
    // column neither toggles the task nor opens it.
    if (!hit || (hit->kind == CDayBlock::LineKind::Task && point.x() < kCheckBoxColumn))
        return;
    select(point);
    // The selection is read back from the state, so viewItem gets the kind and id that select
    // stored.
    const CDatesSelection selection = m_env.state->selection();
    m_env.host->viewItem(selection.kind, selection.id);
}

int CDatesAreaBase::selectionHeight()
{
    const CDatesSelection selection = m_env.state->selection();
    // A negative row top or kind means nothing is selected.
    if (selection.rowTop < 0 || selection.kind < 0)
        return -1;
    int height = -1;
    layout(*m_env.measure, m_clientWidth, false, [&](const CDayBlock::Line &line) {
        // A line matches only on the same top, id and kind; a non-matching line below the stored
        // row top ends the walk and leaves -1.
        if (line.y != selection.rowTop || line.id != selection.id || int(line.kind) != selection.kind)
            return line.y > selection.rowTop;
        height = line.height;
        return true;
    });
    return height;
}

void CDatesAreaBase::pictureDropped(int scope)
{
    // Every scope except Picture drops the cached layout.
    if (scope != RefreshScope::Picture)
        invalidate();
}

bool CDatesAreaBase::command(int id)
{
    return m_commands.run(id);
}
