// CDatesAreaBase: what the Dates and Day views share as areas of the view: painting through
// the day block layout, the same layout for hit-testing and for measuring the selected line,
// selection, taps and the schedule date commands. Points are document pixels.
#pragma once

#include "views/dates/datescommands.h"
#include "views/dates/dayblock.h"
#include "views/viewarea.h"

#include <optional>

class CDatesAreaBase : public IViewArea
{
public:
    explicit CDatesAreaBase(const CDatesEnv &env);

    int pictureHeight(int clientWidth) override;
    void paint(ICanvas &canvas, int clientWidth) override;
    // Height of the selected line as laid out now (the view frames it); -1 when not on show.
    int selectionHeight() override;
    void pictureDropped(int scope) override;
    void tap(QPoint point) override;
    void doubleTap(QPoint point) override;
    void tapAndHold(QPoint point) override;
    bool command(int id) override;
    bool commandEnabled(int id) const override { return CDatesCommands::handles(id); }

    // The line under a point, by the layout of the last client width.
    std::optional<CDayBlock::Line> hitTest(QPoint point);
    // Selects the line under the point (a task's check box column toggles it instead); true
    // when something was hit.
    bool select(QPoint point);
    // Drops a cached layout (settings, data or date changed).
    virtual void invalidate() {}

    // Runs the view's layout on a surface; the result is the height of the picture.
    int layout(ICanvas &canvas, int clientWidth, bool draw, const CDayBlock::Visitor &visit = {});

protected:
    // The days of the view, laid out from the context; returns the y below the picture.
    virtual CDayBlock::Result layoutDays(const CDatesContext &ctx, const CDayBlock::Visitor &visit) = 0;

    QDate today() const;
    const CDatesEnv &env() const { return m_env; }

private:
    CDatesEnv m_env;
    CDatesCommands m_commands;
    int m_clientWidth = 240;
};
