// CCategoryArtwork: the built-in 8 x 8 category pictures, drawn here as character maps: '.'
// transparent, '#' the picture's main colour, '+' its second colour, 'k' dark, 'w' white.
// Each of the 54 shapes comes in two colourings: pictures 0 to 53, then 54 to 107 again.
#include "views/categoryartwork.h"

#include <QColor>

#include <array>

namespace {
// The picture side as a local name for Shape's row array and the loops below; every row string in
// the table must hold exactly this many characters, as strip() reads each row by index without
// checking its length.
constexpr int kSide = CCategoryArtwork::kSide;

// One built-in shape as a character map, read top to bottom; the same map is drawn twice in the
// strip, once per colouring, so a shape's two pictures differ in colour only.
struct Shape
{
    // The shape's label in the table; strip() draws from the rows alone, so the order of entries,
    // not the label, fixes each picture's index.
    const char *name;
    // Row y, character x becomes pixel (x, y) of the picture; a character other than '#', '+', 'k'
    // or 'w' draws transparent, as '.' does.
    const char *rows[kSide];
};

// clang-format off
const Shape kShapes[] = {
    {"person", {
        "...##...",
        "..####..",
        "..####..",
        "...##...",
        ".######.",
        "########",
        "########",
        ".######.",
    }},
    {"people", {
        ".##..++.",
        "####++++",
        ".##..++.",
        ".....++.",
        "####++++",
        "####++++",
        "####++++",
        "........",
    }},
    {"work", {
        "........",
        "..kkkk..",
        "..k..k..",
        "########",
        "########",
        "###kk###",
        "########",
        "########",
    }},
    {"home", {
        "...##...",
        "..####..",
        ".######.",
        "########",
        ".k+kk+k.",
        ".k+kk+k.",
        ".kkk+kk.",
        ".kkk+kk.",
    }},
    {"phone", {
        "........",
        ".######.",
        "##....##",
        "#..kk..#",
        "..kkkk..",
        ".kkkkkk.",
        ".kk++kk.",
        ".kkkkkk.",
    }},
    {"star", {
        "...##...",
        "...##...",
        "########",
        ".######.",
        "..####..",
        ".######.",
        ".##..##.",
        "##....##",
    }},
    {"flag", {
        "k#######",
        "k#######",
        "k#######",
        "k#######",
        "k.......",
        "k.......",
        "k.......",
        "k.......",
    }},
    {"heart", {
        ".##..##.",
        "########",
        "########",
        "########",
        ".######.",
        "..####..",
        "...##...",
        "........",
    }},
    {"money", {
        "...#....",
        ".#####..",
        "##.#....",
        ".####...",
        "...#.##.",
        "...#..##",
        ".#####..",
        "...#....",
    }},
    {"travel", {
        "...k....",
        "...kk...",
        "k..kkk..",
        "kkkkkkkk",
        "kkkkkkkk",
        "k..kkk..",
        "...kk...",
        "...k....",
    }},
    {"food", {
        "#.#.#...",
        "#.#.#.+.",
        "#####.+.",
        ".###.++.",
        "..#..++.",
        "..#...+.",
        "..#...+.",
        "..#...+.",
    }},
    {"cup", {
        "........",
        "########",
        "######.#",
        "######.#",
        "######.#",
        "#######.",
        ".#####..",
        "kkkkkkk.",
    }},
    {"sport", {
        "..kkkk..",
        ".k####k.",
        "k##kk##k",
        "k#kkkk#k",
        "k#kkkk#k",
        "k##kk##k",
        ".k####k.",
        "..kkkk..",
    }},
    {"health", {
        "..####..",
        "..####..",
        "########",
        "########",
        "########",
        "########",
        "..####..",
        "..####..",
    }},
    {"school", {
        "kkkkkkk.",
        "k#####wk",
        "k#kkk#wk",
        "k#####wk",
        "k#kk##wk",
        "k#####wk",
        "k#####wk",
        "kkkkkkk.",
    }},
    {"music", {
        "....kkkk",
        "....kkkk",
        "....k..k",
        "....k..k",
        "....k..k",
        ".kkkk.kk",
        "kkkkkkkk",
        ".kk..kk.",
    }},
    {"mail", {
        "########",
        "##....##",
        "#.#..#.#",
        "#..##..#",
        "#......#",
        "#......#",
        "########",
        "........",
    }},
    {"clock", {
        "..kkkk..",
        ".kwwwwk.",
        "kwwkwwwk",
        "kwwkwwwk",
        "kwwkkkwk",
        "kwwwwwwk",
        ".kwwwwk.",
        "..kkkk..",
    }},
    {"calendar", {
        ".k....k.",
        "########",
        "########",
        "kwwwwwwk",
        "kw#w#w#k",
        "kwwwwwwk",
        "kw#w#wwk",
        "kkkkkkkk",
    }},
    {"gift", {
        ".+...+..",
        "..+.+...",
        "########",
        "###++###",
        "###++###",
        "###++###",
        "###++###",
        "###++###",
    }},
    {"key", {
        ".kkk....",
        "k...k...",
        "k...k...",
        ".kkkkkkk",
        ".....k.k",
        ".....k.k",
        "........",
        "........",
    }},
    {"car", {
        "........",
        "..####..",
        ".#w##w#.",
        "########",
        "########",
        "#kk##kk#",
        ".kk..kk.",
        "........",
    }},
    {"tree", {
        "...##...",
        "..####..",
        ".######.",
        "..####..",
        ".######.",
        "########",
        "...kk...",
        "...kk...",
    }},
    {"sun", {
        "#..#...#",
        ".#.#..#.",
        "..###...",
        "######..",
        "..###...",
        ".#.#.#..",
        "#..#..#.",
        "...#....",
    }},
    {"moon", {
        "..###...",
        ".##.....",
        "##......",
        "##......",
        "##......",
        "##.....#",
        ".##...##",
        "..####..",
    }},
    {"cloud", {
        "........",
        "...##...",
        "..####..",
        ".######.",
        "########",
        "########",
        ".######.",
        "........",
    }},
    {"umbrella", {
        "...#....",
        ".#####..",
        "#######.",
        "##.#.##.",
        "...#....",
        "...#....",
        ".#.#....",
        "..#.....",
    }},
    {"bell", {
        "...#....",
        "..###...",
        ".#####..",
        ".#####..",
        ".#####..",
        "#######.",
        "........",
        "...#....",
    }},
    {"pin", {
        "..###...",
        ".#####..",
        ".##w##..",
        ".#####..",
        "..###...",
        "...k....",
        "...k....",
        "...k....",
    }},
    {"check", {
        ".......#",
        "......##",
        ".....##.",
        "#...##..",
        "##.##...",
        ".###....",
        "..#.....",
        "........",
    }},
    {"exclaim", {
        "...##...",
        "...##...",
        "...##...",
        "...##...",
        "...##...",
        "........",
        "...##...",
        "...##...",
    }},
    {"question", {
        "..####..",
        ".##..##.",
        ".....##.",
        "....##..",
        "...##...",
        "...##...",
        "........",
        "...##...",
    }},
    {"bulb", {
        "..####..",
        ".#wwww#.",
        ".#wwww#.",
        ".#wwww#.",
        "..####..",
        "...kk...",
        "...kk...",
        "....k...",
    }},
    {"computer", {
        "kkkkkkkk",
        "k######k",
        "k######k",
        "k######k",
        "kkkkkkkk",
        "...kk...",
        ".kkkkkk.",
        "........",
    }},
    {"camera", {
        "........",
        "..kk....",
        "kkkkkkkk",
        "kk+++kkk",
        "k+www+kk",
        "kk+++kkk",
        "kkkkkkkk",
        "........",
    }},
    {"church", {
        "...k....",
        "..kkk...",
        "...k....",
        "..###...",
        ".#####..",
        ".##k##..",
        ".##k##..",
        ".##k##..",
    }},
    {"baby", {
        "..####..",
        ".#wwww#.",
        ".#kwwk#.",
        ".#wwww#.",
        ".#w++w#.",
        "..####..",
        "........",
        "........",
    }},
    {"pencil", {
        "......kk",
        ".....k+k",
        "....k#k.",
        "...k#k..",
        "..k#k...",
        ".k#k....",
        "kwk.....",
        "kk......",
    }},
    {"scissors", {
        "k.....k.",
        ".k...k..",
        "..k.k...",
        "...k....",
        "..k.k...",
        "##...##.",
        "#.#.#.#.",
        ".#...#..",
    }},
    {"globe", {
        "..####..",
        ".#+##+#.",
        "#++#++##",
        "#+++#++#",
        "##++#++#",
        "#+#++#+#",
        ".#++#+#.",
        "..####..",
    }},
    {"anchor", {
        "...kk...",
        "..k..k..",
        "...kk...",
        ".kkkkkk.",
        "...kk...",
        "k..kk..k",
        "kk.kk.kk",
        ".kkkkkk.",
    }},
    {"wrench", {
        ".kk..kk.",
        ".kk..kk.",
        ".kkkkkk.",
        "..kkkk..",
        "...kk...",
        "...kk...",
        "...kk...",
        "...kk...",
    }},
    {"paw", {
        ".#....#.",
        ".#.##.#.",
        "...##...",
        "#......#",
        "..####..",
        ".######.",
        ".######.",
        "..#..#..",
    }},
    {"fish", {
        "........",
        "....#...",
        ".#.###..",
        ".######.",
        ".###w#k#",
        ".######.",
        ".#.###..",
        "....#...",
    }},
    {"flower", {
        "..#.#...",
        ".#####..",
        "..#+#...",
        ".#####..",
        "..#.#.k.",
        "....k.k.",
        ".....kk.",
        ".....k..",
    }},
    {"leaf", {
        "......##",
        "....####",
        "..######",
        ".#####.#",
        ".####.##",
        ".##.####",
        ".#.####.",
        "#.......",
    }},
    {"bike", {
        "........",
        "....kk..",
        "..#..k..",
        ".#.#kk#.",
        "k...k..k",
        "k..#k..k",
        ".kk..kk.",
        "........",
    }},
    {"bus", {
        "########",
        "#ww#ww##",
        "#ww#ww##",
        "########",
        "########",
        "#k####k#",
        ".k....k.",
        "........",
    }},
    {"bed", {
        "k.......",
        "k.......",
        "kww.....",
        "k#######",
        "k#######",
        "kkkkkkkk",
        "k......k",
        "........",
    }},
    {"trophy", {
        "########",
        "#+####+#",
        "#.####.#",
        ".######.",
        "..####..",
        "...##...",
        "..####..",
        ".kkkkkk.",
    }},
    {"smile", {
        "..####..",
        ".######.",
        "##k##k##",
        "########",
        "#k####k#",
        "##kkkk##",
        ".######.",
        "..####..",
    }},
    {"lightning", {
        "....###.",
        "...###..",
        "..###...",
        ".######.",
        "...###..",
        "..###...",
        ".##.....",
        "#.......",
    }},
    {"snowflake", {
        "...#....",
        ".#.#.#..",
        "..###...",
        "#######.",
        "..###...",
        ".#.#.#..",
        "...#....",
        "........",
    }},
    {"folder", {
        "........",
        "###.....",
        "#++#####",
        "#+++++++",
        "#+++++++",
        "#+++++++",
        "########",
        "........",
    }},
};
// clang-format on
constexpr int kShapeCount = int(sizeof kShapes / sizeof kShapes[0]);
// kShapeCount is worked out from the table, so a table that no longer holds 54 shapes stops the
// build here instead of leaving pictures out of the 108 that icon numbers reach.
static_assert(kShapeCount * 2 == CCategoryArtwork::kCount, "two colourings of every shape fill the strip");

// Main and second colours, picked so that neighbours in the strip differ.
constexpr std::array<QRgb, 12> kColours = {
    qRgb(0, 0, 160),   qRgb(200, 0, 0),    qRgb(0, 128, 0),   qRgb(230, 140, 0),
    qRgb(128, 0, 128), qRgb(0, 128, 128),  qRgb(140, 80, 20), qRgb(220, 180, 0),
    qRgb(0, 90, 200),  qRgb(220, 0, 140),  qRgb(90, 90, 90),  qRgb(60, 170, 60),
};

// Colour of one code in one picture. With 12 colours, the main colour of shape s in colouring c is
// entry (s + 5c) mod 12, and the second colour is 7 entries further on. Example: shape 3 ("home")
// in colouring 0 takes main entry 3 and second entry 10; in colouring 1 it takes main entry 8 and
// second entry 3.
QRgb pixelColour(char code, int shape, int colouring)
{
    // Adding 5 per colouring moves the second colouring's main colour, and as 5 is no multiple of
    // 12, picture 54 + s never has the same main colour as picture s.
    const int main = (shape + 5 * colouring) % int(kColours.size());
    switch (code) {
    // '#' is the main colour, so a shape drawn in '#' only still differs between its two pictures.
    case '#': return kColours[main];
    // The step of 7 is not a multiple of 12, so the second colour is never the same entry as the
    // main colour of the same picture.
    case '+': return kColours[(main + 7) % int(kColours.size())];
    // The second colouring draws the dark parts in a dark shade of the main colour, so that
    // shapes drawn in dark parts only differ from their first colouring too.
    case 'k': return colouring == 0 ? qRgb(32, 32, 32) : QColor(kColours[main]).darker(170).rgb();
    // White does not depend on the shape or the colouring.
    case 'w': return qRgb(255, 255, 255);
    // '.' and any unknown character give the magenta key, which the strip keeps; only picture()
    // and withTransparency() turn it into real transparency.
    default: return CCategoryArtwork::kTransparent;
    }
}
} // namespace

// Draws every picture into one strip: picture index occupies x from index * 8 to index * 8 + 7,
// with shape index mod 54 in colouring index div 54. Example: index 57 is shape 3 ("home") in its
// second colouring, at x 456 to 463.
QImage CCategoryArtwork::strip()
{
    // RGB32 stores no alpha, so the strip marks transparent pixels with the magenta key; callers
    // that need alpha go through picture() or withTransparency().
    QImage image(kSide * kCount, kSide, QImage::Format_RGB32);
    // The loops below set every pixel again; the fill only gives the whole strip the key colour
    // first.
    image.fill(kTransparent);
    for (int index = 0; index < kCount; ++index) {
        const int shape = index % kShapeCount;
        const int colouring = index / kShapeCount;
        // Each picture is drawn row by row from its shape's character map; the shape and the
        // colouring go to pixelColour() along with the code, since the colour depends on all
        // three.
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x)
                image.setPixel(index * kSide + x, y, pixelColour(kShapes[shape].rows[y][x], shape, colouring));
        }
    }
    // The returned strip still holds magenta wherever a picture is empty.
    return image;
}

// Cuts one picture out of a strip such as strip() returns.
QImage CCategoryArtwork::picture(const QImage &strip, int index)
{
    // Null for an index outside 0 to 107, and also when the strip given is too narrow to hold the
    // picture: index 107 needs a strip at least 864 pixels wide.
    if (index < 0 || index >= kCount || strip.width() < (index + 1) * kSide)
        return QImage();
    // The 8 x 8 square starting at x = index * 8, turned to ARGB32 so that its pixels can take an
    // alpha value.
    QImage out = strip.copy(index * kSide, 0, kSide, kSide).convertToFormat(QImage::Format_ARGB32);
    return withTransparency(out);
}

// Turns every pixel whose red, green and blue match magenta into fully transparent black (0, 0, 0,
// 0); every other pixel keeps its colour and alpha. The image passed in is not changed.
QImage CCategoryArtwork::withTransparency(const QImage &image)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            // The mask drops the alpha byte before comparing, so 0xFFFF00FF and 0x80FF00FF both
            // count as magenta, while a pixel only close to magenta is kept.
            if ((out.pixel(x, y) & 0x00FFFFFF) == (kTransparent & 0x00FFFFFF))
                out.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    return out;
}
