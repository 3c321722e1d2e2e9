// Sizing dialogs to the small screen (see dialogfit.h).
#include "platform/ui/dialogfit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace {
// Room for a dialog's own frame when the window system has not told us its size yet.
QMargins frameOf(const QWidget *window)
{
    // A null or hidden window gives zero margins.
    if (!window || !window->isVisible())
        return {};
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    // Each side is the gap between frame and client rectangle. For example, a frame top of 0 and a
    // client top of 20 give 20 pixels for a title bar.
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}
} // namespace

QRect CDialogFit::room(const QWidget *parent)
{
    const QWidget *window = parent ? parent->window() : nullptr;
    QScreen *screen = window ? window->screen() : QGuiApplication::primaryScreen();
    // Without any screen, falls back to 240 x 320.
    QRect bound = screen ? screen->availableGeometry() : QRect(0, 0, 240, 320);
    // A visible parent window further limits the room to its own frame.
    if (window && window->isVisible())
        bound = bound.intersected(window->frameGeometry());
    return bound.marginsRemoved(frameOf(window));
}

void CDialogFit::fit(QWidget *dialog, QSize preferred)
{
    // Polishing and activating the layout first makes sizeHint() reflect the final fonts and
    // contents.
    dialog->ensurePolished();
    if (QLayout *layout = dialog->layout())
        layout->activate();
    const QSize room = CDialogFit::room(dialog->parentWidget()).size();
    const QSize want = preferred.isValid() ? preferred : dialog->sizeHint();
    dialog->setMaximumSize(room);
    // Bounded to room, raised to the minimum size, then bounded again, so a large minimum cannot
    // push past the room. Example: want 300x400, room 240x300, minimum 100x350 gives 240x350 and
    // finally 240x300.
    dialog->resize(want.boundedTo(room).expandedTo(dialog->minimumSize()).boundedTo(room));
}
