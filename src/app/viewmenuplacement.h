// CViewMenuPlacement: where the view menu opens. Under its tool-bar button when the button is
// on show (the command bar is at the top here), kept inside the frame; else with its top-left
// corner at the frame's client left + 76 and client bottom - the area's offset (60 Schedule,
// 12 Tasks and Contacts), moved up when the menu would run past the client's bottom edge.
// Pixels, frame client coordinates.
#pragma once

#include <QPoint>
#include <QRect>

class CViewMenuPlacement
{
public:
    static QPoint topLeft(const QRect &frameClient, int bottomOffset, int menuHeight);
    static QPoint belowButton(const QRect &button, const QRect &frameClient, QSize menu);
};
