// CCategoryArtwork: the strip of the 108 built-in 8 x 8 category pictures, side by side, magenta
// standing for transparent; a category's icon number is its picture's index in the strip.
#pragma once

#include <QImage>

class CCategoryArtwork
{
public:
    static constexpr int kSide = 8;
    static constexpr int kCount = 108;
    static constexpr QRgb kTransparent = 0xFFFF00FF; // magenta

    // 864 x 8 pixels.
    static QImage strip();
    // Picture `index` of the strip with magenta made transparent; null outside the strip.
    static QImage picture(const QImage &strip, int index);
    // The image with its magenta pixels made transparent (ARGB32).
    static QImage withTransparency(const QImage &image);
};
