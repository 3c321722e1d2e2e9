// CDateItemLine: a birthday or anniversary line of the Dates and Day views: its picture, the
// "Birthday" or "Anniversary" time text and the name with the years. Measures with draw off.
#pragma once

#include "views/dates/datescontext.h"

#include <QDate>

class CDateItem;

class CDateItemLine
{
public:
    // Lays out (and with ctx.draw paints) the line of `item` shown on `day` at y; returns its height.
    static int run(const CDatesContext &ctx, const CDateItem &item, QDate day, int y, bool highlighted);
};
