// COffsetCanvas: drawing calls passed on, moved by the offset.
#include "views/offsetcanvas.h"

// The document size the painter may draw over: the band plus what lies above it.
QSize COffsetCanvas::size() const
{
    const QSize band = m_target.size();
    // Subtracting the offset grows the size when the offset is negative. Example: a 240×100 band
    // at offset (0, -300) reports 240×400.
    return QSize(band.width() - m_offset.x(), band.height() - m_offset.y());
}

void COffsetCanvas::fillRect(const QRect &rect, KColor colour)
{
    // Only positions and rectangles are shifted; colours and flags pass through unchanged.
    m_target.fillRect(rect.translated(m_offset), colour);
}

void COffsetCanvas::frameRect(const QRect &rect, KColor colour)
{
    m_target.frameRect(rect.translated(m_offset), colour);
}

void COffsetCanvas::drawLine(QPoint from, QPoint to, KColor colour, int width)
{
    m_target.drawLine(from + m_offset, to + m_offset, colour, width);
}

void COffsetCanvas::setPixel(QPoint at, KColor colour)
{
    m_target.setPixel(at + m_offset, colour);
}

void COffsetCanvas::drawFocusRect(const QRect &rect)
{
    m_target.drawFocusRect(rect.translated(m_offset));
}

void COffsetCanvas::selectFont(const FontSpec &font)
{
    // Font and text-colour calls carry no position, so they go through unchanged.
    m_target.selectFont(font);
}

QSize COffsetCanvas::textExtent(const QString &text) const
{
    // Text size does not depend on where the text is drawn, so no offset applies.
    return m_target.textExtent(text);
}

void COffsetCanvas::setTextColour(KColor colour)
{
    m_target.setTextColour(colour);
}

void COffsetCanvas::setTextBackground(bool opaque, KColor colour)
{
    m_target.setTextBackground(opaque, colour);
}

void COffsetCanvas::drawText(QPoint at, const QString &text)
{
    m_target.drawText(at + m_offset, text);
}

void COffsetCanvas::drawText(const QRect &rect, const QString &text, int flags)
{
    m_target.drawText(rect.translated(m_offset), text, flags);
}

void COffsetCanvas::drawPicture(QPoint at, const QImage &picture, const QRect &source, bool useTransparent,
                                KColor transparent)
{
    m_target.drawPicture(at + m_offset, picture, source, useTransparent, transparent);
}
