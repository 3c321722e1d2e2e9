// Recording canvas: fixed glyph metrics, a log of calls and a pixel image of the shapes.
#include "platform/recordingcanvas.h"

#include "platform/canvasgeometry.h"
#include "platform/qt/paintercanvas.h"

#include <QStringList>

CRecordingCanvas::CRecordingCanvas(QSize size, KColor background)
    : m_image(size, QImage::Format_RGB32)
{
    // The background is filled before the painter canvas opens on the image.
    m_image.fill(CPainterCanvas::qtColour(background));
    // m_image is declared before m_pixels, so it is destroyed after the painter that draws into
    // it.
    m_pixels = std::make_unique<CPainterCanvas>(m_image);
}

// Defined here because the unique_ptr needs CPainterCanvas complete at destruction.
CRecordingCanvas::~CRecordingCanvas() = default;

CanvasOp &CRecordingCanvas::record(CanvasOp::Kind kind)
{
    // The returned reference stays valid only until the next append, since the list may
    // reallocate.
    m_ops.append(CanvasOp{});
    m_ops.last().kind = kind;
    return m_ops.last();
}

QSize CRecordingCanvas::size() const
{
    return m_image.size();
}

void CRecordingCanvas::fillRect(const QRect &rect, KColor colour)
{
    CanvasOp &op = record(CanvasOp::Kind::FillRect);
    op.rect = rect;
    op.colour = colour;
    m_pixels->fillRect(rect, colour);
}

void CRecordingCanvas::frameRect(const QRect &rect, KColor colour)
{
    CanvasOp &op = record(CanvasOp::Kind::FrameRect);
    op.rect = rect;
    op.colour = colour;
    m_pixels->frameRect(rect, colour);
}

void CRecordingCanvas::drawLine(QPoint from, QPoint to, KColor colour, int width)
{
    CanvasOp &op = record(CanvasOp::Kind::Line);
    op.from = from;
    op.to = to;
    op.colour = colour;
    op.width = width;
    m_pixels->drawLine(from, to, colour, width);
}

void CRecordingCanvas::setPixel(QPoint at, KColor colour)
{
    CanvasOp &op = record(CanvasOp::Kind::Pixel);
    op.from = at;
    op.colour = colour;
    m_pixels->setPixel(at, colour);
}

void CRecordingCanvas::drawFocusRect(const QRect &rect)
{
    CanvasOp &op = record(CanvasOp::Kind::FocusRect);
    op.rect = rect;
    m_pixels->drawFocusRect(rect);
}

void CRecordingCanvas::selectFont(const FontSpec &font)
{
    // Only the state changes; textExtent and later Text records use this font.
    m_font = font;
    CanvasOp &op = record(CanvasOp::Kind::SelectFont);
    op.font = font;
}

QSize CRecordingCanvas::textExtent(const QString &text) const
{
    // Weight 700 or more counts as bold; "Hello" in a bold font measures 5*7 = 35 wide and
    // font.height tall.
    const int glyph = m_font.weight >= 700 ? kBoldGlyphWidth : kGlyphWidth;
    // Counts UTF-16 units, so a character outside the basic plane counts twice.
    return QSize(int(text.size()) * glyph, m_font.height);
}

void CRecordingCanvas::setTextColour(KColor colour)
{
    // Stored for later Text records; nothing is painted.
    m_textColour = colour;
    CanvasOp &op = record(CanvasOp::Kind::TextColour);
    op.colour = colour;
}

void CRecordingCanvas::setTextBackground(bool opaque, KColor colour)
{
    m_opaque = opaque;
    m_background = colour;
    CanvasOp &op = record(CanvasOp::Kind::TextBackground);
    op.opaque = opaque;
    op.background = colour;
}

void CRecordingCanvas::textLine(QPoint topLeft, const QString &shown, const QString &source, int flags,
                                const QRect &bounds)
{
    // Each line records the state in force, so a test can check colour, font and background per
    // line.
    CanvasOp &op = record(CanvasOp::Kind::Text);
    op.rect = QRect(topLeft, textExtent(shown));
    op.bounds = bounds;
    op.colour = m_textColour;
    op.text = shown;
    op.source = source;
    op.flags = flags;
    op.font = m_font;
    op.opaque = m_opaque;
    op.background = m_background;
    if (m_opaque) {
        QRect cell = op.rect;
        // flags of -1 marks the point form, which has no bounds; in the rectangle form the
        // background is cut to the rectangle unless NoClip is set.
        if (flags >= 0 && !(flags & TextFlag::NoClip))
            cell = cell.intersected(bounds);
        // Only the background reaches the pixel image; glyphs are never painted.
        m_pixels->fillRect(cell, m_background);
    }
}

void CRecordingCanvas::drawText(QPoint at, const QString &text)
{
    // The point form keeps the text as one line, with no layout and empty bounds.
    textLine(at, text, text, -1, QRect());
}

void CRecordingCanvas::drawText(const QRect &rect, const QString &text, int flags)
{
    const auto measure = [this](const QString &s) { return textExtent(s).width(); };
    // Each laid-out line becomes its own Text record, all with the whole text as source.
    for (const auto &line : CCanvasGeometry::layoutText(rect, text, flags, m_font.height, measure))
        textLine(line.topLeft, line.text, text, flags, rect);
}

void CRecordingCanvas::drawPicture(QPoint at, const QImage &picture, const QRect &source,
                                   bool useTransparent, KColor transparent)
{
    CanvasOp &op = record(CanvasOp::Kind::Picture);
    // The destination has the full source size, unclipped, while the painter canvas clips to the
    // picture.
    op.rect = QRect(at, source.size());
    op.bounds = source;
    op.useTransparent = useTransparent;
    op.transparent = transparent;
    m_pixels->drawPicture(at, picture, source, useTransparent, transparent);
}

QList<CanvasOp> CRecordingCanvas::ops(CanvasOp::Kind kind) const
{
    // Returns copies, so they stay valid after clearOps.
    QList<CanvasOp> out;
    for (const CanvasOp &op : m_ops)
        if (op.kind == kind)
            out.append(op);
    return out;
}

QStringList CRecordingCanvas::drawnTexts() const
{
    QStringList out;
    for (const CanvasOp &op : m_ops)
        if (op.kind == CanvasOp::Kind::Text)
            out.append(op.text);
    return out;
}

const CanvasOp *CRecordingCanvas::findText(const QString &text) const
{
    // The pointer points into m_ops and goes stale after further drawing or clearOps.
    for (const CanvasOp &op : m_ops)
        if (op.kind == CanvasOp::Kind::Text && op.text == text)
            return &op;
    return nullptr;
}

const CanvasOp *CRecordingCanvas::findTextContaining(const QString &part) const
{
    for (const CanvasOp &op : m_ops)
        if (op.kind == CanvasOp::Kind::Text && op.text.contains(part))
            return &op;
    return nullptr;
}

KColor CRecordingCanvas::colourAt(QPoint at) const
{
    if (!m_image.rect().contains(at))
        return 0xFFFFFFFF;
    // Alpha is dropped; the image is RGB32.
    const QRgb px = m_image.pixel(at);
    return kRgb(qRed(px), qGreen(px), qBlue(px));
}

const QImage &CRecordingCanvas::image() const
{
    return m_image;
}

namespace {
QString hex(KColor c)
{
    // Six lowercase hex digits, zero-padded; kRgb(255, 0, 0), stored as 0x0000FF, prints "0000ff".
    return QStringLiteral("%1").arg(c, 6, 16, QLatin1Char('0'));
}
QString rectText(const QRect &r)
{
    // QRect(2, 3, 10, 4) prints "(2,3 10x4)".
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
} // namespace

QString CRecordingCanvas::describe(const CanvasOp &op)
{
    using K = CanvasOp::Kind;
    switch (op.kind) {
    case K::FillRect: return QStringLiteral("fill %1 %2").arg(rectText(op.rect), hex(op.colour));
    case K::FrameRect: return QStringLiteral("frame %1 %2").arg(rectText(op.rect), hex(op.colour));
    case K::Line:
        return QStringLiteral("line (%1,%2)-(%3,%4) w%5 %6")
            .arg(op.from.x()).arg(op.from.y()).arg(op.to.x()).arg(op.to.y()).arg(op.width).arg(hex(op.colour));
    case K::Pixel: return QStringLiteral("pixel (%1,%2) %3").arg(op.from.x()).arg(op.from.y()).arg(hex(op.colour));
    case K::FocusRect: return QStringLiteral("focus %1").arg(rectText(op.rect));
    case K::SelectFont:
        return QStringLiteral("font %1 %2 w%3%4").arg(op.font.face).arg(op.font.height).arg(op.font.weight)
            .arg(op.font.italic ? QStringLiteral(" italic") : QString());
    case K::TextColour: return QStringLiteral("textcolour %1").arg(hex(op.colour));
    case K::TextBackground:
        return QStringLiteral("textbk %1 %2").arg(op.opaque ? QStringLiteral("opaque") : QStringLiteral("transparent"),
                                                  hex(op.background));
    case K::Text:
        // Shows the line as drawn; the source text and flags are left out.
        return QStringLiteral("text %1 %2 \"%3\"").arg(rectText(op.rect), hex(op.colour), op.text);
    case K::Picture:
        return QStringLiteral("picture %1 from %2%3").arg(rectText(op.rect), rectText(op.bounds),
                                                          op.useTransparent ? QStringLiteral(" transparent ") + hex(op.transparent) : QString());
    }
    // Reached only for a kind outside the enumerators; it gives an empty line in the log.
    return QString();
}

QString CRecordingCanvas::log() const
{
    QStringList lines;
    for (const CanvasOp &op : m_ops)
        lines.append(describe(op));
    // Lines are joined without a trailing newline, and an empty log gives an empty string.
    return lines.join(QLatin1Char('\n'));
}
