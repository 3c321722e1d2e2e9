// CPimListCtrl: painting and input of the owner-drawn list.
#include "views/tasks/ui/pimlistctrl.h"

#include "platform/qt/paintercanvas.h"
#include "views/tasks/taskarea.h"
#include "views/tasks/tasklistbuilder.h"
#include "views/tasks/taskrowpainter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

// Vertical scrolling counts rows rather than pixels (see updateScrollRange). The hold timer is
// single-shot, so one press gives at most one tap-and-hold.
CPimListCtrl::CPimListCtrl(QWidget *parent) : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("PimList%1").arg(kControlId));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    m_holdTimer.setSingleShot(true);
    m_holdTimer.setInterval(kTapAndHoldMs);
    connect(&m_holdTimer, &QTimer::timeout, this, &CPimListCtrl::holdTimeout);
}

void CPimListCtrl::setTaskArea(CTaskArea *area)
{
    // Switches to task mode and at once recomputes rows per page and the scroll range for the new
    // area's list.
    m_mode = Mode::Tasks;
    m_area = area;
    rowsChanged();
}

int CPimListCtrl::rowPitch() const
{
    // The pitch depends on the area's paint context, so the row painter measures it against a 1 x
    // 1 image instead of the widget. With no area, a fixed 17 pixels is used.
    if (!m_area)
        return 17;
    QImage probe(1, 1, QImage::Format_RGB32);
    CPainterCanvas canvas(probe);
    return CTaskRowPainter(m_area->paintContext()).rowPitch(canvas);
}

int CPimListCtrl::rowsPerPage() const
{
    // Only whole rows count, and never fewer than 1, so the scroll range and page step stay
    // positive in a viewport shorter than a row. For example, a 100-pixel viewport with a 17-pixel
    // pitch gives 5.
    return qMax(1, viewport()->height() / rowPitch());
}

int CPimListCtrl::rowAt(int y) const
{
    if (!m_area)
        return -1;
    // The scroll bar value is a row index, so it is turned into pixels before the viewport y is
    // added. With value 3, pitch 17 and y 20, row = (20 + 51) / 17 = 4.
    const int row = (y + verticalScrollBar()->value() * rowPitch()) / rowPitch();
    // A negative y is rejected on its own because integer division rounds toward zero: with value
    // 0, y = -5 would otherwise give row 0.
    return y >= 0 && row < m_area->list().rowCount() ? row : -1;
}

int CPimListCtrl::rowWidth() const
{
    const int width = viewport()->width();
    // Above CTaskListBuilder::kWideColumn the rows fill the viewport; at or below it they are
    // capped at the area's column width.
    if (!m_area || width > CTaskListBuilder::kWideColumn)
        return width;
    return qMin(width, m_area->columnWidth());
}

void CPimListCtrl::updateScrollRange()
{
    const int count = m_area ? m_area->list().rowCount() : 0;
    const int page = rowsPerPage();
    // The maximum is the first row of the last full page. For example, 20 rows at 5 per page give
    // 0..15, and fewer rows than a page give 0.
    verticalScrollBar()->setRange(0, qMax(0, count - page));
    verticalScrollBar()->setPageStep(page);
    verticalScrollBar()->setSingleStep(1);
}

void CPimListCtrl::rowsChanged()
{
    // The area is told the page size before the scroll range is set, so its paging matches what
    // the viewport shows.
    if (m_area)
        m_area->setRowsPerPage(rowsPerPage());
    updateScrollRange();
    viewport()->update();
}

void CPimListCtrl::redrawTask(ObjectId id)
{
    if (!m_area)
        return;
    const int row = m_area->list().rowOf(id);
    if (row < 0)
        return;
    // Only that row's strip is invalidated; for a row scrolled out of view the rectangle lies
    // outside the viewport.
    const int top = (row - verticalScrollBar()->value()) * rowPitch();
    viewport()->update(0, top, viewport()->width(), rowPitch());
}

void CPimListCtrl::ensureRowVisible(int row)
{
    QScrollBar *bar = verticalScrollBar();
    // Scrolls as little as needed: up so the row comes first on the page, or down so it comes
    // last.
    if (row < bar->value())
        bar->setValue(row);
    else if (row >= bar->value() + rowsPerPage())
        bar->setValue(row - rowsPerPage() + 1);
}

QImage CPimListCtrl::renderViewport() const
{
    QImage image(viewport()->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    if (!m_area)
        return image;
    CPainterCanvas canvas(image);
    const CTaskRowPainter painter(m_area->paintContext());
    const CTaskListModel &list = m_area->list();
    const int pitch = painter.rowPitch(canvas);
    const int first = verticalScrollBar()->value();
    const int width = rowWidth();
    // Painting starts at the first visible row and stops at the first row whose top falls below
    // the image, or at the last row. Space below the last row stays white.
    for (int row = first; row < list.rowCount(); ++row) {
        const int top = (row - first) * pitch;
        if (top >= image.height())
            break;
        const CPimListRow &r = list.rows()[row];
        painter.paintRow(canvas, QRect(0, top, width, pitch), row, r, list.taskOfRow(row),
                         row == list.selectedRow());
    }
    return image;
}

void CPimListCtrl::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    // All painting goes through the off-screen image, so the screen and renderViewport pictures
    // are the same.
    painter.drawImage(0, 0, renderViewport());
}

void CPimListCtrl::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new height changes the rows per page and so the scroll range.
    rowsChanged();
}

void CPimListCtrl::mousePressEvent(QMouseEvent *event)
{
    // A press only records the point and starts the hold timer; acting on it waits for the release
    // or the timeout.
    m_pressAt = event->position().toPoint();
    m_held = false;
    m_holdTimer.start();
}

void CPimListCtrl::mouseReleaseEvent(QMouseEvent *event)
{
    m_holdTimer.stop();
    // After a hold has fired, the release is ignored, so a tap-and-hold never also counts as a
    // tap.
    if (m_held || !m_area)
        return;
    const QPoint at = event->position().toPoint();
    const int row = rowAt(at.y());
    if (row >= 0)
        m_area->listTap(row, at.x());
    // The repaint and the signal are sent whether or not the tap hit a row.
    viewport()->update();
    emit selectionChanged();
}

void CPimListCtrl::holdTimeout()
{
    if (!m_area)
        return;
    // m_held is set before the row checks, so the release after a hold on empty space also does
    // nothing.
    m_held = true;
    const int row = rowAt(m_pressAt.y());
    if (row < 0 || !m_area->list().select(row))
        return;
    viewport()->update();
    emit selectionChanged();
    emit itemMenuRequested(m_pressAt);
}

void CPimListCtrl::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!m_area)
        return;
    const int row = rowAt(event->position().toPoint().y());
    if (row >= 0 && m_area->list().select(row))
        emit viewTaskRequested(m_area->list().selectedValue());
}

void CPimListCtrl::keyPressEvent(QKeyEvent *event)
{
    if (!m_area)
        return QAbstractScrollArea::keyPressEvent(event);
    CTaskListModel &list = m_area->list();
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (list.moveSelection(event->key() == Qt::Key_Up ? -1 : 1))
            ensureRowVisible(list.selectedRow());
        viewport()->update();
        emit selectionChanged();
        return;
    case Qt::Key_Right:
        // Right opens a task only when the selected value is non-negative.
        if (list.selectedValue() >= 0)
            emit viewTaskRequested(list.selectedValue());
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}
