// CLoadingScreen: what the view shows while the loader reads the data: a white client with
// an optional logo ("kplogo.bmp", ".jpg" or ".gif" in the program folder, below 176 pixels
// both ways, with the small strip above it) or else the built-in picture at 125 x 100.
#pragma once

#include "platform/canvas.h"

#include <QImage>
#include <functional>

class CViewPictures;

class CLoadingScreen
{
public:
    // Decodes a picture file to at most that size; a null image when it cannot.
    using ImageLoader = std::function<QImage(const QString &path, QSize maximum)>;

    static constexpr int kLogoLimit = 176;      // a logo must be smaller both ways
    static constexpr int kDecodeMaximum = 2000; // decoded at most 2000 x 2000
    static constexpr int kStripGap = 14;        // strip top above the logo's top

    CLoadingScreen(const CViewPictures &pictures, QString programFolder, ImageLoader loader);

    // Looks for the logo again and paints the whole client.
    void paint(ICanvas &canvas, QSize client);
    // The first logo file that decodes, when it is small enough; a null image otherwise (a
    // file that decodes too large ends the search).
    QImage findLogo() const;
    static bool acceptable(QSize size) { return size.width() < kLogoLimit && size.height() < kLogoLimit; }
    // The data are loaded: the logo is not needed any more.
    void discard() { m_logo = QImage(); }
    bool customLogo() const { return !m_logo.isNull(); }
    QSize logoSize() const { return m_logo.size(); }

private:
    const CViewPictures &m_pictures;
    QString m_folder;
    ImageLoader m_loader;
    QImage m_logo;
};
