// CTextFit: the one-line cut and the word wrap of list texts.
#include "views/dates/textfit.h"

#include "platform/canvas.h"

namespace {
QString trimmedEnd(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}
} // namespace

QString CTextFit::cutToWidth(const ICanvas &canvas, const QString &text, int width, bool *cut)
{
    if (cut)
        *cut = false;
    if (canvas.textExtent(text).width() <= width)
        return text;
    if (cut)
        *cut = true;
    // Widths grow with the prefix, so the longest prefix whose "..." form fits is found by
    // bisection; it equals removing one character at a time from the end.
    qsizetype lo = 0, hi = text.size() - 1; // answer in [lo, hi]; prefix 0 gives plain "..."
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (canvas.textExtent(text.left(mid) + QStringLiteral("...")).width() <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    return text.left(lo) + QStringLiteral("...");
}

bool CTextFit::fitsWrapped(const ICanvas &canvas, const QString &text, int x)
{
    return x + canvas.textExtent(text).width() < kWrapLimit;
}

QStringList CTextFit::wrap(const ICanvas &canvas, const QString &text, int x)
{
    QStringList lines;
    QString rest = trimmedEnd(text);
    while (!rest.isEmpty()) {
        if (fitsWrapped(canvas, rest, x)) {
            lines << rest;
            break;
        }
        bool placed = false;
        for (qsizetype space = rest.lastIndexOf(QLatin1Char(' ')); space > 0;
             space = rest.lastIndexOf(QLatin1Char(' '), space - 1)) {
            const QString head = rest.left(space);
            if (fitsWrapped(canvas, head, x)) {
                lines << head;
                rest = rest.mid(space + 1);
                placed = true;
                break;
            }
        }
        if (placed)
            continue;
        // No word fits: as many characters as fit, and always at least one so that the
        // wrap ends even when no text fits at all.
        qsizetype take = 1;
        while (take < rest.size() && fitsWrapped(canvas, rest.left(take + 1), x))
            ++take;
        lines << rest.left(take);
        rest = rest.mid(take);
    }
    return lines;
}
