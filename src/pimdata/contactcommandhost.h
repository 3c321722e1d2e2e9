// IContactCommandHost: what the contact commands ask of the view that owns the contact array:
// the array, reloads, the suppress-next-notification flag, the journal, link and photo hooks
// and the rebuild of the contact views. The contacts area implements it; tests use a fake.
#pragma once

#include "pimdata/contactitem.h"

#include <QList>

class IContactCommandHost
{
public:
    virtual ~IContactCommandHost() = default;

    virtual QList<CContactItem> &contactArray() = 0;
    virtual int nameFormat() const = 0; // FIRSTLASTCTS

    virtual void reloadContacts() = 0;
    virtual void reloadCategories() = 0;
    // The store's echo of the program's own next change is to be ignored once.
    virtual void setSuppressNextNotification() = 0;

    // The journal's automatic entries, the links and the photo binding of a removed contact;
    // empty until those features are wired in.
    virtual void journalItemCreated(ObjectId) {}
    virtual void journalItemViewed(ObjectId) {}
    virtual void journalItemRemoved(ObjectId) {}
    virtual void removeLinks(ObjectId) {}
    virtual void removePhoto(ObjectId) {}

    virtual void rebuildContactView() = 0;
};
