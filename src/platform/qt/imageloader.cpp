// Image loading over Qt's image readers, scaled to fit and flattened to 24 bits.
#include "platform/qt/imageloader.h"

#include <QImageReader>
#include <QPainter>

QSize CImageLoader::fittedSize(QSize size, int maxWidth, int maxHeight)
{
    // An empty size, or a limit of zero or less, means no limit and leaves the size unchanged.
    if (size.isEmpty() || maxWidth <= 0 || maxHeight <= 0)
        return size;
    if (size.width() <= maxWidth && size.height() <= maxHeight)
        return size;
    QSize fitted = size.scaled(maxWidth, maxHeight, Qt::KeepAspectRatio);
    // The scaling can round one side to zero: 4000x10 within 100x100 scales to 100x0, and
    // expandedTo raises that to 100x1.
    return fitted.expandedTo(QSize(1, 1));
}

QImage CImageLoader::load(const QString &path, int maxWidth, int maxHeight)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    const QSize natural = reader.size();
    // A reader that knows its size beforehand is asked to decode at the fitted size, which some
    // formats do more cheaply; the size is checked again after reading in case the reader ignored
    // the request or gave no size.
    if (natural.isValid()) {
        const QSize fitted = fittedSize(natural, maxWidth, maxHeight);
        if (fitted != natural)
            reader.setScaledSize(fitted);
    }
    QImage image = reader.read();
    if (image.isNull())
        return QImage();
    const QSize fitted = fittedSize(image.size(), maxWidth, maxHeight);
    if (fitted != image.size())
        image = image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Drawing onto a white canvas blends partly transparent pixels over white; a plain conversion
    // to RGB888 would drop the alpha and show the colour hidden underneath.
    if (image.hasAlphaChannel()) {
        QImage flat(image.size(), QImage::Format_RGB888);
        flat.fill(Qt::white);
        QPainter p(&flat);
        p.drawImage(0, 0, image);
        p.end();
        return flat;
    }
    return image.convertToFormat(QImage::Format_RGB888);
}
