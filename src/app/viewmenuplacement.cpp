// CViewMenuPlacement: the view menu's corner.
#include "app/viewmenuplacement.h"

#include <QtGlobal>

QPoint CViewMenuPlacement::topLeft(const QRect &c, int bottomOffset, int menuHeight)
{
    int y = c.bottom() + 1 - bottomOffset;
    // On this screen the command bar is at the top, so a menu opened near the bottom edge
    // is kept whole inside the window.
    if (y + menuHeight > c.bottom() + 1)
        y = qMax(c.top(), c.bottom() + 1 - menuHeight);
    return QPoint(c.left() + 76, y);
}

QPoint CViewMenuPlacement::belowButton(const QRect &button, const QRect &c, QSize menu)
{
    const int x = qMax(c.left(), qMin(button.left(), c.right() + 1 - menu.width()));
    int y = button.bottom() + 1;
    if (y + menu.height() > c.bottom() + 1)
        y = qMax(c.top(), button.top() - menu.height()); // no room below: above the button
    return QPoint(x, y);
}
