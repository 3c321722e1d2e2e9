// CContactCommands: object-model writes of contacts and the view's follow-up after each.
#include "pimdata/contactcommands.h"

#include "pimdata/contactcommandhost.h"
#include "pimdata/pimstoreaccess.h"
#include "platform/store/objectmodel.h"
#include "platform/store/pimprops.h"
#include "platform/ui.h"

// Linear search by object identifier: it returns the first matching position, so a later duplicate
// is never found, and -1 for no match or an empty array.
int CContactCommands::indexOf(const QList<CContactItem> &contacts, ObjectId id)
{
    for (int i = 0; i < contacts.size(); ++i) {
        if (contacts[i].oid == id)
            return i;
    }
    return -1;
}

const QList<CContactCommands::QuickKind> &CContactCommands::quickKinds()
{
    // The list order fixes what CQuickContact::kind means: index 0 is Work and index 4 is E-mail.
    // The third field is the icon kind, whose value differs from the index (Work's icon is 1).
    static const QList<QuickKind> kinds = {{"Work", PimProp::BusinessTelephoneNumber, NumberKind::Work},
                                           {"Home", PimProp::HomeTelephoneNumber, NumberKind::Home},
                                           {"Mobile", PimProp::MobileTelephoneNumber, NumberKind::Mobile},
                                           {"Pager", PimProp::PagerNumber, NumberKind::Pager},
                                           {"E-mail", PimProp::Email1Address, NumberKind::Email}};
    return kinds;
}

ObjectId CContactCommands::saveQuickContact(const CQuickContact &entry, bool openEditor)
{
    ObjectId id = kNoObject;
    {
        // The inner block ends the session and frees the item before the host reloads and rebuilds
        // the view.
        CPimSession session(m_factory);
        std::unique_ptr<IPimItem> item = session.newItem(ItemKind::Contact);
        if (!item)
            return kNoObject;
        item->setProperty(PimProp::FirstName, entry.firstName);
        item->setProperty(PimProp::LastName, entry.lastName);
        item->setProperty(PimProp::CompanyName, entry.company);
        // An out-of-range kind is clamped, not rejected: kind 7 writes the number into E-mail
        // (index 4), and kind -2 writes it into Work (index 0).
        const int kind = qBound(0, entry.kind, int(quickKinds().size()) - 1);
        // An empty number writes no number field at all, so only the names and the company are
        // stored.
        if (!entry.number.isEmpty())
            item->setProperty(quickKinds()[kind].property, entry.number);
        if (!item->save()) {
            m_ui.message(QStringLiteral("Unable to save the contact"));
            return kNoObject;
        }
        id = item->oid();
        // Set only after a successful save, so a failed save leaves no suppression pending.
        m_host.setSuppressNextNotification();
        if (openEditor)
            item->display(true);
    }
    m_host.reloadCategories();
    m_host.reloadContacts();
    m_host.journalItemCreated(id);
    m_host.rebuildContactView();
    return id;
}

ObjectId CContactCommands::newContact()
{
    ObjectId id = kNoObject;
    {
        CPimSession session(m_factory);
        std::unique_ptr<IPimItem> item = session.newItem(ItemKind::Contact);
        if (!item)
            return kNoObject;
        item->display(true);
        // Emptiness is judged after the dialog returns, from the first and last name only. A
        // contact with just a company counts as empty and is removed.
        const bool empty = item->property(PimProp::FirstName).toString().isEmpty() &&
                           item->property(PimProp::LastName).toString().isEmpty();
        if (empty) {
            // The user made nothing: a record the dialog saved anyway is taken away again.
            if (item->oid() != kNoObject)
                item->remove();
        } else {
            id = item->oid();
        }
    }
    // A discarded contact ends here without touching the suppression flag or the view.
    if (id == kNoObject)
        return kNoObject;
    m_host.setSuppressNextNotification();
    m_host.reloadCategories();
    m_host.reloadContacts();
    m_host.journalItemCreated(id);
    m_host.rebuildContactView();
    return id;
}

void CContactCommands::editContact(ObjectId id, bool onEditPage)
{
    // A negative identifier does nothing. A failed display also skips every follow-up.
    if (id < 0)
        return;
    if (!CPimSession(m_factory).display(id, onEditPage))
        return;
    m_host.reloadCategories();
    m_host.journalItemViewed(id);
    // The store's change notification brings the edit into the array; reading here as well
    // keeps the view right when the echo is held back.
    m_host.reloadContacts();
    m_host.rebuildContactView();
}

ObjectId CContactCommands::copyContact(ObjectId id)
{
    if (id < 0)
        return kNoObject;
    bool copyFailed = false;
    // The failure flag and the returned identifier are checked separately. The message can show
    // even when an identifier comes back, and the view is refreshed whenever one does.
    const ObjectId copyId = CPimSession(m_factory).copy(id, &copyFailed);
    if (copyFailed)
        m_ui.message(kNotCopied);
    if (copyId == kNoObject)
        return kNoObject;
    m_host.setSuppressNextNotification();
    m_host.reloadContacts();
    m_host.journalItemCreated(copyId);
    m_host.rebuildContactView();
    return copyId;
}

bool CContactCommands::removeContact(ObjectId id)
{
    // Only a contact present in the array can be removed, because the prompt takes its name from
    // there.
    const int index = indexOf(m_host.contactArray(), id);
    if (index < 0)
        return false;
    CPimSession session(m_factory);
    // A session that did not open ends the command before the user is asked anything.
    if (!session)
        return false;
    const QString name = m_host.contactArray()[index].displayName(m_host.nameFormat());
    if (!m_ui.askYesNo(QStringLiteral("Are you sure you would like to delete '%1'?").arg(name)))
        return false;
    // A contact the store cannot delete stays in the view: showing it gone would hide that it
    // still exists.
    std::unique_ptr<IPimItem> item = session.app()->itemFromOid(id);
    if (!item || !item->remove()) {
        m_ui.message(kNotDeleted);
        return false;
    }
    // The session is ended here, before the host's clean-up and reloads, rather than at the end of
    // the function.
    session.close();
    m_host.setSuppressNextNotification();
    m_host.journalItemRemoved(id);
    m_host.removeLinks(id);
    m_host.removePhoto(id);
    // The birthdays and anniversaries of the contact leave with it.
    m_host.reloadContacts();
    m_host.rebuildContactView();
    return true;
}

bool CContactCommands::beamContact(ObjectId id)
{
    if (id < 0)
        return false;
    CPimSession session(m_factory);
    if (!session)
        return false;
    std::unique_ptr<IPimItem> item = session.app()->itemFromOid(id);
    std::unique_ptr<IPimFolder> infrared = session.app()->defaultFolder(StoreFolder::Infrared);
    // Sending needs all of these: the item exists and is a contact, and the infrared folder exists
    // and accepted it. The result is then that of send().
    if (!item || item->kind() != ItemKind::Contact || !infrared || !infrared->addItem(*item, ItemKind::Contact))
        return false;
    return infrared->send();
}
