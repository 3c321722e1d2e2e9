// CViewPictures: the view's own pictures, drawn in code: the 8-pixel and 16-pixel picture
// strips and the two selection markers (magenta 0xFF00FF, or white for the markers, marks
// the transparent pixels), the loading-screen picture and the strip shown above a logo.
// All sizes are pixels.
#pragma once

#include <QImage>

class CViewPictures
{
public:
    static constexpr int kSmallCount = 107; // 8 x 8 pictures of the small strip
    static constexpr int kLargeCount = 16;  // 16 x 16 pictures of the large strip

    CViewPictures();

    const QImage &smallStrip() const { return m_smallStrip; }  // kSmallCount x 8 wide, 8 high
    const QImage &largeStrip() const { return m_largeStrip; }  // kLargeCount x 16 wide, 16 high
    const QImage &leftMarker() const { return m_leftMarker; }  // 4 x 8, white transparent
    const QImage &rightMarker() const { return m_rightMarker; }
    const QImage &loadingPicture() const { return m_loading; } // 125 x 100
    const QImage &logoStrip() const { return m_logoStrip; }    // 100 x 11

    static QSize loadingPictureSize() { return QSize(125, 100); }
    static QSize logoStripSize() { return QSize(100, 11); }

private:
    QImage m_smallStrip, m_largeStrip, m_leftMarker, m_rightMarker, m_loading, m_logoStrip;
};
