// CImageMenu: drawing, measuring and choosing of the picture menu.
#include "app/ui/imagemenu.h"

#include <algorithm>

#include "app/artwork.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

// A Qt::Popup closes when the user clicks outside it.
CImageMenu::CImageMenu(QWidget *parent) : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    setMouseTracking(true);
    // The widget is only hidden on close, not deleted, so its owner can refill and reopen the same
    // menu.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void CImageMenu::clear()
{
    m_entries.clear();
    m_hover = -1;
}

void CImageMenu::addEntry(int id, const QString &caption, int picture, bool enabled)
{
    m_entries << Entry{id, caption, picture, enabled};
}

QList<QImage> CImageMenu::stripPictures(int bitmap)
{
    QList<QImage> images;
    // Both view-menu strips hold the same number of pictures; the disabled strip asks CArtwork for
    // the disabled variant of each.
    if (bitmap == CImageMenu::kViewMenuStrip || bitmap == CImageMenu::kViewMenuDisabledStrip) {
        for (int i = 0; i < CArtwork::kViewMenuPictureCount; ++i)
            images << CArtwork::viewMenuPicture(i, bitmap == CImageMenu::kViewMenuDisabledStrip);
    } else if (bitmap == CImageMenu::kTabStrip) {
        for (int i = 0; i < CArtwork::kTabPictureCount; ++i)
            images << CArtwork::tabPicture(i);
    }
    return images;
}

// The strip ids are kept, and both picture lists are rebuilt from them. An id of -1 or an unknown
// id leaves its list empty.
void CImageMenu::loadPictures(int normalStrip, int disabledStrip)
{
    m_normalStrip = normalStrip;
    m_disabledStrip = disabledStrip;
    m_normal = stripPictures(normalStrip);
    m_disabled = stripPictures(disabledStrip);
}

void CImageMenu::setPictures(const QList<QImage> &normal, const QList<QImage> &disabled)
{
    m_normal = normal;
    m_disabled = disabled;
}

QSize CImageMenu::measureEntry() const
{
    const bool captions = std::any_of(m_entries.begin(), m_entries.end(),
                                      [](const Entry &e) { return !e.caption.isEmpty(); });
    // With no caption in any entry, the entry width is ignored: each entry is the picture width
    // plus 4, e.g. 16 + 4 = 20.
    if (!captions)
        return QSize(m_pictureWidth + 4, m_entryHeight);
    // With captions the defaults give 16 + 6 + 60 = 82 wide and 20 high.
    return QSize(m_pictureWidth + 6 + m_entryWidth, m_entryHeight);
}

QSize CImageMenu::menuSize() const
{
    const QSize entry = measureEntry();
    // Adds one pixel of frame on each side, e.g. 3 captioned entries at the defaults give 84 by
    // 62.
    return QSize(entry.width() + 2, entry.height() * int(m_entries.size()) + 2);
}

void CImageMenu::open(QWidget *owner)
{
    resize(menuSize());
    // m_position is in the owner's coordinates and is mapped to the screen. Without an owner it is
    // used as a screen position.
    move(owner ? owner->mapToGlobal(m_position) : m_position);
    m_hover = -1;
    show();
    setFocus();
}

int CImageMenu::entryAt(QPoint point) const
{
    // Points on the left, right or top frame pixel hit no entry.
    if (point.x() < 1 || point.x() >= width() - 1 || point.y() < 1)
        return -1;
    // The y coordinate is counted from below the top frame, e.g. y 21 with 20-pixel entries is
    // entry 1. The bottom frame row gives an index equal to the entry count, so it also returns
    // -1.
    const int index = (point.y() - 1) / m_entryHeight;
    return index < m_entries.size() ? index : -1;
}

void CImageMenu::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QSize entry = measureEntry();
    for (int i = 0; i < m_entries.size(); ++i)
        drawEntry(painter, i, QRect(QPoint(1, 1 + i * entry.height()), entry));
}

void CImageMenu::drawEntry(QPainter &painter, int index, const QRect &rect) const
{
    const Entry &e = m_entries.at(index);
    // A disabled entry is never drawn highlighted, even while it is hovered.
    const bool selected = index == m_hover && e.enabled;
    const QPalette &pal = palette();
    // Background and text colour.
    painter.fillRect(rect, selected ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
    QColor text = selected ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text);
    // Picture: the disabled strip for a disabled entry when there is one.
    const QList<QImage> &pictures = !e.enabled && !m_disabled.isEmpty() ? m_disabled : m_normal;
    // A picture index outside the chosen list draws no picture, but the caption is still drawn.
    if (e.picture >= 0 && e.picture < pictures.size()) {
        const QImage &picture = pictures.at(e.picture);
        painter.drawImage(QPoint(rect.left() + 2, rect.top() + (rect.height() - picture.height()) / 2),
                          picture);
    }
    // Caption, gray when disabled, right of the picture, centred on one line.
    if (!e.enabled)
        text = pal.color(QPalette::Disabled, QPalette::Text);
    painter.setPen(text);
    // The caption starts at the picture width plus 6, the same column measureEntry reserves.
    painter.drawText(rect.adjusted(m_pictureWidth + 4 + 2, 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, e.caption);
    // Focus rectangle on the selected entry.
    if (selected) {
        painter.setPen(QPen(text, 1, Qt::DotLine));
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
}

void CImageMenu::mouseMoveEvent(QMouseEvent *event)
{
    const int index = entryAt(event->position().toPoint());
    if (index != m_hover) {
        m_hover = index;
        update();
    }
}

void CImageMenu::leaveEvent(QEvent *)
{
    m_hover = -1;
    update();
}

void CImageMenu::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing the button outside the menu closes it without a choice. Inside, a release on a
    // frame pixel or a disabled entry does nothing.
    if (!rect().contains(event->position().toPoint())) {
        close();
        return;
    }
    choose(entryAt(event->position().toPoint()));
}

void CImageMenu::keyPressEvent(QKeyEvent *event)
{
    const int n = int(m_entries.size());
    switch (event->key()) {
    case Qt::Key_Escape: close(); return;
    // Up wraps around: from the first entry or from no hover it goes to the last. An empty menu
    // keeps -1.
    case Qt::Key_Up: m_hover = n ? (m_hover <= 0 ? n - 1 : m_hover - 1) : -1; update(); return;
    // Down from no hover (-1) goes to entry 0 and wraps after the last entry.
    case Qt::Key_Down: m_hover = n ? (m_hover + 1) % n : -1; update(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: choose(m_hover); return;
    default: QWidget::keyPressEvent(event);
    }
}

void CImageMenu::choose(int index)
{
    // Out-of-range and disabled entries are ignored, and the menu stays open.
    if (index < 0 || index >= m_entries.size() || !m_entries.at(index).enabled)
        return;
    const int id = m_entries.at(index).id;
    // The menu closes before chosen is emitted, so a receiver that reopens or refills it finds it
    // closed.
    close();
    emit chosen(id);
}
