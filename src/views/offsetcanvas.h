// COffsetCanvas: a canvas seen through a shift: every point and rectangle drawn is moved by the
// offset before it reaches the canvas underneath. Lets a painter that works in document pixels
// draw into a buffer that holds only a band of the document.
#pragma once

#include "platform/canvas.h"

class COffsetCanvas : public ICanvas
{
public:
    COffsetCanvas(ICanvas &target, QPoint offset) : m_target(target), m_offset(offset) {}

    QSize size() const override;
    void fillRect(const QRect &rect, KColor colour) override;
    void frameRect(const QRect &rect, KColor colour) override;
    void drawLine(QPoint from, QPoint to, KColor colour, int width = 1) override;
    void setPixel(QPoint at, KColor colour) override;
    void drawFocusRect(const QRect &rect) override;
    void selectFont(const FontSpec &font) override;
    QSize textExtent(const QString &text) const override;
    void setTextColour(KColor colour) override;
    void setTextBackground(bool opaque, KColor colour = 0xFFFFFF) override;
    void drawText(QPoint at, const QString &text) override;
    void drawText(const QRect &rect, const QString &text, int flags) override;
    void drawPicture(QPoint at, const QImage &picture, const QRect &source, bool useTransparent = false,
                     KColor transparent = kRgb(255, 0, 255)) override;

private:
    ICanvas &m_target;
    QPoint m_offset;
};
