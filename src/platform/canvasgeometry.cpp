// Shared pixel rules of the canvases: lines, focus outline, frame edges and text layout.
#include "platform/canvasgeometry.h"

#include "platform/canvas.h"

#include <QStringList>
#include <cstdlib>

QList<QRect> CCanvasGeometry::lineRects(QPoint from, QPoint to, int width)
{
    QList<QRect> rects;
    // Widths below 1 count as 1. half puts the extra pixel of an even width below or to the right.
    const int w = std::max(1, width);
    const int half = (w - 1) / 2;
    if (from == to)
        return rects;
    if (from.y() == to.y()) { // horizontal: one rectangle
        // A leftward line starts one past the end point so the end stays excluded: from (5,3) to
        // (2,3) at width 1 covers x 3-5.
        const int x0 = from.x() < to.x() ? from.x() : to.x() + 1;
        const int len = std::abs(to.x() - from.x());
        // At width 3, half is 1, so from (2,3) to (5,3) the rectangle spans x 1-5 and y 2-4: drawn
        // pixels 2-4 plus half a pen on each side.
        rects.append(QRect(x0 - half, from.y() - half, len + w - 1, w));
        return rects;
    }
    if (from.x() == to.x()) {
        const int y0 = from.y() < to.y() ? from.y() : to.y() + 1;
        const int len = std::abs(to.y() - from.y());
        rects.append(QRect(from.x() - half, y0 - half, w, len + w - 1));
        return rects;
    }
    // Bresenham, stopping before the end point.
    int x = from.x(), y = from.y();
    const int dx = std::abs(to.x() - x), dy = -std::abs(to.y() - y);
    const int sx = x < to.x() ? 1 : -1, sy = y < to.y() ? 1 : -1;
    int err = dx + dy;
    // The loop stops on reaching the end point without drawing it, so from (0,0) to (3,1) gives
    // three squares: (0,0), (1,0) and (2,1).
    while (!(x == to.x() && y == to.y())) {
        rects.append(QRect(x - half, y - half, w, w));
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
    return rects;
}

QList<QPoint> CCanvasGeometry::focusPixels(const QRect &rect)
{
    QList<QPoint> pixels;
    if (rect.isEmpty())
        return pixels;
    // Walk the border clockwise from the top-left corner, taking every other pixel.
    const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
    int i = 0;
    // i counts every border pixel, so the dots alternate along the whole outline rather than
    // starting again on each side.
    auto take = [&](int x, int y) { if ((i++ % 2) == 0) pixels.append(QPoint(x, y)); };
    for (int x = l; x <= r; ++x) take(x, t);
    for (int y = t + 1; y <= b; ++y) take(r, y);
    // These guards keep a one-pixel-high or one-pixel-wide rectangle from walking the same pixels
    // twice.
    if (b > t)
        for (int x = r - 1; x >= l; --x) take(x, b);
    if (r > l)
        for (int y = b - 1; y > t; --y) take(l, y);
    return pixels;
}

QList<QRect> CCanvasGeometry::frameRects(const QRect &rect)
{
    QList<QRect> rects;
    if (rect.isEmpty())
        return rects;
    // Top and bottom take the full width and the sides fill only the rows between them, so no
    // pixel is covered twice; a rectangle 1 pixel high gives one strip.
    rects.append(QRect(rect.left(), rect.top(), rect.width(), 1));
    if (rect.height() > 1)
        rects.append(QRect(rect.left(), rect.bottom(), rect.width(), 1));
    if (rect.height() > 2) {
        rects.append(QRect(rect.left(), rect.top() + 1, 1, rect.height() - 2));
        if (rect.width() > 1)
            rects.append(QRect(rect.right(), rect.top() + 1, 1, rect.height() - 2));
    }
    return rects;
}

QString CCanvasGeometry::endEllipsis(const QString &text, int maxWidth, const Measure &measure)
{
    // Text that fits is returned unchanged, with no dots added.
    if (measure(text) <= maxWidth)
        return text;
    const QString dots = QStringLiteral("...");
    // Longest prefix that fits with the dots; binary search over the prefix length.
    qsizetype lo = 0, hi = text.size();
    // lo always fits or is 0, and mid rounds up so the loop ends. When not even the dots fit, lo
    // ends at 0 and the dots alone are returned, still wider than maxWidth.
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (measure(text.left(mid) + dots) <= maxWidth)
            lo = mid;
        else
            hi = mid - 1;
    }
    return text.left(lo) + dots;
}

QList<CCanvasGeometry::TextLine> CCanvasGeometry::layoutText(const QRect &rect, const QString &text,
                                                             int flags, int lineHeight,
                                                             const Measure &measure)
{
    // Single-line text keeps any line breaks as characters; otherwise both CRLF and LF start a new
    // line.
    const bool single = flags & TextFlag::SingleLine;
    QStringList lines;
    if (single) {
        lines.append(text);
    } else {
        QString t = text;
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        lines = t.split(QLatin1Char('\n'));
    }
    int y = rect.top();
    if (single && (flags & TextFlag::VCenter))
        y = rect.top() + (rect.height() - lineHeight) / 2;

    QList<TextLine> out;
    for (const QString &raw : lines) {
        TextLine line;
        line.text = (flags & TextFlag::EndEllipsis) ? endEllipsis(raw, rect.width(), measure) : raw;
        line.width = measure(line.text);
        int x = rect.left();
        // Center takes precedence over Right. A line wider than the rect gets a negative offset:
        // width 40 centred in 30 starts 5 pixels left of the rect.
        if (flags & TextFlag::Center)
            x = rect.left() + (rect.width() - line.width) / 2;
        else if (flags & TextFlag::Right)
            x = rect.left() + rect.width() - line.width;
        line.topLeft = QPoint(x, y);
        out.append(line);
        // Lines are stacked lineHeight apart, with no stop at the bottom edge of the rect.
        y += lineHeight;
    }
    return out;
}
