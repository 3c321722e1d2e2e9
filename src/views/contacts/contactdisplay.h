// IContactDisplay: what the contacts area asks of the control that shows its tree (the
// Contact Tree) when its nodes change or the area is shown. The widget layer implements it.
#pragma once

#include "views/tasks/tasktreebuilder.h"

class IContactDisplay
{
public:
    virtual ~IContactDisplay() = default;
    // New nodes: show them (the tree control is shown only while `visible`).
    virtual void showTree(const CTaskTreeNode &root, bool visible) = 0;
};
