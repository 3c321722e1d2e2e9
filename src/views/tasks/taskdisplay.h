// ITaskDisplay: what the tasks area asks of the controls that show its rows and nodes (the
// Task List and the Task Tree) when its picture changes. CTaskViews implements it.
#pragma once

#include "platform/store/storetypes.h"

class ITaskDisplay
{
public:
    virtual ~ITaskDisplay() = default;
    // New rows or nodes: show them.
    virtual void rebuilt() = 0;
    // Repaint (rows may have been taken away).
    virtual void refresh() = 0;
    // Repaint that task's row or node.
    virtual void redrawTask(ObjectId id) = 0;
    // Take that task's node away from the tree.
    virtual void removeTreeNode(ObjectId id) = 0;
    // Redraw off and on around a batch of changes.
    virtual void setRedraw(bool on) = 0;
};
