// CArtwork: pictures drawn on a 16-unit grid and scaled to the asked size, in one palette
// (ink outlines, a blue accent, red for removal, green for adding).
#include "app/artwork.h"

#include "settings/viewcommands.h"
#include "app/appcommands.h"

#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Shared palette for every picture. Grid starts each picture with a kInk pen, so outlines are ink
// unless a case sets another pen.
const QColor kInk(0x2b, 0x3a, 0x55);
const QColor kBlue(0x3d, 0x7b, 0xd9);
const QColor kPaleBlue(0xd6, 0xe4, 0xf8);
const QColor kRed(0xd0, 0x43, 0x3c);
const QColor kGreen(0x3e, 0x9b, 0x4f);
const QColor kOrange(0xee, 0x9a, 0x2c);
const QColor kPaper(0xff, 0xff, 0xff);

// Every picture starts as a fully transparent premultiplied ARGB image, so anything left unpainted
// stays see-through; disabledVersion converts its result back to this same format.
QImage canvas(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A painter on a 16 x 16 grid (scaled to the image), antialiased, with a 1-unit ink pen.
struct Grid
{
    // Declared before p so that it is constructed first: the initializer list opens the painter on
    // it, and members are initialized in declaration order.
    QImage image;
    QPainter p;
    // units is the side of the drawing grid. With the default 16 and a 32 x 32 image the scale is
    // 2, so the point (8, 8) lands on pixel (16, 16); fileIcon passes 32 for a finer grid. A
    // non-square size scales each axis on its own and stretches the drawing.
    explicit Grid(QSize size, qreal units = 16) : image(canvas(size)), p(&image)
    {
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size.width() / units, size.height() / units);
        pen(kInk);
    }
    // Round caps and joins soften stroke ends; the width is in grid units, so it grows with the
    // image.
    void pen(const QColor &c, qreal w = 1.0)
    {
        p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    // The painter is ended before the image is handed back, so the returned copy holds every
    // stroke.
    QImage done()
    {
        p.end();
        return image;
    }
};

// Calendar outline used by several pictures: a white rounded page, a header band in the given
// color and two pegs. The 1.2-unit peg pen stays set, so callers that draw afterwards get it
// unless they set their own pen.
void calendar(QPainter &p, const QColor &head)
{
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(1.5, 2.5, 13, 12), 1.5, 1.5);
    p.setBrush(head);
    p.drawRect(QRectF(1.5, 2.5, 13, 3.5));
    p.setPen(QPen(kInk, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4.5, 1), QPointF(4.5, 3.5));
    p.drawLine(QPointF(11.5, 1), QPointF(11.5, 3.5));
}

// A closed seven-point arrow with its tip at x = 2 (left) or x = 14 (right) and a shaft 5 units
// tall, from y = 5.5 to 10.5. The right arrow mirrors the left about x = 8.
void arrow(QPainter &p, bool left, const QColor &c)
{
    QPainterPath path;
    if (left) {
        path.moveTo(2, 8); path.lineTo(8, 2.5); path.lineTo(8, 5.5); path.lineTo(14, 5.5);
        path.lineTo(14, 10.5); path.lineTo(8, 10.5); path.lineTo(8, 13.5);
    } else {
        path.moveTo(14, 8); path.lineTo(8, 2.5); path.lineTo(8, 5.5); path.lineTo(2, 5.5);
        path.lineTo(2, 10.5); path.lineTo(8, 10.5); path.lineTo(8, 13.5);
    }
    path.closeSubpath();
    p.setBrush(c);
    p.drawPath(path);
}

// The lens has radius 4.5 around (6.5, 6.5), so its rim reaches about (9.7, 9.7) and the handle
// starts just beyond it at (10, 10). Leaves a 2.2-unit pen set.
void magnifier(QPainter &p)
{
    p.setBrush(kPaleBlue);
    p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
    p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
}

// A sheet whose top right corner is cut at 45 degrees by 3 units, filled white and stroked with
// the current pen. right - left must exceed 3 to keep the cut inside the top edge.
void page(QPainter &p, qreal left, qreal top, qreal right, qreal bottom)
{
    QPainterPath path;
    path.moveTo(left, top);
    path.lineTo(right - 3, top);
    path.lineTo(right, top + 3);
    path.lineTo(right, bottom);
    path.lineTo(left, bottom);
    path.closeSubpath();
    p.setBrush(kPaper);
    p.drawPath(path);
}

// Flat caps keep each rule to exactly left..right, with no overhang. The pen stays set afterwards,
// so callers that draw more set their own.
void lines(QPainter &p, qreal left, qreal right, std::initializer_list<qreal> ys, const QColor &c)
{
    QPen pen(c, 1.0, Qt::SolidLine, Qt::FlatCap);
    p.setPen(pen);
    for (qreal y : ys)
        p.drawLine(QPointF(left, y), QPointF(right, y));
}

// The head has radius 3 around (8, 5). The body's bottom edge lies on y = 15, and the curve's
// control points at 9.5 lift its top to about y = 10.9 (at t = 0.5: 0.25 * 15 + 0.75 * 9.5).
void person(QPainter &p)
{
    p.setBrush(kPaleBlue);
    p.drawEllipse(QPointF(8, 5), 3, 3);
    QPainterPath body;
    body.moveTo(2.5, 15);
    body.cubicTo(2.5, 9.5, 13.5, 9.5, 13.5, 15);
    body.closeSubpath();
    p.setBrush(kBlue);
    p.drawPath(body);
}

// The brush is cleared before the tick so the open path is stroked only; with a brush it would be
// filled as a triangle.
void checkBox(QPainter &p)
{
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(1.5, 2.5, 11, 11), 1.5, 1.5);
    p.setPen(QPen(kGreen, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(4, 8);
    tick.lineTo(7, 11);
    tick.lineTo(14.5, 2.5);
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

// The vertical line at x = 4.5 marks the spine on the orange cover, left of the white label.
void book(QPainter &p)
{
    p.setBrush(kOrange);
    p.drawRoundedRect(QRectF(2.5, 1.5, 11, 13), 1, 1);
    p.setBrush(kPaper);
    p.drawRect(QRectF(4.5, 3.5, 7, 3));
    p.setPen(QPen(kInk, 1.0));
    p.drawLine(QPointF(4.5, 1.5), QPointF(4.5, 14.5));
}

// The pencil is drawn after the page and rules, so it lies over the page's lower right edge.
void notepad(QPainter &p)
{
    page(p, 2.5, 1.5, 12.5, 14.5);
    lines(p, 4.5, 10.5, {5.5, 8, 10.5}, kBlue);
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(kOrange);
    QPainterPath pencil;
    pencil.moveTo(9, 13); pencil.lineTo(14.5, 7.5); pencil.lineTo(15.5, 8.5);
    pencil.lineTo(10, 14); pencil.closeSubpath();
    p.drawPath(pencil);
}

// The pixel size is measured in the painter's current coordinates, so under a Grid scale it counts
// in grid units (the day picture's 8 is half the grid). Full hinting is requested to keep small
// glyphs crisp. The pen is reset to ink and stays set.
void letterText(QPainter &p, const QRectF &r, const QString &text, int pixelSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(f);
    p.setPen(kInk);
    p.drawText(r, Qt::AlignCenter, text);
}

// Draws in plain pixels, without a Grid. An invalid back color, as QColor() gives, means no
// background; otherwise a rounded rectangle fills the whole image. On a 10-pixel-high bar one
// letter gets 9 pixels and a group of two or three gets 8.
QImage textPicture(QSize size, const QString &text, const QColor &back)
{
    QImage image = canvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (back.isValid()) {
        p.setPen(Qt::NoPen);
        p.setBrush(back);
        p.drawRoundedRect(QRectF(0, 0, size.width(), size.height()), 2, 2);
    }
    // Three letters share 18 pixels: a size smaller than a single letter's.
    const int pixels = text.size() > 1 ? size.height() - 2 : size.height() - 1;
    letterText(p, QRectF(0, 0, size.width(), size.height()), text, pixels, true);
    p.end();
    return image;
}

} // namespace

// Cases that share a picture (Add with QuickTaskAdd, Remove with TypeSearchClear) fall through to
// one drawing. An id without its own case gets a pale blue disc.
QImage CArtwork::commandPicture(int id, QSize size)
{
    using namespace ViewCommand;
    if (size.height() < 14) {
        // The small buttons of the letter and day bars carry letters or a small mark.
        static const QHash<int, QString> marks = {
            {32814, QStringLiteral("ab")}, {32815, QStringLiteral("cde")},
            {32816, QStringLiteral("fgh")}, {32817, QStringLiteral("ijk")},
            {32818, QStringLiteral("lmn")}, {32819, QStringLiteral("opq")},
            {32820, QStringLiteral("rst")}, {32821, QStringLiteral("uvw")},
            {32822, QStringLiteral("xyz")},
            {DayBarSunday, QStringLiteral("S")}, {DayBarMonday, QStringLiteral("M")},
            {DayBarTuesday, QStringLiteral("T")}, {DayBarWednesday, QStringLiteral("W")},
            {DayBarThursday, QStringLiteral("T")}, {DayBarFriday, QStringLiteral("F")},
            {DayBarSaturday, QStringLiteral("S")}, {DayBarToday, QStringLiteral("•")},
            {DayBarWeekBack, QStringLiteral("«")}, {DayBarWeekForward, QStringLiteral("»")},
            {AppCommand::DayBarLead, QStringLiteral("D")}, {AppCommand::DayBarTail, QStringLiteral("…")}};
        // Only the two weekend days get the pale blue background; every other mark gets QColor(),
        // so no background is drawn.
        const bool weekend = id == DayBarSunday || id == DayBarSaturday;
        // An id missing from marks gets an empty string from value(), so that button shows only
        // its background, if any.
        return textPicture(size, marks.value(id), weekend ? kPaleBlue : QColor());
    }

    // Each picture gets a fresh Grid, so pen and brush changes made by one case never carry into
    // the next call.
    Grid g(size);
    QPainter &p = g.p;
    switch (id) {
    case ViewMenu:
        p.setBrush(kPaleBlue);
        p.drawRect(QRectF(1.5, 2.5, 5, 5));
        p.drawRect(QRectF(8.5, 2.5, 5, 5));
        p.setBrush(kBlue);
        p.drawRect(QRectF(1.5, 9.5, 5, 5));
        p.setBrush(kPaleBlue);
        p.drawRect(QRectF(8.5, 9.5, 5, 5));
        break;
    // Three arcs share the dot's center (3.5, 12.5), with radii 5, 9 and 13. Qt arc angles count
    // in sixteenths of a degree, so 0 to 90 * 16 is the quarter from three o'clock up to twelve.
    // The outer arc reaches slightly past the grid and is clipped by the image.
    case Beam:
        p.setBrush(kRed);
        p.drawEllipse(QPointF(3.5, 12.5), 2, 2);
        p.setBrush(Qt::NoBrush);
        g.pen(kRed, 1.4);
        p.drawArc(QRectF(-1.5, 7.5, 10, 10), 0 * 16, 90 * 16);
        p.drawArc(QRectF(-5.5, 3.5, 18, 18), 0 * 16, 90 * 16);
        p.drawArc(QRectF(-9.5, -0.5, 26, 26), 0 * 16, 90 * 16);
        break;
    case View:
        magnifier(p);
        break;
    // Two rounded bars 4 units wide, both centered on (8, 8). With no pen, the same green fill
    // merges them into one plus shape.
    case Add:
    case QuickTaskAdd:
        p.setBrush(kGreen);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(6, 2, 4, 12), 1, 1);
        p.drawRoundedRect(QRectF(2, 6, 12, 4), 1, 1);
        break;
    // The 2.6-unit round caps reach 1.3 units past each end (down to 2.2), still inside the grid.
    case Remove:
    case TypeSearchClear:
        g.pen(kRed, 2.6);
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
        break;
    // The pen is reset to ink because lines() left a blue flat-capped one. The pencil's tip sits
    // at (6, 14.5), on the page's bottom edge.
    case Edit: {
        page(p, 1.5, 1.5, 11.5, 14.5);
        lines(p, 3.5, 9.5, {5.5, 8}, kBlue);
        g.pen(kInk);
        p.setBrush(kOrange);
        QPainterPath pencil;
        pencil.moveTo(6, 14.5); pencil.lineTo(6.5, 12); pencil.lineTo(13.5, 5);
        pencil.lineTo(15.5, 7); pencil.lineTo(8.5, 14); pencil.closeSubpath();
        p.drawPath(pencil);
        break;
    }
    case Back:
        arrow(p, true, kBlue);
        break;
    case Forward:
        arrow(p, false, kBlue);
        break;
    // The unfilled stroke runs up the right side and bends left along y = 4.5, ending at x = 4.
    // There the separately filled head, with its tip at x = 1, covers the stroke's end.
    case PreviousView: {
        g.pen(kBlue, 2.0);
        p.setBrush(Qt::NoBrush);
        QPainterPath turn;
        turn.moveTo(13.5, 13);
        turn.lineTo(13.5, 8);
        turn.cubicTo(13.5, 5, 11, 4.5, 9, 4.5);
        turn.lineTo(4, 4.5);
        p.drawPath(turn);
        p.setBrush(kBlue);
        p.setPen(Qt::NoPen);
        QPainterPath head;
        head.moveTo(1, 4.5); head.lineTo(5.5, 0.5); head.lineTo(5.5, 8.5); head.closeSubpath();
        p.drawPath(head);
        break;
    }
    // NoPen after calendar() drops the peg pen, so the red day dot has no outline.
    case ThisMonth:
        calendar(p, kBlue);
        p.setBrush(kRed);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(8, 10.5), 2.3, 2.3);
        break;
    // A downward-pointing triangle centered on x = 8, drawn in the page body below the header
    // band.
    case SelectMonth: {
        calendar(p, kBlue);
        p.setBrush(kInk);
        p.setPen(Qt::NoPen);
        QPainterPath tri;
        tri.moveTo(5, 8.5); tri.lineTo(11, 8.5); tri.lineTo(8, 12.5); tri.closeSubpath();
        p.drawPath(tri);
        break;
    }
    default:
        p.setBrush(kPaleBlue);
        p.drawEllipse(QPointF(8, 8), 5, 5);
        break;
    }
    return g.done();
}

// The index order matches the list in the header. Any index outside 0 to 4, negatives included,
// gets the notepad.
QImage CArtwork::tabPicture(int index)
{
    Grid g(QSize(16, 16));
    QPainter &p = g.p;
    switch (index) {
    case 0: checkBox(p); break;
    case 1: person(p); break;
    case 2:
        calendar(p, kRed);
        lines(p, 3.5, 12.5, {8.5, 11.5}, kBlue);
        break;
    case 3: magnifier(p); break;
    case 4: book(p); break;
    default: notepad(p); break;
    }
    return g.done();
}

// An index outside 0 to 10 reaches default and gives an empty transparent picture, whether or not
// disabled is set.
QImage CArtwork::viewMenuPicture(int index, bool disabled)
{
    Grid g(QSize(16, 16));
    QPainter &p = g.p;
    switch (index) {
    case 0: // tree
        g.pen(kInk);
        p.drawLine(QPointF(4, 4), QPointF(4, 12.5));
        p.drawLine(QPointF(4, 8), QPointF(8, 8));
        p.drawLine(QPointF(4, 12.5), QPointF(8, 12.5));
        p.setBrush(kBlue);
        p.drawRect(QRectF(1.5, 1.5, 5, 4));
        p.setBrush(kPaleBlue);
        p.drawRect(QRectF(8.5, 6, 6, 4));
        p.drawRect(QRectF(8.5, 10.5, 6, 4));
        break;
    case 1: // list
        p.setBrush(kPaper);
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        lines(p, 3.5, 12.5, {4.5, 7, 9.5, 12}, kBlue);
        break;
    case 2: // month
        calendar(p, kBlue);
        g.pen(kBlue, 0.8);
        // The verticals split the 13-unit page into four columns of 3.25 units (1.5 + 3.25 =
        // 4.75), and the two horizontals add rows below the header.
        for (qreal x : {4.75, 8.0, 11.25})
            p.drawLine(QPointF(x, 6.5), QPointF(x, 14));
        for (qreal y : {9.0, 11.5})
            p.drawLine(QPointF(2, y), QPointF(14, y));
        break;
    case 3: // day
        calendar(p, kBlue);
        letterText(p, QRectF(1.5, 6, 13, 8.5), QStringLiteral("1"), 8, true);
        break;
    case 4: // clock
        p.setBrush(kPaper);
        p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
        // Both hands use the ink pen set just above: one points 4 units straight up, the other
        // toward about four o'clock (3 right, 1.5 down).
        p.drawLine(QPointF(8, 8), QPointF(8, 4));
        p.drawLine(QPointF(8, 8), QPointF(11, 9.5));
        break;
    case 5:
        magnifier(p);
        break;
    case 6: // dates: a list under a date header
        p.setBrush(kPaper);
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(kBlue);
        p.drawRect(QRectF(1.5, 1.5, 13, 3));
        // The second band at y = 8.5 splits the page into two groups: the rule at 6.5 lies above
        // it and the rule at 12.5 below.
        p.drawRect(QRectF(1.5, 8.5, 13, 2));
        lines(p, 3.5, 12.5, {6.5, 12.5}, kInk);
        break;
    case 7: // week: seven columns
    case 8: // week in rows
        p.setBrush(kPaper);
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        g.pen(kBlue, 0.8);
        // The dividers sit at 1.5 + i * 13 / 7 and split the 13-unit square into seven equal
        // strips: i = 1 gives about 3.36 and i = 6 about 12.64. Index 7 draws them as columns,
        // index 8 as rows.
        for (int i = 1; i < 7; ++i) {
            const qreal v = 1.5 + i * 13.0 / 7;
            if (index == 7)
                p.drawLine(QPointF(v, 2), QPointF(v, 14));
            else
                p.drawLine(QPointF(2, v), QPointF(14, v));
        }
        break;
    case 9:  // bar week: bars in columns
    case 10: // bar week in rows
        p.setBrush(kPaper);
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        // Four bars 1.8 units thick start at 3, 5.6, 8.2 and 10.8. Their lengths 4 + (3i mod 7)
        // give 4, 7, 10 and 6. Column bars stand on y = 13.5; row bars start at x = 2.5.
        for (int i = 0; i < 4; ++i) {
            const qreal from = 3 + i * 2.6;
            const qreal length = 4 + (i * 3) % 7;
            if (index == 9)
                p.drawRect(QRectF(from, 13.5 - length, 1.8, length));
            else
                p.drawRect(QRectF(2.5, from, length, 1.8));
        }
        break;
    default:
        break;
    }
    QImage image = g.done();
    return disabled ? disabledVersion(image) : image;
}

// The image is converted to straight ARGB first so each color channel can be changed apart from
// alpha. Luminance 0 to 255 maps into 128 to 255, so black becomes 128 and white 255. Opacity
// drops to two thirds: an opaque pixel ends at alpha 170.
QImage CArtwork::disabledVersion(const QImage &image)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int gray = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(gray, gray, gray, qAlpha(line[x]) * 2 / 3);
        }
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Drawn on a 32-unit grid, so at size 32 one unit is one pixel and at 16 it is half a pixel. The
// white sheet with a pale folded corner gets either a two-by-two grid of color swatches (theme) or
// a blue bar with three rules (data).
static QImage fileIcon(int size, bool theme)
{
    Grid g(QSize(size, size), 32);
    QPainter &p = g.p;
    g.pen(kInk, 1.2);
    QPainterPath sheet;
    sheet.moveTo(5.5, 2.5); sheet.lineTo(20.5, 2.5); sheet.lineTo(27.5, 9.5);
    sheet.lineTo(27.5, 29.5); sheet.lineTo(5.5, 29.5); sheet.closeSubpath();
    p.setBrush(kPaper);
    p.drawPath(sheet);
    p.setBrush(kPaleBlue);
    QPainterPath fold;
    fold.moveTo(20.5, 2.5); fold.lineTo(20.5, 9.5); fold.lineTo(27.5, 9.5); fold.closeSubpath();
    p.drawPath(fold);
    if (theme) {
        const QColor swatches[] = {QColor(75, 0, 130), QColor(0, 200, 0), QColor(155, 210, 130),
                                   QColor(215, 230, 175)};
        for (int i = 0; i < 4; ++i) {
            p.setBrush(swatches[i]);
            // i % 2 picks the column and i / 2 the row, each step 8 units: i = 3 puts its swatch
            // at (16.5, 20.5).
            p.drawRoundedRect(QRectF(8.5 + (i % 2) * 8, 12.5 + (i / 2) * 8, 6.5, 6.5), 1.5, 1.5);
        }
    } else {
        p.setBrush(kBlue);
        p.drawRect(QRectF(8.5, 12.5, 16, 4));
        g.pen(kBlue, 1.4);
        for (qreal y : {20.5, 23.5, 26.5})
            p.drawLine(QPointF(9, y), QPointF(24, y));
    }
    return g.done();
}

QImage CArtwork::dataFileIcon(int size)
{
    return fileIcon(size, false);
}

QImage CArtwork::themeFileIcon(int size)
{
    return fileIcon(size, true);
}

// Drawn in plain pixels at a fixed 125 x 100, with no Grid scaling.
QImage CArtwork::aboutPicture()
{
    QImage image = canvas(QSize(125, 100));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient sky(0, 0, 0, 100);
    sky.setColorAt(0, QColor(75, 0, 130));
    sky.setColorAt(1, kBlue);
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(QRectF(0, 0, 125, 100), 8, 8);
    // A calendar page in the middle, then the name below.
    p.save();
    // The calendar is scaled 3 times and shifted by 38.5, so its page spans x 43 to 82, centered
    // on 62.5, and y 17.5 to 53.5, clear of the text at 68. The restore below removes the scale
    // before the text is drawn.
    p.translate(38.5, 10);
    p.scale(3, 3);
    // Under the scale of 3 this 0.6-unit outline is 1.8 pixels wide; calendar() switches to its
    // own peg pen after the page and header.
    p.setPen(QPen(kInk, 0.6));
    calendar(p, kRed);
    p.setPen(QPen(kGreen, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath tick;
    tick.moveTo(4.5, 10); tick.lineTo(7, 12.5); tick.lineTo(11.5, 7.5);
    p.drawPath(tick);
    p.restore();
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 68, 125, 24), Qt::AlignCenter, QStringLiteral("Korv-Planner"));
    p.end();
    return image;
}
