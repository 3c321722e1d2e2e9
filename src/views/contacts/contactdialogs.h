// IContactDialogs: the contacts area's dialogs that the widget layer shows: the contact card.
#pragma once

#include "views/contacts/contactcard.h"

class IContactDialogs
{
public:
    virtual ~IContactDialogs() = default;
    // The "Contact" sheet with its three pages; returns what its "Contacts" menu asked for,
    // Wish::None when it was closed without a wish or cancelled.
    virtual CContactCard::Wish showCard(const QVariantMap &properties, int dateFormat) = 0;
};
