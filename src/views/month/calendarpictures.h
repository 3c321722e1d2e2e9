// CCalendarPictures: the small pictures of the Month, Week and Bar Week views, drawn from pixel
// maps of our own (magenta 0xFF00FF is transparent): the task and appointment markers of a
// month cell and the "more" mark of a full week cell. Birthdays and anniversaries use the
// Dates view's pictures.
#pragma once

#include "platform/canvas.h"

#include <QImage>

class CCalendarPictures
{
public:
    static constexpr KColor kTransparent = kRgb(255, 0, 255);

    static const CCalendarPictures &instance();

    QImage taskMarker; // 7 x 7
    QImage apptMarker; // 7 x 7
    QImage more;       // 9 x 7

    // Draws a picture with its transparent colour skipped.
    static void draw(ICanvas &canvas, QPoint at, const QImage &picture);

private:
    CCalendarPictures();
};
