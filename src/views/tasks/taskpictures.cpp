// CTaskPictures: pixel patterns of the task pictures. Palette: '.' transparent, 'k' black,
// 'w' white, 'r' red, 'R' dark red, 'b' blue, 'n' navy, 'g' grey, 'd' dark grey, 'y' gold,
// 'Y' dark gold, 'o' amber, 'G' green, 'f' folder yellow, 'F' folder shade, 's' skin, 'c' cyan.
#include "views/tasks/taskpictures.h"

#include <QPainter>
#include <cstring>

namespace {
// Maps one pattern character to a pixel colour. Starting from the transparent colour means '.' and
// any character outside the palette come back as that colour unchanged. The KColor is then
// unpacked into red, green and blue for QImage.
QRgb colourOf(char c, KColor transparent)
{
    KColor k = transparent;
    switch (c) {
    case 'k': k = kRgb(0, 0, 0); break;
    case 'w': k = kRgb(255, 255, 254); break; // just off white, so it is not transparent
    case 'r': k = kRgb(220, 20, 20); break;
    case 'R': k = kRgb(140, 0, 0); break;
    case 'b': k = kRgb(20, 80, 210); break;
    case 'n': k = kRgb(0, 0, 128); break;
    case 'g': k = kRgb(150, 150, 150); break;
    case 'd': k = kRgb(70, 70, 70); break;
    case 'y': k = kRgb(235, 185, 30); break;
    case 'Y': k = kRgb(150, 105, 0); break;
    case 'o': k = kRgb(230, 150, 0); break;
    case 'G': k = kRgb(0, 140, 40); break;
    case 'f': k = kRgb(250, 210, 90); break;
    case 'F': k = kRgb(200, 150, 30); break;
    case 's': k = kRgb(240, 195, 150); break;
    case 'c': k = kRgb(60, 150, 220); break;
    default: break;
    }
    // qRgb gives an opaque pixel, and the images carry no alpha. Transparency therefore rests only
    // on the key colour handed to drawPicture when the picture is drawn.
    return qRgb(kRed(k), kGreen(k), kBlue(k));
}

// Declares a constant array of row strings. The array's length is the picture's row count, and the
// constructor passes it again as the height.
#define PATTERN(name, ...) const char *const name[] = {__VA_ARGS__}

PATTERN(kCheckEmpty, "kkkkkkkk", "k......k", "k......k", "k......k", "k......k", "k......k",
        "k......k", "kkkkkkkk");
PATTERN(kCheckChecked, "kkkkkkkk", "k......k", "k.....kk", "kk...kkk", "kkk.kk.k", "k.kkk..k",
        "k..k...k", "kkkkkkkk");
PATTERN(kMarkerLeft, "n...", "nn..", "nnn.", "nnnn", "nnnn", "nnn.", "nn..", "n...");
PATTERN(kMarkerRight, "...n", "..nn", ".nnn", "nnnn", "nnnn", ".nnn", "..nn", "...n");
PATTERN(kHigh, "..rrr..", "..rrr..", "..rrr..", "..rrr..", "...r...", "...r...", ".......",
        "..rrr..", "..rrr..");
PATTERN(kLow, "...b...", "...b...", "...b...", "...b...", "bbbbbbb", ".bbbbb.", "..bbb..",
        "...b...", ".......");
PATTERN(kKey, "..YYY..", ".Y...Y.", ".Y...Y.", ".Y...Y.", "..YYY..", "...Y...", "...YY..",
        "...Y...", "...YY..");
PATTERN(kRecurrence, ".......", "..GGG.G", ".G...GG", "G...GGG", "G......", "GGG...G",
        "GG...G.", "G.GGG..", ".......");
PATTERN(kBell, "...Y...", "..yyy..", ".yyyyy.", ".yyyyy.", ".yyyyy.", ".yyyyy.", "yyyyyyy",
        ".......", "...Y...");
PATTERN(kNote, "kkkkk..", "kwwwkk.", "kwwwkwk", "kwkkkkk", "kwwwwwk", "kwkkkwk", "kwwwwwk",
        "kkkkkkk");
// The link picture has 7 rows of 11 characters, matching the height 7 passed in the constructor
// and the 11 x 7 noted in the header.
PATTERN(kLink, ".bbbbb.....", "b.....b....", "b....bbbbb.", "b...b.b...b", ".bbbbb....b",
        "....b.....b", ".....bbbbb.");

// 16 x 16 pictures of the tree's strip, in strip order.
PATTERN(kTreeCheckEmpty, "................", "................", "..kkkkkkkkkkk...",
        "..kwwwwwwwwwk...", "..kwwwwwwwwwk...", "..kwwwwwwwwwk...", "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...", "..kwwwwwwwwwk...", "..kwwwwwwwwwk...", "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...", "..kkkkkkkkkkk...", "................", "................",
        "................");
PATTERN(kTreeCheckChecked, "................", "................", "..kkkkkkkkkkk...",
        "..kwwwwwwwwwk...", "..kwwwwwwwwkk...", "..kwwwwwwwkkk...", "..kwwwwwwkkkk...",
        "..kkwwwwkkkwk...", "..kkkwwkkkwwk...", "..kwkkkkkwwwk...", "..kwwkkkwwwwk...",
        "..kwwwkwwwwwk...", "..kkkkkkkkkkk...", "................", "................",
        "................");
PATTERN(kTreeRadio, "................", "................", ".....kkkkk......",
        "....kwwwwwk.....", "...kwwwwwwwk....", "..kwwwwwwwwwk...", "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...", "..kwwwwwwwwwk...", "..kwwwwwwwwwk...", "...kwwwwwwwk....",
        "....kwwwwwk.....", ".....kkkkk......", "................", "................",
        "................");
PATTERN(kTreeRadioOn, "................", "................", ".....kkkkk......",
        "....kwwwwwk.....", "...kwwwwwwwk....", "..kwwwkkkwwwk...", "..kwwkkkkkwwk...",
        "..kwwkkkkkwwk...", "..kwwkkkkkwwk...", "..kwwwkkkwwwk...", "...kwwwwwwwk....",
        "....kwwwwwk.....", ".....kkkkk......", "................", "................",
        "................");
PATTERN(kTreeRoot, "................", "......dddd......", "..ddddgwwgdddd..",
        "..dwwwdddd.wwd..", "..dwkkkkkkkkwd..", "..dwwwwwwwwwwd..", "..dwGwkkkkkkwd..",
        "..dwGGwwwwwwwd..", "..dGwGwkkkkkwd..", "..dwwwwwwwwwwd..", "..dwGwkkkkkkwd..",
        "..dwGGwwwwwwwd..", "..dGwGwkkkkwwd..", "..dwwwwwwwwwwd..", "..dddddddddddd..",
        "................");
PATTERN(kTreeHigh, "................", "................", "......rrrr......",
        "......rrrr......", "......rrrr......", "......rrrr......", "......rrrr......",
        ".......rr.......", ".......rr.......", ".......rr.......", "................",
        "................", "......rrrr......", "......rrrr......", "................",
        "................");
PATTERN(kTreeLow, "................", "................", ".......bb.......",
        ".......bb.......", ".......bb.......", ".......bb.......", ".......bb.......",
        "...bbbbbbbbbb...", "....bbbbbbbb....", ".....bbbbbb.....", "......bbbb......",
        ".......bb.......", "................", "................", "................",
        "................");
PATTERN(kTreeNormal, "................", "................", "................",
        "................", "................", "......gggg......", ".....gddddg.....",
        ".....gddddg.....", ".....gddddg.....", ".....gddddg.....", "......gggg......",
        "................", "................", "................", "................",
        "................");
PATTERN(kTreeFolder, "................", "................", "................",
        ".FFFFF..........", "FfffffF.........", "FffffffFFFFFFF..", "FfffffffffffffF.",
        "FfffffffffffffF.", "FfffffffffffffF.", "FfffffffffffffF.", "FfffffffffffffF.",
        "FfffffffffffffF.", "FfffffffffffffF.", "FFFFFFFFFFFFFFF.", "................",
        "................");
PATTERN(kTreeContact, "................", "......dddd......", ".....dssssd.....",
        "....dssssssd....", "....dssssssd....", "....dssssssd....", ".....dssssd......",
        "......dddd......", "....dccccccd....", "...dccccccccd...", "..dccccccccccd..",
        "..dccccccccccd..", "..dccccccccccd..", "..dddddddddddd..", "................",
        "................");
PATTERN(kTreeCard, "................", "................", "..dddddddddddd..",
        "..dwwwwwwwwwwd..", "..dwsswkkkkwwd..", "..dwsswwwwwwwd..", "..dwccwkkkwwwd..",
        "..dwccwwwwwwwd..", "..dwwwwkkkkkwd..", "..dwwwwwwwwwwd..", "..dddddddddddd..",
        "................", "................", "................", "................",
        "................");
PATTERN(kTreeOpenFolder, "................", "................", "................",
        ".FFFFF..........", "FfffffF.........", "FffffffFFFFFF...", "FfffffffffffF...",
        "FffFFFFFFFFFFFF.", "FfFfffffffffffF.", "FfFffffffffffF..", "FFffffffffffF...",
        "FFfffffffffF....", "FFFFFFFFFFF.....", "................", "................",
        "................");
PATTERN(kTreeHidden, "................", "................", "................",
        "................", ".....YYYY.......", "....Y....Y......", "....Y....Y......",
        "....Y....Y......", ".....YYYY.......", "......Y.........", "......YYY.......",
        "......Y.........", "......YY........", "......Y.........", "................",
        "................");

// The order of this list is the strip order. Picture i lands at x = 16 * i, so index 0 is
// kTreeCheckEmpty and index 12 is kTreeHidden. treeImage(i) returns the entry at position i here.
const char *const *const kTreePatterns[] = {
    kTreeCheckEmpty, kTreeCheckChecked, kTreeRadio, kTreeRadioOn, kTreeRoot, kTreeHigh,
    kTreeLow, kTreeNormal, kTreeFolder, kTreeContact, kTreeCard, kTreeOpenFolder, kTreeHidden};
// The side of every tree picture. It serves both as the height passed to fromPattern and as the
// step between pictures in the strip.
constexpr int kTreeSize = 16;
// std::size counts the list's entries at compile time, giving 13 here. Adding a pattern to the
// list widens the strip automatically.
constexpr int kTreeCount = int(std::size(kTreePatterns));
} // namespace

QImage CTaskPictures::fromPattern(const char *const rows[], int height, KColor transparent)
{
    // The width comes from the first row's length, for example 11 for kLink. Later rows do not
    // change it.
    const int width = int(std::strlen(rows[0]));
    // Format_RGB32 has no alpha channel, so a '.' pixel is stored as the key colour itself. Only
    // drawing with that same key hides it.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // A row shorter than the first is padded with '.', which is the transparent colour.
        // Characters beyond the first row's width are dropped.
        const int length = int(std::strlen(rows[y]));
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, colourOf(x < length ? rows[y][x] : '.', transparent));
    }
    return image;
}

CTaskPictures::CTaskPictures()
{
    // Check boxes and selection markers key on white, all other pictures on magenta. The 'w' entry
    // in colourOf is one step below pure white, so white inside a check box is drawn. Each height
    // passed here equals that pattern's row count, e.g. 9 for the priority, key, recurrence and
    // bell pictures.
    checkEmpty = fromPattern(kCheckEmpty, 8, kWhite);
    checkChecked = fromPattern(kCheckChecked, 8, kWhite);
    markerLeft = fromPattern(kMarkerLeft, 8, kWhite);
    markerRight = fromPattern(kMarkerRight, 8, kWhite);
    high = fromPattern(kHigh, 9, kMagenta);
    low = fromPattern(kLow, 9, kMagenta);
    key = fromPattern(kKey, 9, kMagenta);
    recurrence = fromPattern(kRecurrence, 9, kMagenta);
    bell = fromPattern(kBell, 9, kMagenta);
    note = fromPattern(kNote, 8, kMagenta);
    link = fromPattern(kLink, 7, kMagenta);

    // The strip is 208 by 16 pixels, 13 pictures of 16 side by side. A new QImage's pixels start
    // uninitialised, but fromPattern fills every pixel of each picture, so together the pictures
    // cover the whole strip.
    treeStrip = QImage(kTreeSize * kTreeCount, kTreeSize, QImage::Format_RGB32);
    // The painter draws into treeStrip until it is destroyed at the end of the constructor. The
    // strip is therefore complete before any caller can read it.
    QPainter painter(&treeStrip);
    // Each picture is built with magenta as its key, so the '.' areas of the strip are magenta.
    // Picture i is drawn at x = i * 16, e.g. picture 5 at x = 80.
    for (int i = 0; i < kTreeCount; ++i)
        painter.drawImage(i * kTreeSize, 0, fromPattern(kTreePatterns[i], kTreeSize, kMagenta));
}

QImage CTaskPictures::treeImage(int index) const
{
    // Copies the 16 x 16 square starting at x = index * 16. For example, index 5 copies columns 80
    // to 95.
    return treeStrip.copy(index * kTreeSize, 0, kTreeSize, kTreeSize);
}

const CTaskPictures &CTaskPictures::shared()
{
    // A function-local static, built on the first call. Every later call returns the same object,
    // so all views share one set of pictures.
    static const CTaskPictures pictures;
    return pictures;
}
