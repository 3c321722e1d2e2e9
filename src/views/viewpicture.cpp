// CViewPicture: the off-screen picture, its height and scroll rules, and the selection over it.
#include "views/viewpicture.h"

#include "views/loadingscreen.h"
#include "views/offsetcanvas.h"
#include "views/viewarea.h"
#include "views/viewbuffer.h"
#include "views/viewcore.h"
#include "views/viewhost.h"
#include "views/viewpictures.h"

#include <algorithm>

namespace {
constexpr KColor kWhite = kRgb(255, 255, 255);
// The tallest buffer band, in rows, unless the client itself is taller: it bounds the memory
// a long Dates picture takes, whatever its height.
constexpr int kBandRows = 4096;

// Converts corner coordinates to QRect's width and height, with right and bottom exclusive; for
// example, span(2, 10, 239, 30) is 237 by 20.
QRect span(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}
} // namespace

// Clears the scroll range and marks the picture and the range stale, so the next paint rebuilds
// both. With dataChanged, the Dates height is reset to -1, which no real height equals, so
// pictureHeight sets the range again.
void CViewPicture::drop(bool dataChanged)
{
    m_core.host().setScrollRange(0, 0);
    m_valid = false;
    m_scrollSet = false;
    if (dataChanged)
        m_datesHeight = -1;
}

// A resize keeps the Dates height and redoes only the buffer and the scroll range.
void CViewPicture::clientResized()
{
    m_valid = false;
    m_scrollSet = false;
}

// Chooses a height by width class and never returns less than the client height. For example, a
// 640-wide client gives 404, and a 320 by 240 client gives 244 (or 164 in low-res landscape),
// which the client height then raises to at least 240.
int CViewPicture::monthPictureHeight(int clientWidth, int clientHeight, bool lowResLandscape)
{
    int height;
    // The month grid's bottom plus 3, as for the small classes: 401 on the 640-wide class,
    // 561 on the 480-wide one.
    if (clientWidth >= 620 && clientWidth <= 640)
        height = 404;
    else if (clientWidth >= 460 && clientWidth <= 480)
        height = 564;
    else if (clientWidth > 640)
        height = 244; // a desktop window wider than any handheld: the grid fills the client
    else
        height = lowResLandscape ? 164 : 244;
    return std::max(height, clientHeight);
}

// A picture taller than the client by fewer than 7 rows scrolls as if it were the client height.
// For example, 244 in 240 gives 240 with no scroll bar, while 250 stays 250.
int CViewPicture::scrollHeight(int pictureHeight, int clientHeight)
{
    if (pictureHeight > clientHeight && pictureHeight - clientHeight < 7)
        return clientHeight;
    return pictureHeight;
}

int CViewPicture::pictureHeight(QSize client)
{
    const int width = client.width();
    const int height = client.height();
    IViewArea *painter = m_core.currentPainter();
    switch (m_core.area()) {
    case Area::Tasks:
        return 0;
    case Area::Contacts: // the Contact List is painted; the tree is a control over the view
        return painter ? painter->pictureHeight(width) : 0;
    case Area::Schedule:
        break;
    default:
        return height;
    }
    switch (m_core.scheduleView()) {
    case SchedView::Week:
    case SchedView::BarWeek:
        return height;
    case SchedView::Dates: {
        const int needed = painter ? painter->pictureHeight(width) : height;
        // Only the Dates view tracks height changes here; a new height makes prepareBuffer set the
        // scroll range again.
        if (needed != m_datesHeight) { // the layout changed: its scroll range is set anew
            m_datesHeight = needed;
            m_scrollSet = false;
        }
        return needed;
    }
    case SchedView::Day:
    case SchedView::DayFromOther:
        return painter ? painter->pictureHeight(width) : height;
    default:
        // The month painter brings its layout up to date; the height is the view's rule.
        if (painter)
            painter->pictureHeight(width);
        return monthPictureHeight(width, height, CViewCore::isLowResLandscape(m_core.host().screenSize()));
    }
}

void CViewPicture::paintFailure(ICanvas &screen, QSize client, const QString &text)
{
    screen.fillRect(QRect(QPoint(0, 0), client), kWhite);
    screen.selectFont(FontSpec());
    screen.setTextColour(kRgb(0, 0, 0));
    screen.setTextBackground(false);
    const QSize extent = screen.textExtent(text);
    screen.drawText(QPoint(client.width() / 2 - extent.width() / 2, client.height() / 2 - extent.height() / 2),
                    text);
}

// Caps the buffer at 4096 rows or twice the client height, whichever is larger. With a 320 client,
// a 1000 picture gets 1000 rows and a 10000 picture gets 4096; with a 3000 client, a 10000 picture
// gets 6000.
int CViewPicture::bufferHeight(int pictureHeight, QSize client)
{
    if (pictureHeight <= client.height())
        return client.height();
    return std::min(pictureHeight, std::max(kBandRows, 2 * client.height()));
}

// Sets the scroll range once per m_scrollSet, then makes the surface and allocates the band. On
// failure it paints a message on the screen and returns false with m_valid still false, so the
// next paint tries again.
bool CViewPicture::prepareBuffer(ICanvas &screen, QSize client, IViewBuffer &buffer, QPoint scroll)
{
    const int height = scrollHeight(pictureHeight(client), client.height());
    if (!m_scrollSet) {
        m_core.host().setScrollRange(scrollWidth(client.width()), height);
        m_scrollSet = true;
    }
    if (!buffer.ensureSurface()) {
        paintFailure(screen, client, kBufferCreationError);
        return false;
    }
    const bool large = height > client.height();
    const int rows = bufferHeight(height, client);
    ICanvas *canvas = buffer.allocate(QSize(client.width(), rows));
    if (!canvas) {
        paintFailure(screen, client, large ? kLargeBufferBmpError : kBufferBmpError);
        return false;
    }
    // A band centred on the part on show, kept inside the picture.
    m_bufferTop = std::clamp(scroll.y() - (rows - client.height()) / 2, 0, std::max(0, height - rows));
    m_bufferRows = rows;
    canvas->fillRect(QRect(QPoint(0, 0), buffer.picture().size()), kWhite);
    canvas->setTextBackground(false, kWhite);
    // The fonts are measured on the buffer canvas before the painter uses them.
    m_core.measureFontsIfChanged(*canvas);
    IViewArea *painter = m_core.currentPainter();
    if (painter && m_core.area() != Area::Notes) {
        COffsetCanvas band(*canvas, QPoint(0, -m_bufferTop));
        // At top 0 the painter draws straight into the buffer. Otherwise the offset canvas shifts
        // the drawing up by m_bufferTop, so the painter always works in picture coordinates.
        painter->paint(m_bufferTop == 0 ? *canvas : band, client.width());
    }
    buffer.finish();
    m_valid = true;
    return true;
}

void CViewPicture::paint(ICanvas &screen, QSize client, QPoint scroll, IViewBuffer &buffer,
                         CLoadingScreen &loading, const CViewPictures &pictures)
{
    if (client.isEmpty())
        return;
    if (m_core.loading()) {
        loading.paint(screen, client);
        return;
    }
    if (m_suppressed)
        return;
    const bool outsideBand = scroll.y() < m_bufferTop || scroll.y() + client.height() > m_bufferTop + m_bufferRows;
    // The buffer is rebuilt when it is stale, or when the rows on show leave the band. For
    // example, with the band 3112..7208, scrolling to 6900 with a 320 client reaches 7220 and
    // rebuilds.
    if ((!m_valid || outsideBand) && !prepareBuffer(screen, client, buffer, scroll))
        return;
    // The source rectangle is in band coordinates, the scroll position less the band top.
    screen.drawPicture(QPoint(0, 0), buffer.picture(), QRect(scroll - QPoint(0, m_bufferTop), client));
    paintSelection(screen, client, scroll, pictures);
}

// The selection is drawn on the screen at every paint, never into the buffer, so moving it needs
// no rebuild. A negative rowTop means nothing is selected. Week gets one of three focus shapes;
// the lists, Dates and Day views get a padded rectangle with edge markers; any other view gets
// nothing.
void CViewPicture::paintSelection(ICanvas &screen, QSize client, QPoint scroll, const CViewPictures &pictures)
{
    const CViewSelection &selection = m_core.selection();
    if (selection.rowTop < 0)
        return;
    const CViewFonts &fonts = m_core.fonts();
    const int area = m_core.area();
    const int view = m_core.scheduleView();
    const int y = selection.rowTop - scroll.y();
    const int right = client.width();
    const bool list = area == Area::Contacts || area == Area::Tasks;
    const bool schedule = area == Area::Schedule;
    if (schedule && view == SchedView::Week) {
        switch (selection.column) {
        case CViewSelection::FullWidth:
            screen.drawFocusRect(span(2, y, right - 1, y + fonts.timeTextHeight() + 2));
            break;
        case CViewSelection::LeftHalf:
            screen.drawFocusRect(span(2, y, right / 2 - 1, y + fonts.normalRowHeight() + 1));
            break;
        case CViewSelection::RightHalf:
            screen.drawFocusRect(span(right / 2 + 2, y, right - 1, y + fonts.normalRowHeight() + 1));
            break;
        default:
            break;
        }
        return;
    }
    int height;
    if (list) {
        height = fonts.boldRowHeight();
    } else if (schedule && (view == SchedView::Dates || SchedView::isDay(view))) {
        IViewArea *painter = m_core.currentPainter();
        // A negative height from the painter, or the lack of a painter, falls back to the bold row
        // height.
        height = painter ? painter->selectionHeight() : -1;
        if (height < 0)
            height = fonts.boldRowHeight();
    } else {
        return;
    }
    screen.drawFocusRect(span(2, y - 2, right - 2, y + height + 2));
    const QRect marker(0, 0, 4, 8);
    screen.drawPicture(QPoint(0, y + 2), pictures.leftMarker(), marker, true, kWhite);
    screen.drawPicture(QPoint(right - 4, y + 2), pictures.rightMarker(), marker, true, kWhite);
}
