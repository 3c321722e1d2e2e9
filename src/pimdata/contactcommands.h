// CContactCommands: the writes of contacts to the store through its object model (new, edit,
// copy, remove, beam) and what the view does after each. Every write: create the application
// object, log on, act, log off; a failed creation or logon ends the command silently.
#pragma once

#include "pimdata/contactitem.h"

class IContactCommandHost;
class IPimApplicationFactory;
class IUi;

class CContactCommands
{
public:
    static inline const QString kNotCopied = QStringLiteral("Unable to copy the contact");
    static inline const QString kNotDeleted = QStringLiteral("Unable to delete the contact");

    CContactCommands(IPimApplicationFactory &factory, IUi &ui, IContactCommandHost &host)
        : m_factory(factory), m_ui(ui), m_host(host)
    {
    }

    // The store's own contact dialog for a new contact; a contact left without first and last
    // name is deleted again. Returns the new identifier, -1 when nothing was kept.
    ObjectId newContact();
    // Opens that contact in the store's dialog (edit starts on the editing page).
    void editContact(ObjectId id, bool onEditPage = true);
    ObjectId copyContact(ObjectId id);
    // Asks "Are you sure you would like to delete '%s'?" and deletes that contact.
    bool removeContact(ObjectId id);
    // Writes that contact into the infrared outbox; false when nothing was sent.
    bool beamContact(ObjectId id);

    static int indexOf(const QList<CContactItem> &contacts, ObjectId id);

private:
    IPimApplicationFactory &m_factory;
    IUi &m_ui;
    IContactCommandHost &m_host;
};
