// CListColorCtrl: rows drawn through the painter onto an off-screen row picture.
#include "views/listcolor/ui/listcolorctrl.h"

#include "platform/qt/paintercanvas.h"

#include <QContextMenuEvent>
#include <QGestureEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScroller>

namespace {
// Alpha is dropped; only red, green and blue carry over.
KColor fromQt(const QColor &c) { return kRgb(c.red(), c.green(), c.blue()); }
} // namespace

// Sets up a flat list with single whole-row selection, and takes the painter's system colours from
// the palette once, here.
CListColorCtrl::CListColorCtrl(QWidget *parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAllColumnsShowFocus(true);
    setIndentation(0);
    // A long press on a touch screen is the tap-and-hold gesture.
    viewport()->grabGesture(Qt::TapAndHoldGesture);
    const QPalette p = palette();
    // The order follows ListColorSystemColours: window, window text, highlight, highlight text.
    m_painter.system = {fromQt(p.color(QPalette::Base)), fromQt(p.color(QPalette::Text)),
                        fromQt(p.color(QPalette::Highlight)), fromQt(p.color(QPalette::HighlightedText))};
}

void CListColorCtrl::setSmallPictures(const QList<QImage> &pictures)
{
    m_pictures = pictures;
    // Pictures are read at paint time, so the viewport is repainted to show the new ones.
    viewport()->update();
}

QTreeWidgetItem *CListColorCtrl::addRow(const QStringList &texts, int picture, qint64 colour)
{
    // Creating the item with the tree as parent adds it as a top-level row; the picture and colour
    // go on column 0, where rowData reads them.
    auto *item = new QTreeWidgetItem(this, texts);
    item->setData(0, PictureRole, picture);
    item->setData(0, ColourRole, colour);
    return item;
}

int CListColorCtrl::selectedRow() const
{
    const QList<QTreeWidgetItem *> items = selectedItems();
    // With single selection the first selected item is the row; -1 when none is selected.
    return items.isEmpty() ? -1 : indexOfTopLevelItem(items.first());
}

ListColorRow CListColorCtrl::rowData(int row) const
{
    ListColorRow data;
    const QTreeWidgetItem *item = topLevelItem(row);
    // A row that does not exist gives the defaults: no texts, picture -1, colour -1, not selected.
    if (!item)
        return data;
    for (int column = 0; column < columnCount(); ++column)
        data.texts << item->text(column);
    data.picture = item->data(0, PictureRole).isValid() ? item->data(0, PictureRole).toInt() : -1;
    data.colour = item->data(0, ColourRole).isValid() ? item->data(0, ColourRole).toLongLong() : -1;
    data.selected = item->isSelected();
    return data;
}

QList<ListColorColumn> CListColorCtrl::columns() const
{
    QList<ListColorColumn> out;
    for (int column = 0; column < columnCount(); ++column) {
        const QVariant align = headerItem()->data(column, Qt::TextAlignmentRole);
        const int qtAlign = align.isValid() ? align.toInt() : int(Qt::AlignLeft);
        // Right wins over centre, so AlignRight | AlignVCenter becomes Right; no stored alignment
        // means Left.
        const int flag = qtAlign & Qt::AlignRight ? TextFlag::Right
                         : qtAlign & Qt::AlignHCenter ? TextFlag::Center : TextFlag::Left;
        // A hidden column gets width 0, which paintRow skips.
        out.append({isColumnHidden(column) ? 0 : columnWidth(column), flag});
    }
    return out;
}

// Each row is painted into an off-screen picture the size of the row, then copied to the view at
// the row's position.
void CListColorCtrl::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect rect = option.rect;
    if (rect.isEmpty())
        return;
    QImage picture(rect.size(), QImage::Format_RGB32);
    // The row's top pixel line is not filled by the row (on the device it is the line above).
    const KColor window = m_painter.system.window;
    // Prefilled with the window colour for the top line the painter leaves unfilled.
    picture.fill(QColor(kRed(window), kGreen(window), kBlue(window)));
    {
        CPainterCanvas canvas(picture);
        canvas.selectFont({font().family(), QFontMetrics(font()).height(), 400});
        // The row rect is shifted left by the horizontal scroll offset and is at least as wide as
        // the header, so columns keep their positions; the clip is the visible picture, so columns
        // scrolled out of view are not drawn.
        const QRect local(QPoint(-header()->offset(), 0), QSize(qMax(rect.width(), header()->length()), rect.height()));
        m_painter.paintRow(canvas, index.row(), local, rowData(index.row()), columns(), m_pictures,
                           QRect(QPoint(0, 0), rect.size()));
    }
    painter->drawImage(rect.topLeft(), picture);
}

void CListColorCtrl::keyPressEvent(QKeyEvent *event)
{
    // Down with no selection selects the first row instead of the base behaviour; otherwise the
    // base class handles the key.
    if (event->key() == Qt::Key_Down && selectedRow() < 0 && topLevelItemCount() > 0) {
        QTreeWidgetItem *first = topLevelItem(0);
        setCurrentItem(first);
        first->setSelected(true);
        scrollToItem(first);
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void CListColorCtrl::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu key has no point under the pointer: it acts on the current row.
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard && currentItem()
                          ? visualItemRect(currentItem()).center()
                          : event->pos();
    // Ignored when no row is under the point, so the event goes on to the parent.
    if (requestItemMenu(at))
        event->accept();
    else
        event->ignore();
}

bool CListColorCtrl::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Gesture) {
        auto *gestures = static_cast<QGestureEvent *>(event);
        // The gesture is accepted in every state, but only a finished hold asks for the menu; its
        // position is on the screen and is mapped to the viewport.
        if (auto *hold = static_cast<QTapAndHoldGesture *>(gestures->gesture(Qt::TapAndHoldGesture))) {
            if (hold->state() == Qt::GestureFinished)
                requestItemMenu(viewport()->mapFromGlobal(hold->position().toPoint()));
            gestures->accept(hold);
            return true;
        }
    }
    return QTreeWidget::viewportEvent(event);
}

bool CListColorCtrl::requestItemMenu(QPoint at)
{
    QTreeWidgetItem *item = itemAt(at);
    if (!item)
        return false;
    // The row is selected before the signal goes out, so the owner's handler sees it selected.
    clearSelection();
    setCurrentItem(item);
    item->setSelected(true);
    emit itemMenuRequested(indexOfTopLevelItem(item), at);
    return true;
}
