// CTitleBarPainter: the section headers of the schedule, task and contact pictures (full bars
// with a plain or gradient background, or thin underlined bars) and the gradient line painter.
// Coordinates are canvas pixels; colours 0x00BBGGRR. Rectangles given as left, top, right,
// bottom have their right and bottom edges outside the area.
#pragma once

#include "platform/canvas.h"

class CViewFonts;

class CTitleBarPainter
{
public:
    struct Style
    {
        KColor primary = kRgb(75, 0, 130); // TITLEPRIMARY
        KColor second = kRgb(0, 255, 0);   // TITLESECOND
        bool thinBar = true;               // THINBAR
        bool gradient = true;              // GRADIENT
        bool horzGradient = true;          // HORZGRADIENT
    };

    static constexpr KColor kOutline = kRgb(0, 0, 110);
    static constexpr KColor kGreyText = kRgb(105, 120, 120);

    CTitleBarPainter(const Style &style, const CViewFonts &fonts) : m_style(style), m_fonts(fonts) {}

    // Draws a title bar across a client of that width at (x, y). categoryPicture (8 x 8) is
    // shown in a framed box when given. compact: a thin bar without the 10-pixel top margin;
    // full: a full bar even when THINBAR is on. Returns the bar's height.
    int draw(ICanvas &canvas, int clientWidth, int x, int y, const QString &leftText,
             const QString &rightText, const QImage *categoryPicture = nullptr, bool compact = false,
             bool full = false) const;

    // Background of a full bar in the rectangle (left, top, right, bottom): outline, then the
    // plain fill or the gradient of the style, running from c1 to c2.
    void drawFullBackground(ICanvas &canvas, int left, int top, int right, int bottom, KColor c1,
                            KColor c2) const;
    // The underline of a thin bar and the gradient rule: pixels x1 to x2 (both included) of row
    // y, plain c2, or with the gradient on c2 over the left half and c2 to c1 over the right.
    void drawGradientLine(ICanvas &canvas, int x1, int x2, int y, KColor c1, KColor c2) const;

    // The colour that a gradient column or row at offset step of span takes: each channel
    // c1 - (c1 - c2) * step / span, worked out in floating point and cut toward zero.
    static KColor blendFloat(KColor c1, KColor c2, int step, int span);
    // c2 + (c1 - c2) * i / half per channel in integer arithmetic, kept within 0..255.
    static KColor blendLine(KColor c1, KColor c2, int i, int half);

private:
    void drawCategoryBox(ICanvas &canvas, int y, const QImage &picture, bool thin) const;

    Style m_style;
    const CViewFonts &m_fonts;
};
