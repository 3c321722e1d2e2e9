// CLoadingScreen: the logo search and the loading-screen painting. Pixels of the client.
#include "views/loadingscreen.h"

#include "views/viewpictures.h"

#include <QDir>

CLoadingScreen::CLoadingScreen(const CViewPictures &pictures, QString programFolder, ImageLoader loader)
    : m_pictures(pictures), m_folder(std::move(programFolder)), m_loader(std::move(loader))
{
}

// Files are tried in the listed order; the first that decodes ends the search, so an oversized
// .bmp keeps a .jpg from being tried. Without a loader there is never a logo.
QImage CLoadingScreen::findLogo() const
{
    if (!m_loader)
        return QImage();
    static const char *const names[] = {"kplogo.bmp", "kplogo.jpg", "kplogo.gif"};
    for (const char *name : names) {
        const QImage image = m_loader(QDir(m_folder).filePath(QString::fromLatin1(name)),
                                      QSize(kDecodeMaximum, kDecodeMaximum));
        if (image.isNull())
            continue;
        return acceptable(image.size()) ? image : QImage();
    }
    return QImage();
}

void CLoadingScreen::paint(ICanvas &canvas, QSize client)
{
    canvas.fillRect(QRect(QPoint(0, 0), client), kRgb(255, 255, 255));
    // The logo is looked for again on every paint, which also sets what customLogo() and
    // logoSize() report.
    m_logo = findLogo();
    if (m_logo.isNull()) {
        const QImage &picture = m_pictures.loadingPicture();
        const QSize size = CViewPictures::loadingPictureSize();
        // Centred by integer division: a 300-pixel client and the 125-pixel picture give x 87.
        const QPoint at((client.width() - size.width()) / 2, (client.height() - size.height()) / 2);
        canvas.drawPicture(at, picture, QRect(QPoint(0, 0), size));
        return;
    }
    const QPoint at((client.width() - m_logo.width()) / 2, (client.height() - m_logo.height()) / 2);
    canvas.drawPicture(at, m_logo, m_logo.rect());
    const QSize strip = CViewPictures::logoStripSize();
    // The strip is centred on its own width, with its top kStripGap pixels above the logo's top.
    canvas.drawPicture(QPoint((client.width() - strip.width()) / 2, at.y() - kStripGap),
                       m_pictures.logoStrip(), QRect(QPoint(0, 0), strip));
}
