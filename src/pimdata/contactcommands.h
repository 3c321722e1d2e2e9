// CContactCommands: the writes of contacts to the store through its object model (new, edit,
// copy, remove, beam) and what the view does after each. Every write: create the application
// object, log on, act, log off; a failed creation or logon ends the command silently.
#pragma once

#include "pimdata/contactitem.h"

// What the quick contact entry gathers: the names, the company and one number of a kind.
struct CQuickContact
{
    QString firstName;
    QString lastName;
    QString company;
    QString number;
    int kind = 0; // index into CContactCommands::quickKinds()

    bool isEmpty() const { return firstName.isEmpty() && lastName.isEmpty() && company.isEmpty() && number.isEmpty(); }
};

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

    // Saves the quick entry's contact; with `openEditor` it is then opened in the store's
    // edit dialog. Returns its identifier, -1 when nothing was saved.
    ObjectId saveQuickContact(const CQuickContact &entry, bool openEditor);
    // The quick entry's number kinds in menu order: the store field and its icon (NumberKind).
    struct QuickKind
    {
        const char *caption;
        QString property;
        int icon;
    };
    static const QList<QuickKind> &quickKinds();

    static int indexOf(const QList<CContactItem> &contacts, ObjectId id);

private:
    IPimApplicationFactory &m_factory;
    IUi &m_ui;
    IContactCommandHost &m_host;
};
