// CImageLoader: turns a picture file (BMP, JPEG, GIF, PNG, and what else the installed Qt image
// readers decode) into a 24-bit image no larger than a given size in pixels.
#pragma once

#include <QImage>
#include <QString>

class CImageLoader
{
public:
    // The file's picture, scaled down keeping its aspect ratio when it exceeds maxWidth x maxHeight
    // (never scaled up), in QImage::Format_RGB888; transparent parts become white. A null image
    // when the file is missing, unreadable or cannot be decoded. The format is taken from the
    // content, not from the extension.
    static QImage load(const QString &path, int maxWidth, int maxHeight);

    // The size a picture of `size` gets within the maximum (at least 1 x 1).
    static QSize fittedSize(QSize size, int maxWidth, int maxHeight);
};
