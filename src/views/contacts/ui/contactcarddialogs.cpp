// CContactCardDialogs: the card's sheet, shown modally; a wish counts only with OK.
#include "views/contacts/ui/contactcarddialogs.h"

#include "views/contacts/ui/contactcarddialog.h"

CContactCard::Wish CContactCardDialogs::showCard(const QVariantMap &properties, int dateFormat)
{
    CContactCardDialog dialog(properties, dateFormat, m_ui, m_parent);
    return dialog.exec() == QDialog::Accepted ? dialog.wish() : CContactCard::Wish::None;
}
