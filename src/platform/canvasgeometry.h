// CCanvasGeometry: the pixel rules both canvases share, so that the painted picture and the
// recorded one agree: which pixels a line covers (end point excluded), the dotted focus outline,
// and where the lines of a text go inside a rectangle (alignment, end ellipsis). Device pixels.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

class CCanvasGeometry
{
public:
    using Measure = std::function<int(const QString &)>; // text width in pixels

    // Rectangles covering a line from `from` to `to`, the end point excluded; a line of
    // width w covers a w x w square centred on each pixel of the one-pixel line.
    static QList<QRect> lineRects(QPoint from, QPoint to, int width);
    // Pixels of the dotted focus outline: every other pixel along the inside border.
    static QList<QPoint> focusPixels(const QRect &rect);
    // The four one-pixel edges of a frame drawn inside rect (empty for an empty rect).
    static QList<QRect> frameRects(const QRect &rect);

    struct TextLine
    {
        QString text;    // as shown, after the end ellipsis
        QPoint topLeft;  // top-left of the text cell
        int width = 0;
    };
    // Lays text out in rect by the TextFlag flags: one line with SingleLine, else one line per
    // '\n'; horizontal alignment per line; VCenter only with SingleLine; EndEllipsis shortens a
    // line that is too wide to a prefix followed by "...".
    static QList<TextLine> layoutText(const QRect &rect, const QString &text, int flags,
                                      int lineHeight, const Measure &measure);
    static QString endEllipsis(const QString &text, int maxWidth, const Measure &measure);
};
