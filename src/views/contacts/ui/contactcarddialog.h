// CContactCardDialog: the "Contact" sheet: the pages "Main", "Addresses" and "Personal" with
// the card's lines (number-kind icons before numbers, the e-mail address and web page as
// links opened through the desktop), each page with a "Contacts" menu whose Remove, Beam
// and Edit entries record the wish and close the sheet with OK. Pages scroll when their lines
// do not fit the small screen.
#pragma once

#include "views/contacts/contactdialogs.h"

#include <QDialog>

class IUi;
class QWidget;

class CContactCardDialog : public QDialog
{
    Q_OBJECT
public:
    CContactCardDialog(const QVariantMap &properties, int dateFormat, IUi &ui, QWidget *parent);
    CContactCard::Wish wish() const { return m_wish; }

private:
    QWidget *page(const QList<CContactCardLine> &lines);
    void wishFor(CContactCard::Wish wish);

    IUi &m_ui;
    CContactCard::Wish m_wish = CContactCard::Wish::None;
};
