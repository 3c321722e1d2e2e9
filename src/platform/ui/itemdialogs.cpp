// Choosing and running the item dialogs (see itemdialogs.h).
#include "platform/ui/itemdialogs.h"

#include "platform/ui/apptdialog.h"
#include "platform/ui/contactdialog.h"
#include "platform/ui/taskdialog.h"
#include "platform/ui.h"

#include <QMessageBox>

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
    // A failed save is shown and the dialog comes back with the user's entries, so that
    // nothing typed is lost; Cancel then leaves the store as it was.
    while (dialog->exec() == QDialog::Accepted) {
        dialog->applyTo(item);
        if (item.save())
            return true;
        const QString why = item.lastError();
        QMessageBox::warning(dialog.get(), kProgramTitle,
                             QStringLiteral("The item was not saved%1. Your entries are kept in the dialog.")
                                 .arg(why.isEmpty() ? QString() : QStringLiteral(": ") + why));
    }
    return false;
}
