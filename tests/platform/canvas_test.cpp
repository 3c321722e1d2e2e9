// Canvases: the recording canvas's metrics, log and pixels, and the painter canvas agreeing with
// it pixel for pixel on shapes.
#include "platform/qt/paintercanvas.h"
#include "platform/recordingcanvas.h"

#include <gtest/gtest.h>

namespace {
constexpr KColor kWhite = kRgb(255, 255, 255);
constexpr KColor kRedC = kRgb(255, 0, 0);
constexpr KColor kBlueC = kRgb(0, 0, 255);
constexpr KColor kMagenta = kRgb(255, 0, 255);

QImage testPicture() // 4 x 2: left half magenta, right half blue
{
    QImage pic(4, 2, QImage::Format_RGB32);
    pic.fill(QColor(0, 0, 255));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            pic.setPixel(x, y, qRgb(255, 0, 255));
    return pic;
}

// The shape calls whose pixels both canvases must agree on.
void drawShapes(ICanvas &c)
{
    // The white fill comes first, so every pixel no later call touches has a known colour.
    c.fillRect(QRect(0, 0, 100, 60), kWhite);
    c.fillRect(QRect(10, 10, 5, 3), kRedC);
    c.frameRect(QRect(20, 10, 6, 4), kBlueC);
    c.drawLine(QPoint(0, 30), QPoint(10, 30), kRedC);
    c.drawLine(QPoint(40, 20), QPoint(30, 20), kBlueC);
    c.drawLine(QPoint(50, 10), QPoint(57, 15), kRedC);
    c.drawLine(QPoint(60, 40), QPoint(60, 50), kBlueC, 3);
    c.setPixel(QPoint(99, 59), kRedC);
    c.drawFocusRect(QRect(70, 10, 6, 6));
    // The first copy skips magenta pixels; the second copies from source column 1 onward, so its
    // first column is magenta and the next two blue.
    c.drawPicture(QPoint(80, 30), testPicture(), QRect(0, 0, 4, 2), true, kMagenta);
    c.drawPicture(QPoint(80, 40), testPicture(), QRect(1, 0, 3, 2));
}
} // namespace

TEST(RecordingCanvas, ShapesLandOnTheirPixels)
{
    CRecordingCanvas c(QSize(100, 60));
    drawShapes(c);
    struct Case { int x, y; KColor expected; };
    // Rectangles cover x up to x + width - 1, so the 5 x 3 fill spans x 10 to 14; lines leave out
    // their end point; the 3-wide line puts a 3 x 3 square on each point, the last at 60,49,
    // reaching y 50 but not 51.
    const Case cases[] = {
        {10, 10, kRedC}, {14, 12, kRedC}, {15, 12, kWhite}, {14, 13, kWhite},  // fill, exclusive edges
        {20, 10, kBlueC}, {25, 13, kBlueC}, {22, 11, kWhite},                  // frame inside, hollow
        {0, 30, kRedC}, {9, 30, kRedC}, {10, 30, kWhite},                      // end point excluded
        {40, 20, kBlueC}, {31, 20, kBlueC}, {30, 20, kWhite},                  // drawn backwards
        {50, 10, kRedC}, {57, 15, kWhite},                                     // diagonal
        {59, 40, kBlueC}, {61, 50, kBlueC}, {62, 45, kWhite}, {60, 51, kWhite}, // width 3: squares
        {99, 59, kRedC},
        {70, 10, kRgb(0, 0, 0)}, {71, 10, kWhite}, {72, 10, kRgb(0, 0, 0)},   // dotted, inverted
        {80, 30, kWhite}, {81, 31, kWhite}, {82, 30, kBlueC}, {83, 31, kBlueC}, // magenta skipped
        {80, 40, kMagenta}, {81, 40, kBlueC}, {82, 40, kBlueC}, {83, 40, kWhite},
    };
    for (const Case &k : cases)
        EXPECT_EQ(c.colourAt(k.x, k.y), k.expected) << k.x << "," << k.y << "\n" << c.log().toStdString();
    // A read outside the 100 x 60 canvas gives 0xFFFFFFFF, not any drawn colour.
    EXPECT_EQ(c.colourAt(100, 0), 0xFFFFFFFFu);
    EXPECT_EQ(c.ops(CanvasOp::Kind::Line).size(), 4);

    // The outline inverts every other pixel, white to black at 70 and 72, so drawing it a second
    // time brings the white back.
    c.drawFocusRect(QRect(70, 10, 6, 6)); // a second focus outline restores the pixels
    EXPECT_EQ(c.colourAt(70, 10), kWhite);
}

TEST(RecordingCanvas, FixedMetricsAndTextPlacement)
{
    CRecordingCanvas c;
    FontSpec font;
    font.height = 12;
    c.selectFont(font);
    // Metrics are fixed: each character is 6 pixels wide at normal weight and 7 at weight 700, so
    // Hello measures 30 and 35; empty text keeps the full height.
    EXPECT_EQ(c.textExtent("Hello"), QSize(30, 12));
    EXPECT_EQ(c.textExtent(""), QSize(0, 12));
    font.weight = 700;
    c.selectFont(font);
    EXPECT_EQ(c.textExtent("Hello"), QSize(35, 12));
    font.weight = 400;
    c.selectFont(font);

    const QRect box(10, 20, 100, 30);
    struct Case { int flags; QString text; QString shown; QPoint at; };
    // In the 100 x 30 box at 10,20: right-aligned text 30 wide starts at 80; centred mid, 18 wide,
    // starts at 10 + 41 = 51 and 20 + 9 = 29; the ellipsis text is 16 characters, 96 pixels.
    const Case cases[] = {
        {TextFlag::Left, "left", "left", {10, 20}},
        {TextFlag::Right, "right", "right", {80, 20}},
        {TextFlag::Center | TextFlag::SingleLine | TextFlag::VCenter, "mid", "mid", {51, 29}},
        {TextFlag::VCenter, "top", "top", {10, 20}}, // VCenter needs SingleLine
        {TextFlag::EndEllipsis | TextFlag::SingleLine, "A very long appointment subject", "A very long a...", {10, 20}},
    };
    for (const Case &k : cases) {
        c.clearOps();
        c.setTextColour(kBlueC);
        c.drawText(box, k.text, k.flags);
        const CanvasOp *op = c.findText(k.shown);
        ASSERT_NE(op, nullptr) << k.text.toStdString() << "\n" << c.log().toStdString();
        EXPECT_EQ(op->rect.topLeft(), k.at) << k.text.toStdString();
        // The op keeps the full source text and the box, whatever was actually shown.
        EXPECT_EQ(op->source, k.text);
        EXPECT_EQ(op->colour, kBlueC);
        EXPECT_EQ(op->bounds, box);
        EXPECT_LE(op->rect.width(), box.width());
    }

    c.clearOps();
    // Each line is placed on its own: two, 18 wide, ends at 110 and sits one 12-pixel line lower,
    // at 32.
    c.drawText(box, "one\ntwo", TextFlag::Right);
    EXPECT_EQ(c.drawnTexts(), QStringList({"one", "two"}));
    EXPECT_EQ(c.findText("two")->rect.topLeft(), QPoint(92, 32));
    EXPECT_NE(c.findTextContaining("ne"), nullptr);
    EXPECT_EQ(c.findText("three"), nullptr);
}

TEST(RecordingCanvas, OpaqueTextBackgroundFillsTheCellOnly)
{
    CRecordingCanvas c(QSize(100, 40));
    c.setTextBackground(true, kRedC);
    // With no font selected, characters are 6 wide and 11 high, so ab fills x 5 to 16 and y 5 to
    // 15, and x 17 stays white.
    c.drawText(QPoint(5, 5), "ab"); // 12 x 11 cell
    EXPECT_EQ(c.colourAt(5, 5), kRedC);
    EXPECT_EQ(c.colourAt(16, 15), kRedC);
    EXPECT_EQ(c.colourAt(17, 5), kWhite);
    c.setTextBackground(false);
    c.drawText(QPoint(40, 5), "ab");
    EXPECT_EQ(c.colourAt(40, 5), kWhite);
    EXPECT_TRUE(c.findText("ab")->opaque);
}

TEST(PainterCanvas, ShapesMatchTheRecordingCanvas)
{
    QImage buffer(100, 60, QImage::Format_RGB32);
    {
        // The inner block ends the painter canvas before the buffer is read, so all its drawing is
        // done by then.
        CPainterCanvas painter(buffer);
        drawShapes(painter);
    }
    CRecordingCanvas recorded(QSize(100, 60));
    drawShapes(recorded);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x) {
            const QRgb px = buffer.pixel(x, y);
            // Only red, green and blue are compared, and the first mismatch stops the test.
            ASSERT_EQ(kRgb(qRed(px), qGreen(px), qBlue(px)), recorded.colourAt(x, y)) << x << "," << y;
        }
}

TEST(PainterCanvas, TextIsDrawnInItsColourWithinItsCell)
{
    QImage buffer(120, 40, QImage::Format_RGB32);
    buffer.fill(Qt::white);
    QSize extent, boldExtent;
    {
        CPainterCanvas c(buffer);
        FontSpec font; // Tahoma by name, 11 pixels
        font.quality = FontQuality::Default; // no smoothing: only pure text-colour pixels
        c.selectFont(font);
        extent = c.textExtent("WWWW");
        c.setTextColour(kBlueC);
        c.drawText(QPoint(2, 2), "WWWW");
        font.weight = 700;
        c.selectFont(font);
        boldExtent = c.textExtent("WWWW");
        c.setTextBackground(true, kRedC);
        // The red cell for the right-aligned x lies in rows 20 to 39 and reaches x 119.
        c.drawText(QRect(0, 20, 120, 20), "x", TextFlag::Right | TextFlag::SingleLine);
    }
    EXPECT_GT(extent.width(), 0);
    EXPECT_LE(extent.height(), 11);
    EXPECT_GE(extent.height(), 8);
    EXPECT_GE(boldExtent.width(), extent.width());
    // Every pure blue pixel in the top 20 rows is counted, and none may lie outside the rectangle
    // at 2,2 with the measured extent.
    int blue = 0, outside = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 120; ++x) {
            if (buffer.pixel(x, y) == qRgb(0, 0, 255)) {
                ++blue;
                if (!QRect(QPoint(2, 2), extent).contains(x, y))
                    ++outside;
            }
        }
    EXPECT_GT(blue, 10);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(buffer.pixel(119, 21), qRgb(255, 0, 0)); // opaque cell at the right edge
    EXPECT_EQ(buffer.pixel(0, 21), qRgb(255, 255, 255));
}

TEST(PainterCanvas, FocusOutlineInvertsOnImagesWithAlphaToo)
{
    // On a premultiplied image with full alpha the outline inverts colour only: 10,20,30 becomes
    // 245,235,225 with alpha kept at 255, the next pixel stays, and a second outline restores the
    // first.
    QImage buffer(10, 10, QImage::Format_ARGB32_Premultiplied);
    buffer.fill(QColor(10, 20, 30));
    {
        CPainterCanvas c(buffer);
        c.drawFocusRect(QRect(0, 0, 10, 10));
    }
    EXPECT_EQ(buffer.pixel(0, 0), qRgba(245, 235, 225, 255));
    EXPECT_EQ(buffer.pixel(1, 0), qRgba(10, 20, 30, 255));
    {
        CPainterCanvas c(buffer);
        c.drawFocusRect(QRect(0, 0, 10, 10));
    }
    EXPECT_EQ(buffer.pixel(0, 0), qRgba(10, 20, 30, 255));
}
