// Title bars on the recording canvas (fixed glyph metrics: the cell is as tall as the font,
// so the bold row height is 11 and the title height 15): bar rectangles, the gradients'
// colours at chosen columns and rows, the category box and the text positions.
#include "platform/recordingcanvas.h"
#include "views/titlebarpainter.h"
#include "views/viewfonts.h"

#include <gtest/gtest.h>

namespace {
constexpr KColor kPrimary = kRgb(75, 0, 130);
constexpr KColor kSecond = kRgb(0, 255, 0);

struct Bars
{
    explicit Bars(CTitleBarPainter::Style style) : painter(style, fonts)
    {
        fonts.create(true, 11);
        fonts.measure(canvas, true);
    }
    CRecordingCanvas canvas{QSize(240, 120)};
    CViewFonts fonts;
    CTitleBarPainter painter;
};

CTitleBarPainter::Style style(bool thin, bool gradient, bool horizontal)
{
    CTitleBarPainter::Style s;
    s.thinBar = thin;
    s.gradient = gradient;
    s.horzGradient = horizontal;
    return s;
}
} // namespace

TEST(TitleBarPainter, VerticalGradientColumnsOfAFullBar)
{
    // Bar (2, 18)-(238, 33): w = 236, the first (236 / 4) * 3 = 177 columns plain, the gradient
    // from x0 = 179 over 59 columns, each channel cut toward zero.
    Bars bars(style(false, true, false));
    bars.painter.draw(bars.canvas, 240, 8, 20, QStringLiteral("Monday"), QString());
    const struct { int x; KColor colour; } cases[] = {
        {3, kPrimary}, {179, kPrimary}, {180, kRgb(73, 4, 127)}, {208, kRgb(38, 125, 66)},
        {236, kRgb(2, 246, 4)}, {237, CTitleBarPainter::kOutline}, {2, CTitleBarPainter::kOutline},
    };
    for (const auto &c : cases)
        EXPECT_EQ(bars.canvas.colourAt(c.x, 25), c.colour) << "column " << c.x;
    EXPECT_EQ(bars.canvas.colourAt(200, 18), CTitleBarPainter::kOutline);
    EXPECT_EQ(bars.canvas.colourAt(200, 32), CTitleBarPainter::kOutline);
}

TEST(TitleBarPainter, HorizontalGradientRowsOfAFullBar)
{
    // Height 15: t = 5, rows 19..22 plain, y0 = 22, rows 23..31 over a span of 11.
    Bars bars(style(false, true, true));
    bars.painter.draw(bars.canvas, 240, 8, 20, QStringLiteral("Monday"), QString());
    const struct { int y; KColor colour; } cases[] = {
        {19, kPrimary}, {22, kPrimary}, {23, kRgb(68, 23, 118)}, {27, kRgb(40, 115, 70)},
        {31, kRgb(13, 208, 23)}, {32, CTitleBarPainter::kOutline},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(bars.canvas.colourAt(3, c.y), c.colour) << "row " << c.y;
        EXPECT_EQ(bars.canvas.colourAt(236, c.y), c.colour) << "row " << c.y;
    }
}

TEST(TitleBarPainter, PlainFullBarTextsAndCategoryBox)
{
    Bars bars(style(true, false, false));
    const QImage picture(8, 8, QImage::Format_RGB32);
    const int height = bars.painter.draw(bars.canvas, 240, 8, 20, QStringLiteral("Monday"),
                                         QStringLiteral("W3"), &picture, false, true);
    EXPECT_EQ(height, 15);
    EXPECT_EQ(bars.canvas.colourAt(100, 25), kPrimary);
    // The box (6, 19)-(18, 31), outlined, with the picture at (8, 21); the text moves 14 right.
    EXPECT_EQ(bars.canvas.colourAt(6, 19), CTitleBarPainter::kOutline);
    EXPECT_EQ(bars.canvas.colourAt(17, 30), CTitleBarPainter::kOutline);
    EXPECT_EQ(bars.canvas.colourAt(7, 20), kRgb(255, 255, 255));
    const CanvasOp *left = bars.canvas.findText(QStringLiteral("Monday"));
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->rect.topLeft(), QPoint(22, 20));
    EXPECT_EQ(left->colour, kRgb(255, 255, 255));
    EXPECT_EQ(left->font.weight, 700);
    const CanvasOp *right = bars.canvas.findText(QStringLiteral("W3"));
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->rect.right() + 1, 238 - 6); // right end 6 pixels inside the bar
}

TEST(TitleBarPainter, ThinBarUnderlineGradient)
{
    // Compact thin bar at y 20: underline on row 20 + 15 + 2 - 1, x 3..237 (234 wide, half 117):
    // x 3..119 in the second colour, then column i = x - 120 at c2 + (c1 - c2) * i / 117 with
    // the division cut toward zero (green at i = 50: 255 - 108 = 147, not 146).
    Bars bars(style(true, true, true));
    const int height = bars.painter.draw(bars.canvas, 240, 8, 20, QStringLiteral("1/14/2004"),
                                         QStringLiteral("Wednesday"), nullptr, true);
    EXPECT_EQ(height, 15);
    const struct { int x; KColor colour; } cases[] = {
        {3, kSecond}, {119, kSecond}, {120, kSecond}, {170, kRgb(32, 147, 55)}, {237, kPrimary},
        {2, kRgb(255, 255, 255)}, {238, kRgb(255, 255, 255)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(bars.canvas.colourAt(c.x, 36), c.colour) << "column " << c.x;
    const CanvasOp *left = bars.canvas.findText(QStringLiteral("1/14/2004"));
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->rect.topLeft(), QPoint(8, 20));
    EXPECT_EQ(left->colour, kPrimary);
    const CanvasOp *right = bars.canvas.findText(QStringLiteral("Wednesday"));
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->colour, CTitleBarPainter::kGreyText);
    EXPECT_EQ(right->rect.bottom(), left->rect.bottom()); // bottoms aligned
    EXPECT_EQ(right->rect.right() + 1, 240 - 2 - 6);
}

TEST(TitleBarPainter, ThinBarNotCompactMovesDownTenAndPlainUnderline)
{
    Bars bars(style(true, false, false));
    const int height = bars.painter.draw(bars.canvas, 240, 8, 20, QStringLiteral("Dates"), QString());
    EXPECT_EQ(height, 25);
    EXPECT_EQ(bars.canvas.findText(QStringLiteral("Dates"))->rect.top(), 30);
    for (int x : {3, 120, 237})
        EXPECT_EQ(bars.canvas.colourAt(x, 20 + 15 + 12 - 1), kSecond);
}

TEST(TitleBarPainter, GradientLineTooShortOrOddStaysInRange)
{
    // Lines one or two pixels long have no half to divide by; an odd width overshoots by one
    // step at its right end, which stays within the channel range.
    Bars bars(style(true, true, true));
    bars.painter.drawGradientLine(bars.canvas, 10, 11, 5, kPrimary, kSecond);
    EXPECT_EQ(bars.canvas.colourAt(10, 5), kSecond);
    EXPECT_EQ(bars.canvas.colourAt(11, 5), kSecond);
    EXPECT_EQ(CTitleBarPainter::blendLine(kRgb(255, 0, 0), kRgb(0, 255, 0), 11, 10), kRgb(255, 0, 0));
}
