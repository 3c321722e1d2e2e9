// CImageViewBuffer: QImage-backed off-screen picture. Pixels, RGB32.
#include "views/imageviewbuffer.h"

#include "platform/qt/paintercanvas.h"

// Holds one RGB32 QImage as the view's off-screen picture. allocate() drops the old canvas and
// image, then makes a new image with a painter canvas on it. finish() ends the canvas.
CImageViewBuffer::CImageViewBuffer() = default;
CImageViewBuffer::~CImageViewBuffer() = default;

ICanvas *CImageViewBuffer::allocate(QSize size)
{
    // The canvas was made on m_image, so it goes before the image is replaced.
    m_canvas.reset();
    m_image = QImage();
    if (size.isEmpty())
        return nullptr;
    // The product is taken in 64 bits: 50000 x 50000 would overflow an int.
    if (m_pixelLimit > 0 && qint64(size.width()) * size.height() > m_pixelLimit)
        return nullptr;
    m_image = QImage(size, QImage::Format_RGB32);
    if (m_image.isNull())
        return nullptr;
    m_canvas = std::make_unique<CPainterCanvas>(m_image);
    return m_canvas.get();
}

void CImageViewBuffer::finish()
{
    m_canvas.reset();
}
