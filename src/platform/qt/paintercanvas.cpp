// QPainter canvas on a QImage. Shapes are drawn without antialiasing, pixel for pixel by the
// shared geometry rules; text with the quality asked for.
#include "platform/qt/paintercanvas.h"

#include "platform/canvasgeometry.h"

#include <QFontDatabase>
#include <QMutex>

namespace {

// Default gives aliased glyphs so text is drawn pixel for pixel; both smoothing qualities map to
// plain antialiasing.
QFont::StyleStrategy strategyFor(FontQuality quality)
{
    switch (quality) {
    case FontQuality::Default: return QFont::NoAntialias;
    case FontQuality::Antialiased: return QFont::PreferAntialias;
    case FontQuality::ClearType: return QFont::PreferAntialias; // no subpixel order on an image
    }
    // Reached only for a value outside the enumerators, since every case above returns.
    return QFont::PreferDefault;
}

// Pixel size that gives a cell (ascent + descent) of the asked height, cached per face and style.
int pixelSizeForCell(QFont font, int cellHeight)
{
    // The lock guards the function-wide cache for calls from more than one thread.
    static QMutex mutex;
    static QHash<QString, int> cache;
    // The key holds family, cell height, weight and italic, so fonts that differ only in underline
    // or strike-out share one entry.
    const QString key = font.family() + QLatin1Char('/') + QString::number(cellHeight) + QLatin1Char('/')
        + QString::number(font.weight()) + (font.italic() ? QLatin1String("i") : QLatin1String(""));
    QMutexLocker lock(&mutex);
    if (const auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    // First guess is the cell height itself, at least 1.
    int size = std::max(1, cellHeight);
    font.setPixelSize(size);
    int height = QFontMetrics(font).height();
    // Scales down in proportion; for example a 16-pixel cell whose trial font measures 19 gives
    // 16*16/19 = 13.
    if (height > cellHeight && height > 0)
        size = std::max(1, size * cellHeight / height);
    // Integer scaling can still leave the cell too tall, so it steps down one pixel at a time, at
    // most 8 times, never below 1.
    for (int tries = 0; tries < 8 && size > 1; ++tries) {
        font.setPixelSize(size);
        if (QFontMetrics(font).height() <= cellHeight)
            break;
        --size;
    }
    cache.insert(key, size);
    return size;
}

} // namespace

// Relies on declaration order: m_spec is default-built before m_font reads it, and m_font is built
// before m_metrics measures it.
CPainterCanvas::CPainterCanvas(QImage &target)
    : m_image(target), m_painter(&target), m_font(qtFont(m_spec)), m_metrics(m_font)
{
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setFont(m_font);
}

CPainterCanvas::~CPainterCanvas()
{
    // Ends painting so the image holds every stroke before the canvas goes away.
    m_painter.end();
}

QColor CPainterCanvas::qtColour(KColor colour)
{
    return QColor(kRed(colour), kGreen(colour), kBlue(colour));
}

KColor CPainterCanvas::fromQt(const QColor &colour)
{
    return kRgb(colour.red(), colour.green(), colour.blue());
}

QFont CPainterCanvas::qtFont(const FontSpec &wanted)
{
    QFont font(wanted.face);
    // A weight of 0 or less means 400; others are clamped to 100..900, so 1000 becomes 900.
    font.setWeight(QFont::Weight(std::clamp(wanted.weight <= 0 ? 400 : wanted.weight, 100, 900)));
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    font.setStrikeOut(wanted.strikeOut);
    font.setStyleStrategy(strategyFor(wanted.quality));
    font.setHintingPreference(QFont::PreferFullHinting);
    // The pixel size is set last, after weight and italic, because pixelSizeForCell measures with
    // them.
    font.setPixelSize(pixelSizeForCell(font, wanted.height));
    return font;
}

QSize CPainterCanvas::size() const
{
    return m_image.size();
}

void CPainterCanvas::fillRect(const QRect &rect, KColor colour)
{
    // Normalising lets a rectangle given with negative width or height still fill.
    m_painter.fillRect(rect.normalized(), qtColour(colour));
}

void CPainterCanvas::frameRect(const QRect &rect, KColor colour)
{
    // The border is built from filled rectangles by the shared geometry, so it matches the other
    // canvases pixel for pixel.
    for (const QRect &edge : CCanvasGeometry::frameRects(rect.normalized()))
        m_painter.fillRect(edge, qtColour(colour));
}

void CPainterCanvas::drawLine(QPoint from, QPoint to, KColor colour, int width)
{
    const QColor c = qtColour(colour);
    for (const QRect &r : CCanvasGeometry::lineRects(from, to, width))
        m_painter.fillRect(r, c);
}

void CPainterCanvas::setPixel(QPoint at, KColor colour)
{
    m_painter.fillRect(QRect(at, QSize(1, 1)), qtColour(colour));
}

void CPainterCanvas::drawFocusRect(const QRect &rect)
{
    // Inverts every other border pixel, whatever the image format (a second call restores them).
    for (const QPoint &p : CCanvasGeometry::focusPixels(rect.normalized())) {
        // Points outside the image are skipped, since reading a pixel there gives no usable
        // colour.
        if (!m_image.rect().contains(p))
            continue;
        const QRgb px = m_image.pixel(p);
        m_painter.fillRect(QRect(p, QSize(1, 1)), QColor(255 - qRed(px), 255 - qGreen(px), 255 - qBlue(px)));
    }
}

void CPainterCanvas::selectFont(const FontSpec &font)
{
    // An equal spec skips rebuilding the font and metrics.
    if (font == m_spec)
        return;
    m_spec = font;
    m_font = qtFont(font);
    m_metrics = QFontMetrics(m_font);
    m_painter.setFont(m_font);
}

QSize CPainterCanvas::textExtent(const QString &text) const
{
    // The height is always the cell height, whatever the text.
    return QSize(m_metrics.horizontalAdvance(text), m_metrics.height());
}

void CPainterCanvas::setTextColour(KColor colour)
{
    m_textColour = colour;
}

void CPainterCanvas::setTextBackground(bool opaque, KColor colour)
{
    m_opaque = opaque;
    m_background = colour;
}

void CPainterCanvas::drawTextLine(QPoint topLeft, const QString &text)
{
    // The background fills the full cell before the glyphs so the text sits on it.
    if (m_opaque)
        m_painter.fillRect(QRect(topLeft, textExtent(text)), qtColour(m_background));
    m_painter.setPen(qtColour(m_textColour));
    // Qt places text by its baseline, so the ascent is added to the top edge.
    m_painter.drawText(QPoint(topLeft.x(), topLeft.y() + m_metrics.ascent()), text);
}

void CPainterCanvas::drawText(QPoint at, const QString &text)
{
    drawTextLine(at, text);
}

void CPainterCanvas::drawText(const QRect &rect, const QString &text, int flags)
{
    const auto measure = [this](const QString &s) { return m_metrics.horizontalAdvance(s); };
    const auto lines = CCanvasGeometry::layoutText(rect, text, flags, m_metrics.height(), measure);
    // save and restore keep the clip from reaching later calls.
    const bool clip = !(flags & TextFlag::NoClip);
    if (clip) {
        m_painter.save();
        m_painter.setClipRect(rect);
    }
    for (const auto &line : lines)
        drawTextLine(line.topLeft, line.text);
    if (clip)
        m_painter.restore();
}

void CPainterCanvas::drawPicture(QPoint at, const QImage &picture, const QRect &source,
                                 bool useTransparent, KColor transparent)
{
    const QRect src = source.intersected(picture.rect());
    if (src.isEmpty())
        return;
    // Offsets the destination by how far the source was cut at its top-left; a source at (-2,-3)
    // clipped to (0,0) draws at at + (2,3).
    const QPoint dest = at + (src.topLeft() - source.topLeft());
    if (!useTransparent) {
        m_painter.drawImage(dest, picture, src);
        return;
    }
    // Converted to ARGB32 so matching pixels can be made fully transparent.
    QImage part = picture.copy(src).convertToFormat(QImage::Format_ARGB32);
    const QRgb key = qRgb(kRed(transparent), kGreen(transparent), kBlue(transparent));
    for (int y = 0; y < part.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(part.scanLine(y));
        for (int x = 0; x < part.width(); ++x)
            if ((line[x] & 0x00FFFFFF) == (key & 0x00FFFFFF))
                line[x] = 0;
    }
    m_painter.drawImage(dest, part);
}
