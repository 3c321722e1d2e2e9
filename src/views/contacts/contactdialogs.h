// IContactDialogs: the contacts area's dialogs that the widget layer shows: the contact card
// and the quick contact entry.
#pragma once

#include "pimdata/contactcommands.h"
#include "views/contacts/contactcard.h"

class IContactDialogs
{
public:
    virtual ~IContactDialogs() = default;
    // The "Contact" sheet with its three pages; returns what its "Contacts" menu asked for,
    // Wish::None when it was closed without a wish or cancelled.
    virtual CContactCard::Wish showCard(const QVariantMap &properties, int dateFormat) = 0;

    enum class QuickResult { Cancel, Save, FullEntry };
    // "Quick Contact Entry" filled into `entry` (its kind is the one to start with).
    virtual QuickResult quickContact(CQuickContact *entry) = 0;
};
