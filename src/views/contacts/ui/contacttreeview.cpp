// CContactTreeView: the contacts' tree control and its link to the area.
#include "views/contacts/ui/contacttreeview.h"

#include "views/contacts/contactarea.h"

CContactTreeView::CContactTreeView(CContactArea &area, QWidget *parent) : CTaskTreeCtrl(parent), m_area(area)
{
    // The tree starts hidden and appears only through showTree.
    hide();
    // The area takes the new selection before selectionChanged is emitted, so listeners already
    // see it.
    connect(this, &CTaskTreeCtrl::selectionDataChanged, this, [this](ObjectId data) {
        m_area.setTreeSelection(data);
        emit selectionChanged();
    });
    connect(this, &CTaskTreeCtrl::viewTaskRequested, this,
            [this](ObjectId id) { m_area.viewContact(id); });
}

void CContactTreeView::showTree(const CTaskTreeNode &root, bool visible)
{
    // The nodes are rebuilt only when the tree is shown. Hiding it keeps the old nodes.
    if (visible)
        build(root);
    setVisible(visible);
    if (visible) {
        raise();
        setFocus();
    }
}
