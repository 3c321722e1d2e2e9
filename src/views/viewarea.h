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
    virtual void tap(QPoint) {}
    virtual void doubleTap(QPoint) {}
    virtual void tapAndHold(QPoint) {}
    virtual bool key(int /*qtKey*/) { return false; }
    // A command of the view's table that this area handles; false passes it on.
    virtual bool command(int /*id*/) { return false; }
    // Whether command(id) would act now; a command nothing acts on is shown grayed.
    virtual bool commandEnabled(int /*id*/) const { return false; }
    // Stylus moves and lifts after a press in the picture (drags).
    virtual void stylusMove(QPoint) {}
    virtual void stylusUp(QPoint) {}
    // The view dropped its picture (RefreshScope): cached layouts are worked out again at the
    // next paint.
    virtual void pictureDropped(int /*scope*/) {}
    // The area became current (true) or stopped being current (false): its child controls
    // (lists, trees) are shown or hidden.
    virtual void setShown(bool) {}
    // Height of the selected entry as drawn, for the view's focus rectangle; -1 gives the
    // bold row height.
    virtual int selectionHeight() { return -1; }
};
