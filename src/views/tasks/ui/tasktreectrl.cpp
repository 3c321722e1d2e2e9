// CTaskTreeCtrl: tree nodes from CTaskTreeNode, check-box taps.
#include "views/tasks/ui/tasktreectrl.h"

#include "views/tasks/taskpictures.h"

#include <QBitmap>
#include <QMouseEvent>

CTaskTreeCtrl::CTaskTreeCtrl(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("TaskTree%1").arg(kControlId));
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setIconSize(QSize(16, 16));
    setIndentation(16);
    setFrameShape(QFrame::NoFrame);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // Each strip picture becomes an icon once, with magenta (255, 0, 255) made transparent. The
    // icons are indexed by TaskTreeImage values.
    const CTaskPictures &pictures = CTaskPictures::shared();
    for (int i = 0; i < TaskTreeImage::Count; ++i) {
        QPixmap pixmap = QPixmap::fromImage(pictures.treeImage(i));
        pixmap.setMask(pixmap.createMaskFromColor(QColor(255, 0, 255)));
        m_icons.append(QIcon(pixmap));
    }
    connect(this, &QTreeWidget::itemSelectionChanged, this,
            [this] { emit selectionDataChanged(selectedData()); });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        const ObjectId id = item->data(0, kDataRole).toInt();
        // Double clicks on the root or on group nodes, whose data is 0, do nothing.
        if (id > 0)
            emit viewTaskRequested(id);
    });
    connect(this, &QWidget::customContextMenuRequested, this, &CTaskTreeCtrl::itemMenuRequested);
}

void CTaskTreeCtrl::setImage(QTreeWidgetItem *item, int image) const
{
    // The index is stored in kImageRole so mousePressEvent can tell which nodes show a check box.
    // An index outside the icon list is stored but sets no icon.
    item->setData(0, kImageRole, image);
    if (image >= 0 && image < m_icons.size())
        item->setIcon(0, m_icons[image]);
}

QTreeWidgetItem *CTaskTreeCtrl::makeItem(const CTaskTreeNode &node) const
{
    // Builds the item subtree recursively; the caller owns the returned top item until it is
    // inserted.
    auto *item = new QTreeWidgetItem(QStringList(node.text));
    item->setData(0, kDataRole, node.data);
    setImage(item, node.image);
    for (const CTaskTreeNode &child : node.children)
        item->addChild(makeItem(child));
    return item;
}

void CTaskTreeCtrl::build(const CTaskTreeNode &root)
{
    // Updates are turned off during the rebuild, so the tree is painted only once at the end.
    setUpdatesEnabled(false);
    clear();
    QTreeWidgetItem *top = makeItem(root);
    addTopLevelItem(top);
    // Expansion after insertion, as the builder decided it.
    std::function<void(QTreeWidgetItem *, const CTaskTreeNode &)> expand =
        [&](QTreeWidgetItem *item, const CTaskTreeNode &node) {
            // Walks the node tree and the item tree in step. This depends on makeItem having added
            // the children in the same order.
            item->setExpanded(node.expanded);
            for (int i = 0; i < node.children.size(); ++i)
                expand(item->child(i), node.children[i]);
        };
    expand(top, root);
    scrollToItem(top);
    setUpdatesEnabled(true);
}

ObjectId CTaskTreeCtrl::selectedData() const
{
    const QList<QTreeWidgetItem *> items = selectedItems();
    // Only the first selected item counts; no selection gives 0, the same value as a group node.
    return items.isEmpty() ? 0 : items.first()->data(0, kDataRole).toInt();
}

QTreeWidgetItem *CTaskTreeCtrl::findTask(ObjectId id) const
{
    // A depth-first walk over all items that returns the first match. The const_cast is needed
    // because the iterator takes a non-const tree.
    for (QTreeWidgetItemIterator it(const_cast<CTaskTreeCtrl *>(this)); *it; ++it) {
        if ((*it)->data(0, kDataRole).toInt() == id)
            return *it;
    }
    return nullptr;
}

void CTaskTreeCtrl::setTaskDone(ObjectId id, bool done)
{
    // A task in two categories has two nodes.
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        // Every matching node is updated, not only the first.
        if ((*it)->data(0, kDataRole).toInt() == id)
            setImage(*it, done ? TaskTreeImage::CheckChecked : TaskTreeImage::CheckEmpty);
    }
}

void CTaskTreeCtrl::removeNode(ObjectId id)
{
    // Deleting a QTreeWidgetItem takes it out of its parent; when findTask gives null, the delete
    // does nothing.
    delete findTask(id);
}

void CTaskTreeCtrl::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    QTreeWidgetItem *item = itemAt(at);
    if (item && event->button() == Qt::LeftButton) {
        const int image = item->data(0, kImageRole).toInt();
        const ObjectId id = item->data(0, kDataRole).toInt();
        const QRect cell = visualItemRect(item);
        // The hit zone runs from the item's left edge over the icon width plus 4 pixels.
        const bool onImage = at.x() >= cell.left() && at.x() < cell.left() + iconSize().width() + 4;
        // Only task nodes (id > 0) that show a check image toggle. The image flips before the
        // signal, so the box changes at once, and the press is consumed, so it does not also
        // change the selection.
        if (id > 0 && onImage &&
            (image == TaskTreeImage::CheckEmpty || image == TaskTreeImage::CheckChecked)) {
            setImage(item, image == TaskTreeImage::CheckEmpty ? TaskTreeImage::CheckChecked
                                                              : TaskTreeImage::CheckEmpty);
            emit toggleTaskDone(id);
            return;
        }
    }
    QTreeWidget::mousePressEvent(event);
}
