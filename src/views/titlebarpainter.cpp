// CTitleBarPainter: full and thin title bars, the category picture box and the gradients.
// Rectangles in left, top, right, bottom form exclude their right and bottom edges.
#include "views/titlebarpainter.h"

#include "views/viewfonts.h"

#include <algorithm>

namespace {
QRect span(int left, int top, int right, int bottom)
{
    // Turns the exclusive right and bottom edges into a width and a height.
    return QRect(left, top, right - left, bottom - top);
}

int channel(KColor c, int index)
{
    return index == 0 ? kRed(c) : index == 1 ? kGreen(c) : kBlue(c);
}

constexpr KColor kWhite = kRgb(255, 255, 255);
} // namespace

KColor CTitleBarPainter::blendFloat(KColor c1, KColor c2, int step, int span)
{
    int out[3];
    for (int i = 0; i < 3; ++i) {
        const int a = channel(c1, i);
        const int b = channel(c2, i);
        // The product is exact; only the division and the subtraction round.
        const double value = double(a) - double((a - b) * step) / double(span);
        // int() cuts toward zero before the clamp. For example, a 200, b 100, step 1, span 4 gives
        // 200 - 25 = 175.
        out[i] = std::clamp(int(value), 0, 255);
    }
    return kRgb(out[0], out[1], out[2]);
}

KColor CTitleBarPainter::blendLine(KColor c1, KColor c2, int i, int half)
{
    int out[3];
    for (int k = 0; k < 3; ++k) {
        const int a = channel(c1, k);
        const int b = channel(c2, k);
        // Integer division truncates toward zero in each channel. For example, a 0, b 255, i 1,
        // half 4 gives 255 + (-255 / 4) = 255 - 63 = 192. i 0 gives c2 and i = half gives c1.
        out[k] = std::clamp(b + (a - b) * i / half, 0, 255);
    }
    return kRgb(out[0], out[1], out[2]);
}

void CTitleBarPainter::drawFullBackground(ICanvas &canvas, int left, int top, int right, int bottom,
                                          KColor c1, KColor c2) const
{
    // The outline covers the whole rectangle, and the fills start one pixel inside it.
    canvas.frameRect(span(left, top, right, bottom), kOutline);
    if (!m_style.gradient) {
        canvas.fillRect(span(left + 1, top + 1, right - 1, bottom - 1), c1);
        return;
    }
    if (!m_style.horzGradient) {
        const int w = right - left;
        // Columns: the left three quarters are solid c1 and the rest blends column by column. For
        // left 0 and right 100: threeQuarters is 75, and columns 76..98 take step x - 75 over span
        // 25.
        const int threeQuarters = (w / 4) * 3;
        canvas.fillRect(span(left + 1, top + 1, left + threeQuarters + 1, bottom - 1), c1);
        const int x0 = left + threeQuarters;
        for (int x = x0 + 1; x <= right - 2; ++x)
            canvas.drawLine(QPoint(x, top + 1), QPoint(x, bottom - 1),
                            blendFloat(c1, c2, x - x0, right - x0));
        return;
    }
    // Rows: the top third is solid and the rows below it blend. For top 0 and bottom 30: t is 10,
    // y0 is 9, and rows 10..28 take step y - 9 over span 21.
    const int t = (bottom - top) / 3;
    canvas.fillRect(span(left + 1, top + 1, right - 1, top + t), c1);
    const int y0 = top + t - 1;
    for (int y = y0 + 1; y <= bottom - 2; ++y)
        canvas.drawLine(QPoint(left + 1, y), QPoint(right - 1, y), blendFloat(c1, c2, y - y0, bottom - y0));
}

void CTitleBarPainter::drawGradientLine(ICanvas &canvas, int x1, int x2, int y, KColor c1, KColor c2) const
{
    if (x2 < x1)
        return;
    if (!m_style.gradient) {
        canvas.drawLine(QPoint(x1, y), QPoint(x2 + 1, y), c2);
        return;
    }
    // For x1 3 and x2 237, half is 117: the line is solid c2 up to 120, then pixels 120..237 take
    // i 0..117 and run from c2 to c1.
    const int half = (x2 - x1) / 2;
    if (half <= 0) { // too short for a gradient: the plain line
        canvas.drawLine(QPoint(x1, y), QPoint(x2 + 1, y), c2);
        return;
    }
    canvas.drawLine(QPoint(x1, y), QPoint(x1 + half, y), c2);
    for (int x = x1 + half, i = 0; x <= x2; ++x, ++i)
        canvas.setPixel(QPoint(x, y), blendLine(c1, c2, i, half));
}

void CTitleBarPainter::drawCategoryBox(ICanvas &canvas, int y, const QImage &picture, bool thin) const
{
    // The 12 x 12 box sits 2 pixels below y on a thin bar and 1 above it on a full bar; the 8 x 8
    // picture is inset 2 pixels.
    const int top = thin ? y + 2 : y - 1;
    canvas.fillRect(span(6, top, 18, top + 12), kWhite);
    canvas.frameRect(span(6, top, 18, top + 12), kOutline);
    canvas.drawPicture(QPoint(8, top + 2), picture, QRect(0, 0, 8, 8));
}

int CTitleBarPainter::draw(ICanvas &canvas, int clientWidth, int x, int y, const QString &leftText,
                           const QString &rightText, const QImage *categoryPicture, bool compact,
                           bool full) const
{
    const int left = 0;
    const int right = clientWidth;
    canvas.setTextBackground(false);
    // The text moves 14 pixels right to clear the category box.
    const int textX = categoryPicture ? x + 14 : x;

    if (!m_style.thinBar || full) {
        const int barRight = right - 2;
        // A full bar is used when THINBAR is off or full is set. It runs from 2 pixels inside the
        // left edge to 2 inside the right, and from 2 above the text to 2 below the bold row
        // height.
        drawFullBackground(canvas, left + 2, y - 2, barRight, y + m_fonts.boldRowHeight() + 2,
                           m_style.primary, m_style.second);
        if (categoryPicture)
            drawCategoryBox(canvas, y, *categoryPicture, false);
        canvas.selectFont(m_fonts.bold());
        canvas.setTextColour(kWhite);
        canvas.drawText(QPoint(textX, y), leftText);
        if (!rightText.isEmpty())
            canvas.drawText(QPoint(barRight - 6 - canvas.textExtent(rightText).width(), y), rightText);
        return m_fonts.titleHeight();
    }

    // The thin bar's underline sits on row barBottom - 1: 2 pixels below the title height when
    // compact, otherwise 12, which includes the 10-pixel top margin.
    const int barBottom = y + m_fonts.titleHeight() + (compact ? 2 : 12);
    drawGradientLine(canvas, left + 3, right - 3, barBottom - 1, m_style.primary, m_style.second);
    if (categoryPicture)
        drawCategoryBox(canvas, y, *categoryPicture, true);
    const int textY = compact ? y : y + 10;
    canvas.selectFont(m_fonts.title());
    canvas.setTextColour(m_style.primary);
    canvas.drawText(QPoint(textX, textY), leftText);
    // The bottom of the left text is measured with "XXX" when that text is empty, so the right
    // text still has a bottom to line up with.
    const int leftBottom = textY + canvas.textExtent(leftText.isEmpty() ? QStringLiteral("XXX") : leftText).height();
    if (!rightText.isEmpty()) {
        canvas.selectFont(m_fonts.list());
        canvas.setTextColour(kGreyText);
        const QSize extent = canvas.textExtent(rightText);
        // The right text is grey in the list font. It ends 8 pixels from the client's right edge,
        // and its bottom lines up with the left text's bottom.
        canvas.drawText(QPoint(right - 2 - 6 - extent.width(), leftBottom - extent.height()), rightText);
    }
    // The returned height leaves out the 10-pixel margin when compact, just as the text position
    // does.
    return m_fonts.titleHeight() + (compact ? 0 : 10);
}
