// CContactAreaDialogs: the card's sheet and the quick entry, shown modally.
#include "views/contacts/ui/contactareadialogs.h"

#include "views/contacts/ui/contactcarddialog.h"
#include "views/contacts/ui/quickcontactdialog.h"

// Menu wishes close the sheet with accept, so they come back. Closing the sheet any other way
// gives None.
CContactCard::Wish CContactAreaDialogs::showCard(const QVariantMap &properties, int dateFormat)
{
    CContactCardDialog dialog(properties, dateFormat, m_ui, m_parent);
    return dialog.exec() == QDialog::Accepted ? dialog.wish() : CContactCard::Wish::None;
}

// `entry` must not be null. On Cancel it is left untouched. Otherwise it is replaced by the
// dialog's trimmed fields.
IContactDialogs::QuickResult CContactAreaDialogs::quickContact(CQuickContact *entry)
{
    CQuickContactDialog dialog(*entry, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return QuickResult::Cancel;
    *entry = dialog.entry();
    return dialog.fullEntry() ? QuickResult::FullEntry : QuickResult::Save;
}
