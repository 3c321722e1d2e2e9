// IViewBuffer: the view's off-screen picture. A memory surface is made once, then a picture
// of the size asked for on every redraw; either step may fail (out of memory), which the
// view reports in its client area. Sizes are pixels.
#pragma once

#include "platform/canvas.h"

class IViewBuffer
{
public:
    virtual ~IViewBuffer() = default;
    // Makes the drawing surface on first use; false when it cannot be made.
    virtual bool ensureSurface() = 0;
    // Drops the previous picture and makes one of that size; nullptr when it cannot.
    virtual ICanvas *allocate(QSize size) = 0;
    // The picture is complete: the canvas handed out by allocate() is no longer used.
    virtual void finish() {}
    // The picture last allocated (null when none).
    virtual const QImage &picture() const = 0;
};
