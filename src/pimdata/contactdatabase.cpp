// CContactDatabase: open-order rules, the property list and the record mapping of the contact read.
#include "pimdata/contactdatabase.h"

#include "platform/ui.h"
#include "settings/sortorder.h"
#include "sidefiles/categorytable.h"

#include <algorithm>

namespace {
// These are positions in kProps and so in each record's value list. Work through Web must stay
// contiguous and in numberFields() order, because fromValues indexes that list by pos - Work.
enum Pos { First, Last, Company, Work, Home, Mobile, Email, Pager, Web, FileAs, Categories, Birthday,
           Anniversary, Note };

const QList<PropTag> kProps = {ContactTag::FirstName, ContactTag::LastName, ContactTag::CompanyName,
                               ContactTag::BusinessTelephoneNumber, ContactTag::HomeTelephoneNumber,
                               ContactTag::MobileTelephoneNumber, ContactTag::Email1Address,
                               ContactTag::PagerNumber, ContactTag::WebPage, ContactTag::FileAs,
                               ContactTag::Categories, ContactTag::Birthday, ContactTag::Anniversary,
                               ContactTag::Note};

QString textAt(const QList<CPropValue> &values, int pos)
{
    // The bound check covers the shortened lists: with eleven tags, asking for Note (13) gives an
    // empty string.
    return pos < values.size() && values[pos].found ? CCategoryTable::propText(values[pos]) : QString();
}

// The file time as stored: its UTC fields become the local calendar value unchanged.
QDateTime dateAt(const QList<CPropValue> &values, int pos)
{
    if (pos >= values.size() || !values[pos].found || !values[pos].fileTime.isValid())
        return QDateTime();
    // A stored 00:00 UTC becomes 00:00 local time on the same calendar day, whatever the zone, so
    // a birthday never moves a day.
    const QDateTime utc = values[pos].fileTime.toUTC();
    return QDateTime(utc.date(), utc.time());
}
} // namespace

CContactDatabase::CContactDatabase(IRecordDatabaseStore &store, IUi &ui, IStoreNotificationReceiver *receiver)
    : m_store(store), m_ui(ui), m_receiver(receiver)
{
}

CContactDatabase::~CContactDatabase() = default;

QList<PropTag> CContactDatabase::propertyList(bool showNote, bool dateItems)
{
    if (showNote)
        return kProps;
    // Positions double as counts. Note is 13, so the list with dates stops just before the note.
    // Birthday is 11, so the list without dates drops both dates. With the note on, all fourteen
    // are read even when dates are off.
    return kProps.mid(0, dateItems ? Note : Birthday);
}

const QList<std::pair<PropTag, int>> &CContactDatabase::numberFields()
{
    static const QList<std::pair<PropTag, int>> fields = {
        {ContactTag::BusinessTelephoneNumber, NumberKind::Work}, {ContactTag::HomeTelephoneNumber, NumberKind::Home},
        {ContactTag::MobileTelephoneNumber, NumberKind::Mobile}, {ContactTag::Email1Address, NumberKind::Email},
        {ContactTag::PagerNumber, NumberKind::Pager},            {ContactTag::WebPage, NumberKind::Web}};
    return fields;
}

void CContactDatabase::open(int contactSort)
{
    // Set before opening, so a failed open still counts as tried and leaves m_db null.
    m_opened = true;
    if (contactSort == ContactSort::Company) {
        // The company order is asked of the store first. When the store refuses, the unsorted
        // handle is used and reload() sorts in memory.
        m_db = m_store.open(StoreDb::Contacts, ContactTag::CompanyName, m_receiver);
        if (!m_db) {
            m_db = m_store.open(StoreDb::Contacts, 0, m_receiver);
            m_sortInMemory = true;
        }
        // The open order records company in both cases, so reload() and sortChangeNeedsReload()
        // see the wanted order, not the way it is produced.
        m_openOrder = ContactSort::Company;
    } else {
        m_db = m_store.open(StoreDb::Contacts, 0, m_receiver);
        m_openOrder = 0;
    }
}

bool CContactDatabase::reload(const Options &options, const CCategoryTable &categories,
                              QList<CContactItem> *contacts, CDateItemArray *dateItems)
{
    contacts->clear();
    dateItems->removeAll();
    // Name and category orders both read the unsorted handle.
    const int wanted = options.contactSort == ContactSort::Company ? ContactSort::Company : 0;
    // A store-sorted handle in the wrong order is dropped and reopened. An in-memory handle is
    // unsorted anyway, so it is only rewound and its order flag updated.
    if (m_opened && !m_sortInMemory && m_openOrder != wanted) {
        m_db.reset();
        m_opened = false;
    }
    if (!m_opened) {
        open(options.contactSort);
    } else {
        m_openOrder = wanted;
        if (m_db && m_db->seekToBeginning() != 0)
            m_ui.message(QStringLiteral("Contact db : UGHH!!"));
    }
    if (!m_db) {
        m_ui.message(QStringLiteral("Unable To open Contact db"));
        return false;
    }
    const QList<PropTag> tags = propertyList(options.showNote, options.dateItems);
    QList<CPropValue> values;
    // Records are read until readRecord gives a zero identifier; the value list is refilled for
    // each record.
    while (const ObjectId id = m_db->readRecord(tags, &values))
        contacts->append(fromValues(values, id, categories, options.dateItems ? dateItems : nullptr));
    // Only the in-memory path sorts; a store-sorted handle already yields company order.
    if (m_sortInMemory && m_openOrder == ContactSort::Company) {
        m_ui.setWaitCursor(true);
        sortByCompany(contacts);
        m_ui.setWaitCursor(false);
    }
    m_loaded = true;
    return true;
}

CContactItem CContactDatabase::fromValues(const QList<CPropValue> &values, ObjectId id,
                                          const CCategoryTable &categories, CDateItemArray *dateItems)
{
    CContactItem contact;
    contact.oid = id;
    contact.firstName = textAt(values, First);
    contact.lastName = textAt(values, Last);
    contact.company = textAt(values, Company);
    contact.fileAs = textAt(values, FileAs);
    // The first non-empty number in Work, Home, Mobile, E-mail, Pager, Web order wins. An empty
    // work number and a home number 555 give main number 555 with kind Home.
    for (int pos = Work; pos <= Web && contact.mainNumber.isEmpty(); ++pos) {
        const QString number = textAt(values, pos);
        if (!number.isEmpty()) {
            contact.mainNumber = number;
            contact.mainNumberKind = numberFields()[pos - Work].second;
        }
    }
    if (Categories < values.size())
        categories.namesFromBitSet(values[Categories], &contact.categories);
    // The flag is 1 only when the note was read and is non-empty; without the note tag it stays 0.
    contact.hasNote = Note < values.size() && values[Note].found && !values[Note].blob.isEmpty() ? 1 : 0;
    if (dateItems) {
        const QString name = contact.displayName(NameFormat::FirstLast);
        for (const auto &[pos, kind] : {std::pair{int(Birthday), CDateItem::kBirthday},
                                        std::pair{int(Anniversary), CDateItem::kAnniversary}}) {
            const QDateTime date = dateAt(values, pos);
            if (date.isValid())
                dateItems->insertSorted(CDateItem(name, date, kind, id));
        }
    }
    return contact;
}

void CContactDatabase::sortByCompany(QList<CContactItem> *contacts)
{
    // stable_sort keeps store order among equal companies. Contacts without a company come first,
    // since the empty string compares lowest.
    std::stable_sort(contacts->begin(), contacts->end(), [](const CContactItem &a, const CContactItem &b) {
        return a.company.compare(b.company, Qt::CaseInsensitive) < 0;
    });
}

bool CContactDatabase::sortChangeNeedsReload(int newSort) const
{
    // With in-memory sorting the handle never changes. Only a switch into or out of company order
    // needs a reload, to apply or drop the sort.
    if (m_sortInMemory)
        return (newSort == ContactSort::Company) != (m_openOrder == ContactSort::Company);
    // Otherwise a reload is needed when nothing was opened yet or the handle's order differs.
    // Switching CTSSORT from 1 to 2, for example, reopens unsorted.
    return !m_opened || m_openOrder != (newSort == ContactSort::Company ? ContactSort::Company : 0);
}
