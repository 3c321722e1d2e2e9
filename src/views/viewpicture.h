// CViewPicture: the view's off-screen picture and its rules: the picture height by area and
// schedule view, the scroll range, the buffer (made again only after it was dropped), its
// failure texts, the loading screen while loading, and the selection drawn over the picture.
// The view core owns one and drops the picture on every refresh. Sizes and points are pixels
// (document pixels for the picture, client pixels where named so).
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

class CLoadingScreen;
class CViewCore;
class CViewPictures;
class ICanvas;
class IViewBuffer;

// The failure texts of the off-screen picture.
inline const QString kBufferCreationError = QStringLiteral("Draw Error.. Buffer Creation");
inline const QString kBufferBmpError = QStringLiteral("Draw Error.. Buffer BMP Creation");
inline const QString kLargeBufferBmpError = QStringLiteral("Draw Error.. Large Buffer BMP Creation");

class CViewPicture
{
public:
    explicit CViewPicture(CViewCore &core) : m_core(core) {}

    // The picture is made again at the next paint and its scroll range set anew; when the
    // data changed the Dates picture's height is worked out again too.
    void drop(bool dataChanged);
    // The client changed size: the picture is made again at the next paint (the scroll
    // position is kept).
    void clientResized();
    bool valid() const { return m_valid; }
    // While set (a control covers the client) nothing is painted.
    bool suppressed() const { return m_suppressed; }
    void setSuppressed(bool on) { m_suppressed = on; }

    // Picture height by area and view for that client; Dates and Day ask their painter.
    int pictureHeight(QSize client);
    static int monthPictureHeight(int clientWidth, int clientHeight, bool lowResLandscape);
    // No scrolling for an overflow below 7 pixels: such a picture keeps the client's height.
    static int scrollHeight(int pictureHeight, int clientHeight);
    static int scrollWidth(int clientWidth) { return clientWidth - 30; }

    // Paints the client: loading screen, or the off-screen picture at that scroll position
    // and the selection. The loading screen and the buffer come from the widget.
    void paint(ICanvas &screen, QSize client, QPoint scroll, IViewBuffer &buffer, CLoadingScreen &loading,
               const CViewPictures &pictures);
    // Prepares the off-screen picture for that scroll position; false after a failure text was
    // painted on screen. A picture taller than the buffer band is painted only in a band
    // around the part on show, and painted again when the view scrolls out of it.
    bool prepareBuffer(ICanvas &screen, QSize client, IViewBuffer &buffer, QPoint scroll = QPoint());
    // Height of the buffer for a picture of that height (the band bound for a tall one).
    static int bufferHeight(int pictureHeight, QSize client);
    // Document y of the buffer's first row.
    int bufferTop() const { return m_bufferTop; }
    static void paintFailure(ICanvas &screen, QSize client, const QString &text);
    void paintSelection(ICanvas &screen, QSize client, QPoint scroll, const CViewPictures &pictures);

private:
    CViewCore &m_core;
    bool m_valid = false;
    bool m_scrollSet = false;
    bool m_suppressed = false;
    int m_datesHeight = -1; // the cached Dates picture height
    int m_bufferTop = 0;    // document y of the buffer's first row
    int m_bufferRows = 0;   // rows the buffer holds
};
