// CPainterCanvas: the canvas that paints with QPainter into a QImage (the view's off-screen
// buffer). Device pixels, colours 0x00BBGGRR. Fonts are asked for by face name ("Tahoma"; the
// font configuration substitutes an installed sans) and sized so that the cell height matches.
#pragma once

#include "platform/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>

class CPainterCanvas : public ICanvas
{
public:
    // Paints into target for the canvas's lifetime; the image must outlive the canvas.
    explicit CPainterCanvas(QImage &target);
    ~CPainterCanvas() override;
    CPainterCanvas(const CPainterCanvas &) = delete;
    CPainterCanvas &operator=(const CPainterCanvas &) = delete;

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

    void drawPicture(QPoint at, const QImage &picture, const QRect &source,
                     bool useTransparent = false, KColor transparent = kRgb(255, 0, 255)) override;

    // The QFont used for a font description (also for widgets that must match the view's text).
    static QFont qtFont(const FontSpec &wanted);
    static QColor qtColour(KColor colour);
    static KColor fromQt(const QColor &colour);

private:
    void drawTextLine(QPoint topLeft, const QString &text);

    QImage &m_image;
    QPainter m_painter;
    FontSpec m_spec;
    QFont m_font;
    QFontMetrics m_metrics;
    KColor m_textColour = 0;
    bool m_opaque = false;
    KColor m_background = 0xFFFFFF;
};
