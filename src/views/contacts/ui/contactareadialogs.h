// CContactAreaDialogs: the contacts area's dialogs over the view: the card's sheet and the
// quick contact entry.
#pragma once

#include "views/contacts/contactdialogs.h"

class IUi;
class QWidget;

class CContactAreaDialogs : public IContactDialogs
{
public:
    CContactAreaDialogs(IUi &ui, QWidget *parent) : m_ui(ui), m_parent(parent) {}
    CContactCard::Wish showCard(const QVariantMap &properties, int dateFormat) override;
    QuickResult quickContact(CQuickContact *entry) override;

private:
    IUi &m_ui;
    QWidget *m_parent;
};
