// CDatesPictures: pixel-map artwork of the Dates and Day views.
#include "views/dates/datespictures.h"

#include <QColor>
#include <cstring>
#include <initializer_list>

namespace {
// Pairs a character of a pixel map with the colour its pixels take.
struct Ink
{
    char key;
    KColor colour;
};

// Builds an image from text rows: the width is the first row's length and the height the number of
// rows, and every pixel starts magenta (transparent). A character matching an ink's key is painted
// in that ink; any other character stays transparent. A row shorter than the first stops early and
// its tail stays transparent; if several inks share a key, the last one listed wins.
QImage fromMap(std::initializer_list<const char *> rows, std::initializer_list<Ink> inks)
{
    const int h = int(rows.size());
    const int w = int(std::strlen(*rows.begin()));
    QImage image(w, h, QImage::Format_RGB32);
    // Filling transparent first means unmatched keys such as '.' need no ink of their own.
    image.fill(QColor(255, 0, 255));
    int y = 0;
    for (const char *row : rows) {
        for (int x = 0; x < w && row[x]; ++x) {
            for (const Ink &ink : inks) {
                if (ink.key == row[x])
                    image.setPixel(x, y, qRgb(kRed(ink.colour), kGreen(ink.colour), kBlue(ink.colour)));
            }
        }
        ++y;
    }
    return image;
}

// The busy-status colours, the same as the time texts use.
constexpr KColor kStatusColours[4] = {0x00008000, 0x00000080, 0x00FF0000, 0x00800000};

// Dark and white inks shared by several pictures, under the keys 'k' and 'w'.
constexpr Ink kDark{'k', kRgb(40, 40, 60)};
constexpr Ink kWhite{'w', kRgb(255, 255, 255)};
} // namespace

// Built once on first use as a function-local static and then shared read-only; the private
// constructor makes this the only way to reach the pictures.
const CDatesPictures &CDatesPictures::instance()
{
    static const CDatesPictures pictures;
    return pictures;
}

// Status times 33 (three 11-pixel cells per status), plus one cell width for a middle day. An
// out-of-range status, or statusColours off, falls back to status 2. Example: tentative (1) with
// colours on and a middle day gives 33 + 11 = 44; the same with colours off gives 2 * 33 + 11 =
// 77.
int CDatesPictures::spanColumn(int busyStatus, bool statusColours, bool middleDay)
{
    const int status = (statusColours && busyStatus >= 0 && busyStatus <= 3) ? busyStatus : 2;
    return status * 33 + (middleDay ? kSpanWidth : 0);
}

// Each picture's size comes from its own map, so changing a row's length changes that picture's
// width.
CDatesPictures::CDatesPictures()
{
    // Only the keys listed for a picture get colour; every other character in its map stays
    // transparent.
    allDay = fromMap({".kk....kk.",
                      "rrrrrrrrrr",
                      "rrrrrrrrrr",
                      "kwwwwwwwwk",
                      "kwbbbbbbwk",
                      "kwbbbbbbwk",
                      "kwbbbbbbwk",
                      "kwwwwwwwwk",
                      "kkkkkkkkkk",
                      ".........."},
                     {kDark, kWhite, {'r', kRgb(200, 40, 40)}, {'b', kRgb(70, 110, 200)}});
    birthday = fromMap({"..y..y..y.",
                        "..r..r..r.",
                        "..r..r..r.",
                        ".pppppppp.",
                        ".pwwwwwwp.",
                        ".pppppppp.",
                        "pwwwwwwwwp",
                        "pppppppppp",
                        "pwwwwwwwwp",
                        "pppppppppp"},
                       {kWhite, {'y', kRgb(255, 190, 0)}, {'r', kRgb(200, 30, 30)}, {'p', kRgb(220, 80, 150)}});
    anniversary = fromMap({".rr..rr.",
                           "rrrrrrrr",
                           "rrwrrrrr",
                           "rrrrrrrr",
                           ".rrrrrr.",
                           "..rrrr..",
                           "...rr...",
                           "........"},
                          {kWhite, {'r', kRgb(210, 30, 60)}});
    reminder = fromMap({"...kk...",
                        "..kyyk..",
                        ".kyyyyk.",
                        ".kyyyyk.",
                        ".kyyyyk.",
                        "kyyyyyyk",
                        "kkkkkkkk",
                        "...kk..."},
                       {kDark, {'y', kRgb(240, 190, 30)}});
    recurring = fromMap({"..ggg.g.",
                         ".g...gg.",
                         "g...ggg.",
                         "g.......",
                         ".......g",
                         ".ggg...g",
                         ".gg...g.",
                         ".g.ggg.."},
                        {{'g', kRgb(0, 140, 60)}});
    privateItem = fromMap({"..kkkk..",
                           ".k....k.",
                           ".k....k.",
                           "kkkkkkkk",
                           "kyyyyyyk",
                           "kyyykyyk",
                           "kyyyyyyk",
                           "kkkkkkkk"},
                          {kDark, {'y', kRgb(220, 170, 40)}});
    link = fromMap({"...........",
                    ".bbbb.bbbb.",
                    "b...b.b...b",
                    "b..bbbbb..b",
                    "b...b.b...b",
                    ".bbbb.bbbb.",
                    "...........",
                    "..........."},
                   {{'b', kRgb(40, 90, 190)}});
    note = fromMap({"kkkkkk..",
                    "kwwwwkk.",
                    "kwbbwwk.",
                    "kwwwwwk.",
                    "kwbbbbk.",
                    "kwwwwwk.",
                    "kwbbbbk.",
                    "kkkkkkk."},
                   {kDark, kWhite, {'b', kRgb(0, 150, 180)}});

    // Span cells: the first or last day is a small head pointing on into the times beside it,
    // kept to three columns so that an end time written three pixels in stays clear of it;
    // a middle day is a line running through.
    spanStrip = QImage(4 * 33, kSpanHeight, QImage::Format_RGB32);
    spanStrip.fill(QColor(255, 0, 255));
    // One pass per busy status, each drawing the same cell maps in that status's colour under the
    // key 'c'.
    for (int s = 0; s < 4; ++s) {
        const Ink c{'c', kStatusColours[s]};
        const QImage edge = fromMap({"...........",
                                     "c..........",
                                     "cc.........",
                                     "ccc........",
                                     "ccc........",
                                     "cc.........",
                                     "c..........",
                                     "..........."},
                                    {c});
        const QImage middle = fromMap({"...........",
                                       ".c.......c.",
                                       "cc.......cc",
                                       "ccccccccccc",
                                       "cc.......cc",
                                       ".c.......c.",
                                       "...........",
                                       "..........."},
                                      {c});
        // Copies the 11 x 8 cells into the status's 33-column group: edge at +0, middle at +11 and
        // the edge again at +22, matching the offsets spanColumn returns.
        for (int y = 0; y < kSpanHeight; ++y) {
            for (int x = 0; x < kSpanWidth; ++x) {
                spanStrip.setPixel(s * 33 + x, y, edge.pixel(x, y));
                spanStrip.setPixel(s * 33 + kSpanWidth + x, y, middle.pixel(x, y));
                spanStrip.setPixel(s * 33 + 2 * kSpanWidth + x, y, edge.pixel(x, y));
            }
        }
    }
    // The two markers are mirror images in the same ink.
    markerLeft = fromMap({"m...", "mm..", "mmm.", "mmmm", "mmmm", "mmm.", "mm..", "m..."},
                         {{'m', kRgb(75, 0, 130)}});
    markerRight = fromMap({"...m", "..mm", ".mmm", "mmmm", "mmmm", ".mmm", "..mm", "...m"},
                          {{'m', kRgb(75, 0, 130)}});
}
