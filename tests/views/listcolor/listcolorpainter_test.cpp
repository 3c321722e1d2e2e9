// The colour list's rows: background by row and selection, text colour by the row's value,
// text fitting with "...", and the alignment of a text that was not shortened. The recording
// canvas measures every character 6 pixels wide.
#include "platform/recordingcanvas.h"
#include "views/listcolor/listcolorpainter.h"

#include <gtest/gtest.h>

namespace {
constexpr KColor kRowColour = kRgb(200, 0, 0);

CListColorPainter::Drawn paint(const CListColorPainter &painter, int row, const ListColorRow &data,
                               CRecordingCanvas *canvas = nullptr)
{
    CRecordingCanvas own;
    CRecordingCanvas &c = canvas ? *canvas : own;
    return painter.paintRow(c, row, QRect(0, row * 16, 200, 16), data, {{120, TextFlag::Left}, {80, TextFlag::Right}},
                            {}, QRect(0, 0, 200, 320));
}
} // namespace

TEST(ListColorPainter, BackgroundAndTextColours)
{
    CListColorPainter painter;
    const ListColorSystemColours &sys = painter.system;
    const struct
    {
        int row;
        bool selected;
        qint64 colour;
        bool alternate;
        bool systemTextOnly;
        KColor background;
        KColor text;
    } cases[] = {
        {0, false, -1, true, false, sys.window, sys.windowText},
        {1, false, -1, true, false, CListColorPainter::kDefaultAlternate, sys.windowText},
        {2, false, kRowColour, true, false, sys.window, kRowColour},
        {3, false, kRowColour, true, true, CListColorPainter::kDefaultAlternate, sys.windowText},
        {3, false, kRowColour, false, false, sys.window, kRowColour},
        {5, true, kRowColour, true, false, sys.highlight, sys.highlightText},
    };
    for (const auto &c : cases) {
        painter.alternateRows = c.alternate;
        painter.systemTextOnly = c.systemTextOnly;
        CRecordingCanvas canvas;
        const auto drawn = paint(painter, c.row, {{"Text"}, -1, c.colour, c.selected}, &canvas);
        EXPECT_EQ(drawn.background, c.background) << "row " << c.row;
        EXPECT_EQ(drawn.text, c.text) << "row " << c.row;
        // The fill starts one pixel below the row's top; the grid line is at its bottom.
        EXPECT_EQ(canvas.ops(CanvasOp::Kind::FillRect).first().rect, QRect(0, c.row * 16 + 1, 200, 15));
        EXPECT_EQ(canvas.ops(CanvasOp::Kind::Line).first().colour, CListColorPainter::kDefaultGrid);
    }
}

TEST(ListColorPainter, FitText)
{
    CRecordingCanvas canvas;
    const struct
    {
        const char *text;
        int width;
        int margin;
        const char *expected;
    } cases[] = {
        {"abcdefgh", 53, 4, "abcdefgh"}, // 48 + 4 < 53: fits exactly
        {"abcdefgh", 52, 4, "abcd..."},  // one over: cut until prefix + "..." + margin fits
        {"a", 10, 4, "a..."},            // a single character keeps itself
        {"abc", 5, 4, "a..."},           // never less than one character
        {"", 0, 4, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CListColorPainter::fitText(canvas, c.text, c.width, c.margin), QString(c.expected)) << c.text;
}

TEST(ListColorPainter, ColumnsAlignWholeTextsAndLeftAlignShortenedOnes)
{
    CListColorPainter painter;
    const struct
    {
        const char *second;
        const char *drawn;
        int align;
    } cases[] = {
        {"12/14", "12/14", TextFlag::Right},
        {"a much too long column", "a much t...", TextFlag::Left},
    };
    for (const auto &c : cases) {
        CRecordingCanvas canvas;
        paint(painter, 0, {{"First", c.second}}, &canvas);
        const QList<CanvasOp> texts = canvas.texts();
        ASSERT_EQ(texts.size(), 2);
        EXPECT_EQ(texts[1].text, QString(c.drawn));
        EXPECT_EQ(texts[1].flags & (TextFlag::Right | TextFlag::Center), c.align);
        EXPECT_EQ(texts[1].bounds, QRect(126, 0, 68, 16)) << "the column narrowed by 6 at each side";
    }
}
