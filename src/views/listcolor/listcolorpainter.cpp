// CListColorPainter: one row of the colour list.
#include "views/listcolor/listcolorpainter.h"

namespace {
constexpr int kPictureTop = 1;
constexpr int kSmallPictureDrop = 3; // pictures under 10 pixels high sit lower, on the text
const QString kEllipsis = QStringLiteral("...");

// Fits the text against the whole box width with the margin, then draws it in the box narrowed by
// `inset` on both sides; for a 100-pixel box and inset 2 the text is placed in 96 pixels.
void drawFitted(ICanvas &canvas, const QRect &box, const QString &text, int margin, int inset, int align)
{
    const QString fitted = CListColorPainter::fitText(canvas, text, box.width(), margin);
    // A shortened text is always left-aligned, so its start stays where the eye looks for it.
    const int horizontal = fitted == text ? align : TextFlag::Left;
    canvas.drawText(box.adjusted(inset, 0, -inset, 0), fitted,
                    horizontal | TextFlag::VCenter | TextFlag::SingleLine);
}
} // namespace

// Selection wins over alternation; with alternate rows on, row 3 gets the alternate colour and row
// 2 the window colour.
KColor CListColorPainter::background(int row, bool selected) const
{
    if (selected)
        return system.highlight;
    return alternateRows && row % 2 == 1 ? alternateColour : system.window;
}

KColor CListColorPainter::textColour(const ListColorRow &data) const
{
    if (data.selected)
        return system.highlightText;
    // The selection colour is chosen before this test, so a selected row ignores its own colour.
    if (data.colour == -1 || systemTextOnly)
        return system.windowText;
    return KColor(data.colour);
}

QString CListColorPainter::fitText(const ICanvas &canvas, const QString &text, int width, int margin)
{
    // The test is strict, so a text exactly as wide as `width - margin` is shortened: 90 pixels of
    // text with margin 4 in width 94 gives 94 < 94, false.
    if (text.isEmpty() || canvas.textExtent(text).width() + margin < width)
        return text;
    const int ellipsis = canvas.textExtent(kEllipsis).width();
    // Chopping starts one character short and stops at one character even if that still does not
    // fit, so the result is never just "...".
    QString prefix = text.left(text.size() - 1);
    while (prefix.size() > 1 && canvas.textExtent(prefix).width() + ellipsis + margin >= width)
        prefix.chop(1);
    // Only a one-character text reaches here with an empty prefix; it comes back as that character
    // plus "...".
    if (prefix.isEmpty())
        prefix = text.left(1);
    return prefix + kEllipsis;
}

CListColorPainter::Drawn CListColorPainter::paintRow(ICanvas &canvas, int row, const QRect &rect,
                                                     const ListColorRow &data,
                                                     const QList<ListColorColumn> &columns,
                                                     const QList<QImage> &pictures, const QRect &clip) const
{
    Drawn drawn;
    drawn.background = background(row, data.selected);
    drawn.text = textColour(data);
    // The fill starts one pixel down, leaving the row's top line as it was; kPictureTop places the
    // picture on the first filled line.
    canvas.fillRect(rect.adjusted(0, 1, 0, 0), drawn.background);
    // Both grid lines reach one pixel past the rect's last pixel.
    canvas.drawLine(QPoint(rect.left(), rect.bottom()), QPoint(rect.right() + 1, rect.bottom()), gridColour);
    canvas.drawLine(QPoint(rect.right(), rect.top() + 1), QPoint(rect.right(), rect.bottom() + 1), gridColour);

    // The picture column is as wide as the pictures (none when the list has no pictures).
    const int pictureWidth = pictures.isEmpty() ? 0 : pictures.first().width();
    if (data.picture >= 0 && data.picture < pictures.size()) {
        const QImage &picture = pictures[data.picture];
        const int drop = picture.height() < 10 ? kSmallPictureDrop : 0;
        canvas.drawPicture(QPoint(rect.left(), rect.top() + kPictureTop + drop), picture, picture.rect());
    }
    canvas.setTextColour(drawn.text);
    // Turned on so the text cells are painted in the row's background, and turned off again after
    // the last column.
    canvas.setTextBackground(true, drawn.background);

    // Without columns the label spans the whole row.
    const int firstWidth = columns.isEmpty() ? rect.width() : columns.first().width;
    const QRect label(rect.left() + pictureWidth, rect.top(), firstWidth - pictureWidth, rect.height());
    const QString first = data.texts.value(0);
    drawFitted(canvas, label, first, kFirstMargin, 2, TextFlag::Left);
    // Recorded with the label width, the same width drawFitted fitted against, so the record
    // matches what was drawn.
    drawn.texts << fitText(canvas, first, label.width(), kFirstMargin);

    int left = label.right() + 1;
    for (int column = 1; column < columns.size(); ++column) {
        const int width = columns[column].width;
        const QRect box(left, rect.top(), width, rect.height());
        // The left edge advances before any skip, so skipped columns still keep later columns in
        // place.
        left += width;
        const QString text = data.texts.value(column);
        // A column that has zero width, lies outside the clip horizontally or has no text is not
        // drawn; an empty entry is still added so `drawn.texts` keeps one entry per column.
        if (width <= 0 || box.left() >= clip.right() + 1 || box.right() < clip.left() || text.isEmpty()) {
            drawn.texts << QString();
            continue;
        }
        drawFitted(canvas, box, text, kFurtherMargin, 6, columns[column].align);
        drawn.texts << fitText(canvas, text, width, kFurtherMargin);
    }
    canvas.setTextBackground(false);
    return drawn;
}
