// IViewArea: what the view core asks of an area, or a schedule sub-view, that paints its
// picture into the view's off-screen buffer. Points are in document pixels (scroll applied).
#pragma once

#include "platform/canvas.h"

class IViewArea
{
public:
    virtual ~IViewArea() = default;
    // Height of the whole picture for a client of that width.
    virtual int pictureHeight(int clientWidth) = 0;
    virtual void paint(ICanvas &canvas, int clientWidth) = 0;
    // Draws the selection over a painted picture (focus rectangles, markers).
    virtual void paintSelection(ICanvas &, int /*clientWidth*/) {}
    virtual void tap(QPoint) {}
    virtual void doubleTap(QPoint) {}
    virtual void tapAndHold(QPoint) {}
    virtual bool key(int /*qtKey*/) { return false; }
    // A command of the view's table that this area handles; false passes it on.
    virtual bool command(int /*id*/) { return false; }
};
