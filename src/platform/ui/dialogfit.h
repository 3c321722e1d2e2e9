// CDialogFit: keeps a dialog on the small screen. The window a dialog belongs to stands for the
// device's screen (on the device they are the same size), so a dialog is bounded by that
// window's frame and by the screen, less room for its own title bar, and centred inside.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

class CDialogFit
{
public:
    // The room a dialog of `parent` may take, in screen pixels (client area, frame left out).
    static QRect room(const QWidget *parent);
    // Sizes the dialog to `preferred` (its size hint when invalid) within room(parent) and
    // caps its maximum size there; its contents must scroll or wrap below their own hint.
    static void fit(QWidget *dialog, QSize preferred = QSize());
};
