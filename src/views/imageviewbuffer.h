// CImageViewBuffer: the view's off-screen picture as a 32-bit QImage painted through
// CPainterCanvas. A picture that cannot be allocated (out of memory, or above the optional
// pixel limit) is reported as a failure.
#pragma once

#include "views/viewbuffer.h"

#include <memory>

class CPainterCanvas;

class CImageViewBuffer : public IViewBuffer
{
public:
    CImageViewBuffer();
    ~CImageViewBuffer() override;

    bool ensureSurface() override { return true; }
    ICanvas *allocate(QSize size) override;
    void finish() override;
    const QImage &picture() const override { return m_image; }

    // Pictures above this many pixels are refused (0: no limit but the memory).
    void setPixelLimit(qint64 pixels) { m_pixelLimit = pixels; }

private:
    QImage m_image;
    std::unique_ptr<CPainterCanvas> m_canvas;
    qint64 m_pixelLimit = 0;
};
