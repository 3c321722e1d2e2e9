// CDateItemLine: layout and painting of a birthday or anniversary line.
#include "views/dates/dateitemline.h"

#include "pimdata/dateitem.h"
#include "views/dates/apptline.h"
#include "views/dates/datespictures.h"
#include "views/dates/textfit.h"
#include "views/viewfonts.h"

int CDateItemLine::run(const CDatesContext &ctx, const CDateItem &item, QDate day, int y, bool highlighted)
{
    // Both passes return the same bold row height, so the measuring pass (draw off) can return
    // before touching the canvas and still agree with the painted layout.
    const int height = ctx.fonts.boldRowHeight();
    if (!ctx.draw)
        return height;
    ICanvas &c = ctx.canvas;
    const CDatesPictures &p = CDatesPictures::instance();
    // Any kind other than birthday is drawn as an anniversary.
    const bool birthday = item.m_kind == CDateItem::kBirthday;
    const int x = CApptLine::kX;
    const int textX = ctx.fonts.timeColumnWidth();

    if (highlighted && ctx.options.doBackHighlight)
        CApptLine::paintHighlight(ctx, y, height);
    c.setTextBackground(false);
    // The two pictures sit at different offsets (y + 1 and y + 3), and the time text after them
    // starts at x + 12 or x + 9 to match.
    if (birthday)
        c.drawPicture(QPoint(x, y + 1), p.birthday, p.birthday.rect(), true, CDatesPictures::kTransparent);
    else
        c.drawPicture(QPoint(x, y + 3), p.anniversary, p.anniversary.rect(), true, CDatesPictures::kTransparent);
    if (ctx.options.apptStartEnd) {
        c.selectFont(ctx.fonts.list());
        c.setTextColour(CApptLine::kGrey);
        c.drawText(QPoint(birthday ? x + 12 : x + 9, y),
                   birthday ? QStringLiteral("Birthday") : QStringLiteral("Anniversary"));
    }
    c.selectFont(ctx.fonts.bold());
    c.setTextColour(CApptLine::kBlack);
    // The name starts at the time column and is cut to leave 4 pixels on the right; with
    // clientWidth 240 and a 50-pixel column it gets 186 pixels.
    c.drawText(QPoint(textX, y),
               CTextFit::cutToWidth(c, item.yearsText(day.year()), ctx.clientWidth - textX - 4));
    return height;
}
