// One-line cut and word wrap of list texts, on fixed 7-pixel bold glyphs.
#include "platform/recordingcanvas.h"
#include "views/dates/textfit.h"

#include <gtest/gtest.h>

namespace {
struct BoldCanvas : CRecordingCanvas
{
    BoldCanvas()
    {
        FontSpec bold;
        bold.weight = 700;
        selectFont(bold);
    }
};
} // namespace

TEST(TextFit, ExactFitIsKeptAndOneMoreCharacterIsCut)
{
    const BoldCanvas canvas;
    bool cut = true;
    EXPECT_EQ(CTextFit::cutToWidth(canvas, QString(20, QLatin1Char('a')), 140, &cut), QString(20, QLatin1Char('a')));
    EXPECT_FALSE(cut);
    // 21 characters: the longest prefix whose "..." form fits 140 pixels has 17 characters.
    EXPECT_EQ(CTextFit::cutToWidth(canvas, QString(21, QLatin1Char('a')), 140, &cut),
              QString(17, QLatin1Char('a')) + QStringLiteral("..."));
    EXPECT_TRUE(cut);
    // Nothing but the dots when not even one character fits with them.
    EXPECT_EQ(CTextFit::cutToWidth(canvas, QStringLiteral("abcdef"), 10, &cut), QStringLiteral("..."));
}

TEST(TextFit, WrapsAtTheFixedLimit)
{
    const BoldCanvas canvas;
    // From x 91 a line holds at most 18 bold characters (91 + 7 * 18 = 217 < 224; 19 gives 224).
    struct Case
    {
        const char *text;
        int x;
        QStringList lines;
    } cases[] = {
        {"short subject   ", 91, {"short subject"}},
        {"aaaaaaaaaaaaaaaaaa", 91, {"aaaaaaaaaaaaaaaaaa"}},
        {"aaaaaaaaaaaaaaaaaaa", 91, {"aaaaaaaaaaaaaaaaaa", "a"}},
        {"Project review with the whole team", 91, {"Project review", "with the whole", "team"}},
        {"Supercalifragilisticexpialidocious now", 91, {"Supercalifragilist", "icexpialidocious", "now"}},
        // No text fits at all: one character a line, and the wrap still ends.
        {"abc", 230, {"a", "b", "c"}},
        {"", 91, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CTextFit::wrap(canvas, QString::fromLatin1(c.text), c.x), c.lines) << c.text;
}
