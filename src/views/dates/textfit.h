// CTextFit: fitting list texts to the space of a line: the one-line cut ending in "..." and the
// word wrap of the Dates and Day views. Widths are pixels, measured in the canvas's selected font.
#pragma once

#include <QString>
#include <QStringList>

class ICanvas;

class CTextFit
{
public:
    // Wrapped lines end before this x, whatever the client width.
    static constexpr int kWrapLimit = 224;

    // Removes characters from the end and appends "..." until the text fits in width
    // (a text of exactly that width fits). *cut tells whether it was shortened.
    static QString cutToWidth(const ICanvas &canvas, const QString &text, int width, bool *cut = nullptr);

    // Wraps a text that starts at x: a remainder is one line when x + its width < kWrapLimit;
    // otherwise the longest prefix ending before a space that fits (the space is dropped),
    // else the longest fitting prefix, at least one character. Trailing blanks are trimmed
    // first; an empty text gives no lines.
    static QStringList wrap(const ICanvas &canvas, const QString &text, int x);

private:
    static bool fitsWrapped(const ICanvas &canvas, const QString &text, int x);
};
