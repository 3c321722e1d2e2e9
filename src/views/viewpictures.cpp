// CViewPictures: our own artwork for the view, drawn pixel by pixel or with QPainter into
// 32-bit images. Transparent pixels are magenta (strips) or white (markers).
#include "views/viewpictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cstdlib>

namespace {
const QColor kMagenta(255, 0, 255);

// Sixteen clear colours for the small pictures.
const QColor kPalette[] = {
    QColor(200, 0, 0),   QColor(0, 128, 0),   QColor(0, 0, 200),   QColor(220, 140, 0),
    QColor(128, 0, 128), QColor(0, 140, 140), QColor(90, 90, 90),  QColor(230, 60, 150),
    QColor(110, 70, 20), QColor(0, 180, 60),  QColor(70, 110, 220), QColor(180, 180, 0),
    QColor(0, 0, 0),     QColor(240, 90, 40), QColor(60, 0, 160),  QColor(30, 160, 200),
};

// One 8 x 8 picture: a shape (seven kinds) in a colour of the palette.
void drawSmall(QImage &strip, int index)
{
    const QColor colour = kPalette[index % 16];
    const int shape = (index / 16) % 7;
    const int x0 = index * 8;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const int dx = 2 * x - 7, dy = 2 * y - 7; // centre at 3.5, 3.5 (doubled)
            bool on = false;
            switch (shape) {
            case 0: on = x >= 1 && x <= 6 && y >= 1 && y <= 6; break;              // square
            case 1: on = dx * dx + dy * dy <= 40; break;                            // disc
            case 2: on = std::abs(dx) + std::abs(dy) <= 7; break;                   // diamond
            case 3: on = y >= 1 && std::abs(dx) <= 2 * y - 1; break;               // triangle
            case 4: on = std::abs(dx) <= 1 || std::abs(dy) <= 1; break;             // cross
            case 5: on = (x == 0 || x == 7 || y == 0 || y == 7); break;             // frame
            default: on = (x + y) % 2 == 0; break;                                  // chequer
            }
            strip.setPixelColor(x0 + x, y, on ? colour : kMagenta);
        }
    }
}

// One 16 x 16 picture: a rounded tile in a colour with a light mark inside.
void drawLarge(QPainter &painter, int index)
{
    const QRectF tile(index * 16 + 1.5, 1.5, 13, 13);
    painter.setPen(QPen(kPalette[(index * 5) % 16].darker(140), 1));
    painter.setBrush(kPalette[(index * 5) % 16]);
    painter.drawRoundedRect(tile, 3, 3);
    painter.setPen(QPen(Qt::white, 1.5));
    const QPointF c = tile.center();
    if (index % 2 == 0)
        painter.drawLine(c - QPointF(3, 0), c + QPointF(3, 0));
    else
        painter.drawEllipse(c, 2.5, 2.5);
}

QImage marker(bool pointsRight)
{
    QImage image(4, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QColor ink(0, 0, 110);
    for (int col = 0; col < 4; ++col) {
        const int x = pointsRight ? col : 3 - col;
        for (int y = col; y < 8 - col; ++y)
            image.setPixelColor(x, y, ink);
    }
    return image;
}

// A calendar page with a check mark: the picture shown while the data load.
QImage drawLoadingPicture()
{
    QImage image(125, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF page(22.5, 12.5, 80, 76);
    p.setPen(QPen(QColor(0, 0, 110), 2));
    p.setBrush(QColor(250, 250, 255));
    p.drawRoundedRect(page, 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(75, 0, 130));
    p.drawRect(QRectF(23.5, 13.5, 78, 16));
    p.setBrush(QColor(0, 200, 0));
    for (int i = 0; i < 2; ++i)
        p.drawEllipse(QPointF(42 + i * 40, 13), 4, 4);
    p.setBrush(QColor(200, 205, 225));
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 6; ++col)
            p.drawRect(QRectF(29 + col * 11.5, 35 + row * 12, 8, 8));
    QPainterPath tick;
    tick.moveTo(48, 62);
    tick.lineTo(60, 76);
    tick.lineTo(86, 44);
    p.setPen(QPen(QColor(0, 160, 0), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
    return image;
}

// Ten small blocks fading from the title colour to green: shown above a logo.
QImage drawLogoStrip()
{
    QImage image(100, 11, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    for (int i = 0; i < 10; ++i) {
        const int r = 75 - 75 * i / 9, g = 255 * i / 9, b = 130 - 130 * i / 9;
        p.fillRect(QRect(i * 10 + 1, 1, 8, 9), QColor(r, g, b));
    }
    return image;
}
} // namespace

CViewPictures::CViewPictures()
{
    m_smallStrip = QImage(kSmallCount * 8, 8, QImage::Format_RGB32);
    for (int i = 0; i < kSmallCount; ++i)
        drawSmall(m_smallStrip, i);

    m_largeStrip = QImage(kLargeCount * 16, 16, QImage::Format_RGB32);
    m_largeStrip.fill(kMagenta);
    {
        QPainter painter(&m_largeStrip);
        for (int i = 0; i < kLargeCount; ++i)
            drawLarge(painter, i);
    }
    m_leftMarker = marker(true);
    m_rightMarker = marker(false);
    m_loading = drawLoadingPicture();
    m_logoStrip = drawLogoStrip();
}
