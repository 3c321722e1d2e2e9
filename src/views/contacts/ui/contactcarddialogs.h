// CContactCardDialogs: the contacts area's dialogs over the view: the card's sheet.
#pragma once

#include "views/contacts/contactdialogs.h"

class IUi;
class QWidget;

class CContactCardDialogs : public IContactDialogs
{
public:
    CContactCardDialogs(IUi &ui, QWidget *parent) : m_ui(ui), m_parent(parent) {}
    CContactCard::Wish showCard(const QVariantMap &properties, int dateFormat) override;

private:
    IUi &m_ui;
    QWidget *m_parent;
};
