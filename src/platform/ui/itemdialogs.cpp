// Choosing and running the item dialogs (see itemdialogs.h).
#include "platform/ui/itemdialogs.h"

#include "platform/ui/apptdialog.h"
#include "platform/ui/contactdialog.h"
#include "platform/ui/taskdialog.h"

#include <memory>

bool CItemDialogs::showItem(IPimItem &item, bool openOnEditPage)
{
    std::unique_ptr<CItemDialogBase> dialog;
    switch (item.kind()) {
    case ItemKind::Appointment:
        dialog = std::make_unique<CApptDialog>(item, openOnEditPage, m_parent);
        break;
    case ItemKind::Task:
        dialog = std::make_unique<CTaskDialog>(item, openOnEditPage, m_parent);
        break;
    case ItemKind::Contact:
        dialog = std::make_unique<CContactDialog>(item, openOnEditPage, m_parent);
        break;
    }
    if (dialog->exec() != QDialog::Accepted)
        return false;
    dialog->applyTo(item);
    return true;
}
