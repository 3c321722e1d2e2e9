// CToolBarBuilder: fills a QToolBar from a tool bar resource of CToolBarTable: one button per
// command with its picture at the bar's button size and a tool tip naming the command.
#pragma once

#include <functional>

class QToolBar;

class CToolBarBuilder
{
public:
    // skipFirst leaves out the first button (its slot holds controls instead).
    static void addButtons(QToolBar *bar, int toolBar, bool skipFirst,
                           const std::function<void(int)> &onCommand);
};
