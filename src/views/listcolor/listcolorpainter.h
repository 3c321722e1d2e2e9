// CListColorPainter: how a row of the colour list is drawn: the background (selection, window
// or, on odd rows with alternate highlighting, the alternate colour), the text colour of the
// row unless it is -1 or only system text colours are wanted, the grid lines at the row's
// bottom and right, its small picture, and each column's text fitted with "...".
// Colours 0x00BBGGRR.
#pragma once

#include "platform/canvas.h"

#include <QList>
#include <QStringList>

struct ListColorRow
{
    QStringList texts;   // first column, then the further columns
    int picture = -1;    // index into the list's small pictures; -1 none
    qint64 colour = -1;  // text colour; -1 the system text colour
    bool selected = false;
};

struct ListColorColumn
{
    int width = 0;
    int align = TextFlag::Left; // TextFlag::Left, Center or Right
};

struct ListColorSystemColours
{
    KColor window = kRgb(255, 255, 255);
    KColor windowText = kRgb(0, 0, 0);
    KColor highlight = kRgb(0, 0, 128);
    KColor highlightText = kRgb(255, 255, 255);
};

class CListColorPainter
{
public:
    static constexpr KColor kDefaultAlternate = 0x0091F0AA; // red 170, green 240, blue 145
    static constexpr KColor kDefaultGrid = 0x00960000;      // blue 150
    static constexpr int kFirstMargin = 4;
    static constexpr int kFurtherMargin = 12;

    KColor alternateColour = kDefaultAlternate;
    KColor gridColour = kDefaultGrid;
    bool systemTextOnly = false;
    bool alternateRows = true;
    ListColorSystemColours system;

    // What a row was drawn with, for the control and for tests.
    struct Drawn
    {
        KColor background = 0;
        KColor text = 0;
        QStringList texts; // as drawn, per column (empty where nothing was drawn)
    };

    // Row `row` in `rect`; `columns` gives every column's width (the first one holds the picture
    // and the label); only columns meeting `clip` are drawn.
    Drawn paintRow(ICanvas &canvas, int row, const QRect &rect, const ListColorRow &data,
                   const QList<ListColorColumn> &columns, const QList<QImage> &pictures,
                   const QRect &clip) const;

    KColor background(int row, bool selected) const;
    KColor textColour(const ListColorRow &data) const;

    // The text itself when it fits `width` with `margin` to spare, else the longest prefix
    // (at least one character) that fits with "..." appended.
    static QString fitText(const ICanvas &canvas, const QString &text, int width, int margin);
    static bool shortened(const QString &fitted, const QString &text) { return fitted != text; }
};
