// CCalendarPictures: pixel maps, one character a pixel ('.' transparent).
#include "views/month/calendarpictures.h"

#include <initializer_list>

namespace {

// The width comes from the first row, and every row is read to that width; any character without a
// colour, '.' included, becomes magenta, the same value as kTransparent.
QImage fromMap(std::initializer_list<const char *> rows)
{
    const int height = int(rows.size());
    const int width = int(qstrlen(*rows.begin()));
    QImage image(width, height, QImage::Format_RGB32);
    int y = 0;
    for (const char *row : rows) {
        for (int x = 0; x < width; ++x) {
            QRgb colour = qRgb(255, 0, 255);
            switch (row[x]) {
            case 'k': colour = qRgb(0, 0, 0); break;
            case 'b': colour = qRgb(0, 0, 160); break;
            case 'r': colour = qRgb(190, 0, 0); break;
            case 'w': colour = qRgb(255, 255, 255); break;
            case 'g': colour = qRgb(105, 120, 120); break;
            default: break;
            }
            image.setPixel(x, y, colour);
        }
        ++y;
    }
    return image;
}

} // namespace

const CCalendarPictures &CCalendarPictures::instance()
{
    // Built once, on the first call.
    static const CCalendarPictures pictures;
    return pictures;
}

CCalendarPictures::CCalendarPictures()
{
    // A check box with a tick.
    taskMarker = fromMap({"kkkkkkk", "kwwwwrk", "kwwwrrk", "krwrrwk", "krrrwwk", "kwrwwwk", "kkkkkkk"});
    // A filled round dot.
    apptMarker = fromMap({"..bbb..", ".bbbbb.", "bbbbbbb", "bbbbbbb", "bbbbbbb", ".bbbbb.", "..bbb.."});
    // Three dots over a small down arrow.
    more = fromMap({"gg.gg.gg.", "gg.gg.gg.", ".........", "kkkkkkkkk", ".kkkkkkk.", "..kkkkk..", "...kkk..."});
}

void CCalendarPictures::draw(ICanvas &canvas, QPoint at, const QImage &picture)
{
    // Magenta pixels are skipped, which makes the '.' pixels of the maps transparent.
    canvas.drawPicture(at, picture, picture.rect(), true, kTransparent);
}
