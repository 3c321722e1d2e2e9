// CTaskPictures: the small pictures of the task views, drawn in code pixel by pixel: check
// boxes and selection markers (white is their transparent colour), priority, key, recurrence,
// bell (7 x 9), note (7 x 8), link (11 x 7), and the tree's strip of 13 pictures of 16 x 16
// (magenta 0xFF00FF is transparent in all but the check boxes and markers).
#pragma once

#include "platform/canvas.h"

#include <QImage>

class CTaskPictures
{
public:
    static constexpr KColor kMagenta = kRgb(255, 0, 255);
    static constexpr KColor kWhite = kRgb(255, 255, 255);

    CTaskPictures();

    // White transparent.
    QImage checkEmpty, checkChecked; // 8 x 8
    QImage markerLeft, markerRight;  // 4 x 8
    // Magenta transparent.
    QImage high, low, key, recurrence, bell; // 7 x 9
    QImage note;                              // 7 x 8
    QImage link;                              // 11 x 7
    QImage treeStrip;                         // 13 pictures of 16 x 16, side by side

    QImage treeImage(int index) const; // one picture of the strip

    // Builds a picture from rows of characters (see the palette in the source); '.' is the
    // transparent colour given.
    static QImage fromPattern(const char *const rows[], int height, KColor transparent);

    static const CTaskPictures &shared();
};
