// CContactTreeView: the Contact Tree laid over the view's client while the contacts area shows
// its tree: the tree control of the task views with the contacts' nodes. Taps report the
// selected node to the area; a double tap on a contact views it.
#pragma once

#include "views/contacts/contactdisplay.h"
#include "views/tasks/ui/tasktreectrl.h"

class CContactArea;

class CContactTreeView : public CTaskTreeCtrl, public IContactDisplay
{
    Q_OBJECT
public:
    CContactTreeView(CContactArea &area, QWidget *parent);

    // IContactDisplay
    void showTree(const CTaskTreeNode &root, bool visible) override;

signals:
    void selectionChanged(); // a tap chose another node

private:
    CContactArea &m_area;
};
