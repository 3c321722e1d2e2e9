// CToolBarBuilder: buttons of a tool bar resource.
#include "app/ui/toolbarbuilder.h"

#include "app/artwork.h"
#include "app/toolbartable.h"

#include <QAction>
#include <QPixmap>
#include <QToolBar>

void CToolBarBuilder::addButtons(QToolBar *bar, int toolBar, bool skipFirst,
                                 const std::function<void(int)> &onCommand)
{
    // The bar's icon size is set to the resource's button size before any button is added, and
    // each command picture is rendered at that same size.
    const QSize size = CToolBarTable::buttonSize(toolBar);
    bar->setIconSize(size);
    const QList<int> ids = CToolBarTable::buttons(toolBar);
    // With skipFirst the loop starts at index 1, so the first id is dropped whether it is a
    // command or a separator.
    for (int i = skipFirst ? 1 : 0; i < ids.size(); ++i) {
        const int id = ids.at(i);
        // An id of 0 in the resource is a separator and gets no action.
        if (id == 0) {
            bar->addSeparator();
            continue;
        }
        QAction *action = bar->addAction(QIcon(QPixmap::fromImage(CArtwork::commandPicture(id, size))),
                                         CToolBarTable::toolTip(id));
        action->setData(id);
        action->setToolTip(CToolBarTable::toolTip(id));
        // The command id is kept both as the action's data and as its object name in decimal, so
        // the button can be found by its command.
        action->setObjectName(QString::number(id));
        // The lambda holds its own copy of onCommand and the id, and the bar is the connection's
        // context, so the connection goes when the bar does.
        QObject::connect(action, &QAction::triggered, bar, [onCommand, id] { onCommand(id); });
    }
}
