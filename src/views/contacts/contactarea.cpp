// CContactArea: the contact array, its list rows and picture, and the contact commands.
#include "views/contacts/contactarea.h"

#include "pimdata/categoryreload.h"
#include "pimdata/pimstoreaccess.h"
#include "platform/store/pimprops.h"
#include "settings/settingsaccess.h"
#include "settings/viewcommands.h"
#include "views/contacts/contactlistbuilder.h"
#include "views/contacts/contactrowpainter.h"
#include "views/contacts/contacttreebuilder.h"
#include "views/journal/autojournal.h"
#include "views/viewcore.h"

// The command object gets this area as its host, besides the store's object model and UI; the
// contact database reads through the record databases with the reader UI.
CContactArea::CContactArea(CViewCore &core, CPimStoreAccess &access, IRecordDatabaseStore &databases,
                           IUi &readerUi, ICategoryReload &categoryReload, CCategoryTable &categories,
                           CDateItemArray &dateItems, ICanvas &measure)
    : m_core(core), m_access(access), m_categoryReload(categoryReload), m_categories(categories),
      m_dateItems(dateItems), m_measure(measure), m_database(databases, readerUi),
      m_commands(access.objectModel(), access.ui(), *this)
{
    // Settings are taken before anything is read or built, so the filter and the row look are in
    // force for the first rebuild.
    takeSettings();
}

// Only the sort, name format and empty-category flag of the filter are replaced; its search text
// and letter survive a settings change.
void CContactArea::takeSettings()
{
    const CViewSettings &view = m_core.settings();
    m_look = CTaskViewSettings::fromView(view, TaskSort::Name);
    m_filter.contactSort = m_core.contactSort();
    m_filter.nameFormat = CSettingsAccess::readInt(m_core.store(), SettingId::FirstLastCts);
    m_filter.hideEmptyCat = view.hideEmptyCat;
    m_dateItemsOn = view.dateItems;
}

CContactDatabase::Options CContactArea::readOptions() const
{
    return {m_filter.contactSort, m_look.showNote, m_dateItemsOn};
}

void CContactArea::adopt(QList<CContactItem> contacts, const CDateItemArray &dateItems)
{
    m_contacts = std::move(contacts);
    m_dateItems = dateItems;
    rebuildContactView();
}

// ---------------------------------------------------------------- rows and selection

bool CContactArea::showsTree() const
{
    return m_core.settings().contactTree;
}

void CContactArea::setShown(bool shown)
{
    m_shown = shown;
    // While the tree shows, the view core's picture is suppressed: pictureHeight() and paint()
    // draw no rows in tree mode, and the tree control shows the contacts.
    m_core.picture().setSuppressed(shown && showsTree());
    if (m_display)
        m_display->showTree(m_tree, shown && showsTree());
}

void CContactArea::rebuildContactView()
{
    if (showsTree()) {
        // The tree is rebuilt only in tree mode, and its selection starts again at 0 (none).
        m_tree = CContactTreeBuilder::build(m_contacts, m_filter, m_categories, m_core.settings().expandTrees);
        m_treeSelection = 0;
    }
    if (m_display)
        m_display->showTree(m_tree, m_shown && showsTree());
    if (m_shown) // another area's controls may cover the view now
        m_core.picture().setSuppressed(showsTree());
    // The selected id is taken before the rows change and looked up again in the new rows, so a
    // contact still listed stays selected; in tree mode the tree selection was just reset, so no
    // row ends up selected.
    const ObjectId selected = selectedContact();
    m_rows = CContactListBuilder::build(m_contacts, m_filter, m_categories);
    m_selected = -1;
    for (int row = 0; row < m_rows.size() && selected != kNoObject; ++row) {
        if (m_rows[row].value == selected) {
            m_selected = row;
            break;
        }
    }
}

ObjectId CContactArea::selectedContact() const
{
    if (showsTree())
        return m_treeSelection > 0 ? m_treeSelection : kNoObject;
    return m_selected >= 0 && m_selected < m_rows.size() ? m_rows[m_selected].value : kNoObject;
}

bool CContactArea::selectRow(int row)
{
    // Rows that are not items, and rows out of range, cannot be selected; false tells callers not
    // to refresh.
    if (row < 0 || row >= m_rows.size() || !m_rows[row].isItem())
        return false;
    m_selected = row;
    return true;
}

const CContactItem *CContactArea::findContact(ObjectId id) const
{
    const int index = CContactCommands::indexOf(m_contacts, id);
    return index < 0 ? nullptr : &m_contacts[index];
}

void CContactArea::changed()
{
    m_core.refresh(RefreshScope::Contacts);
}

// ---------------------------------------------------------------- order and filters

void CContactArea::contactSortChanged(int oldSort, int newSort)
{
    m_filter.contactSort = newSort;
    if (newSort == ContactSort::Name)
        m_filter.letter = QChar();
    // The contacts are read again only when the order really changed and the database needs it for
    // the new order; the view is rebuilt in every case, since a Sort By choice that keeps the
    // order also lands here.
    if (oldSort != newSort && m_database.sortChangeNeedsReload(newSort))
        reloadContacts();
    rebuildContactView();
}

void CContactArea::toNameOrder()
{
    // The letter and type-search filters go by name, so they switch both the stored order and the
    // filter to Name first.
    const int old = m_core.contactSort();
    m_core.setContactSort(ContactSort::Name);
    m_filter.contactSort = ContactSort::Name;
    if (old != ContactSort::Name && m_database.sortChangeNeedsReload(ContactSort::Name))
        reloadContacts();
    rebuildContactView();
    changed();
}

bool CContactArea::typeSearch(const QString &text)
{
    // Nothing to do, and false, when the text is unchanged and no letter filter is set; otherwise
    // the letter filter is dropped for the typed text.
    if (text == m_filter.search && m_filter.letter.isNull())
        return false;
    m_filter.letter = QChar();
    m_filter.search = text;
    toNameOrder();
    return true;
}

// ---------------------------------------------------------------- the picture

int CContactArea::rowPitch()
{
    CTaskElementsPainter::Context c;
    c.settings = &m_look;
    c.rowFont = CTaskElementsPainter::rowFont(m_look);
    m_measure.selectFont(c.rowFont);
    // The pitch that tap positions are mapped with: the height of "XXX" in the row font plus the
    // row padding.
    return m_measure.textExtent(QStringLiteral("XXX")).height() + CTaskRowPainter::kRowPad;
}

int CContactArea::pictureHeight(int)
{
    if (showsTree())
        return 0;
    return int(m_rows.size()) * rowPitch();
}

void CContactArea::paint(ICanvas &canvas, int clientWidth)
{
    canvas.fillRect(QRect(QPoint(0, 0), canvas.size()), CTaskRowPainter::kWhite);
    if (showsTree())
        return;
    CTaskElementsPainter::Context c;
    c.settings = &m_look;
    c.categories = &m_categories;
    c.categoryPictures = m_categoryPictures;
    c.rowFont = CTaskElementsPainter::rowFont(m_look);
    c.smallFont = CTaskElementsPainter::smallFont(m_look);
    CContactRowPainter painter(c, m_filter.nameFormat);
    painter.setContactSort(m_filter.contactSort);
    const int pitch = painter.rowPitch(canvas);
    for (int row = 0; row < m_rows.size(); ++row) {
        const CPimListRow &r = m_rows[row];
        const QRect rect(0, row * pitch, clientWidth, pitch);
        painter.paintRow(canvas, rect, row, r, r.isItem() ? findContact(r.value) : nullptr, row == m_selected);
    }
}

int CContactArea::rowAt(QPoint at)
{
    const int pitch = rowPitch();
    // Example: with a pitch of 20, y = 45 gives row 2; a negative y or a pitch of 0 gives -1. Rows
    // past the end are refused by selectRow().
    return pitch > 0 && at.y() >= 0 ? at.y() / pitch : -1;
}

void CContactArea::tap(QPoint at)
{
    if (selectRow(rowAt(at)))
        changed();
}

void CContactArea::doubleTap(QPoint at)
{
    if (selectRow(rowAt(at)))
        viewContact(selectedContact());
}

bool CContactArea::key(int qtKey)
{
    // Left and Right act only on a selected contact outside tree mode. Without the KeyContactDesc
    // flag, Right opens the contact and Left is not taken; with it, both step the shown main
    // number and are taken even when no other number exists.
    if (qtKey == Qt::Key_Left || qtKey == Qt::Key_Right) {
        const ObjectId id = selectedContact();
        if (id == kNoObject || showsTree())
            return false;
        if (!CSettingsAccess::readFlag(m_core.store(), SettingId::KeyContactDesc)) {
            if (qtKey == Qt::Key_Right)
                viewContact(id);
            return qtKey == Qt::Key_Right;
        }
        if (stepNumber(id, qtKey == Qt::Key_Right ? 1 : -1))
            changed();
        return true;
    }
    if (qtKey != Qt::Key_Up && qtKey != Qt::Key_Down)
        return false;
    const int step = qtKey == Qt::Key_Up ? -1 : 1;
    // Searches from the selected row for the next selectable row, passing over rows that are not
    // items. From -1, Down starts at row 0, while Up starts at -2 and finds nothing.
    for (int row = m_selected + step; row >= 0 && row < m_rows.size(); row += step) {
        if (selectRow(row)) {
            changed();
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- commands

ObjectId CContactArea::commandContact() const
{
    // In the schedule area the commands act on the contact whose date is selected; any other
    // selection there gives none.
    if (m_core.area() == Area::Schedule)
        return m_core.selection().kind == SelectedKind::ContactDate ? m_core.selection().item : kNoObject;
    return selectedContact();
}

bool CContactArea::command(int id)
{
    using namespace ViewCommand;
    const ObjectId contact = commandContact();
    if (id >= LetterFirst && id <= LetterLast) {
        // Letter commands step the letter filter through nextLetter() and then show the list in
        // name order.
        m_filter.letter = CContactFilter::nextLetter(id, m_filter.letter);
        toNameOrder();
        return true;
    }
    switch (id) {
    case Add: newContact(); break;
    case View: viewContact(contact); break;
    case Edit: m_commands.editContact(contact, true); break;
    case Copy: m_commands.copyContact(contact); break;
    case Remove: m_commands.removeContact(contact); break;
    case Beam: m_commands.beamContact(contact); break;
    case TypeSearchClear:
        // No changed() here: typeSearch() refreshes through toNameOrder() when there was something
        // to clear.
        typeSearch(QString());
        return true;
    default: return false;
    }
    changed();
    return true;
}

bool CContactArea::commandEnabled(int id) const
{
    using namespace ViewCommand;
    if (id >= LetterFirst && id <= LetterLast)
        return m_core.area() == Area::Contacts;
    switch (id) {
    case Add: return m_core.area() == Area::Contacts;
    case TypeSearchClear: return !m_filter.search.isEmpty() || !m_filter.letter.isNull();
    case View:
    case Edit:
    case Copy:
    case Remove:
    case Beam: return commandContact() != kNoObject;
    default: return false;
    }
}

bool CContactArea::stepNumber(ObjectId id, int step)
{
    const int index = CContactCommands::indexOf(m_contacts, id);
    if (index < 0)
        return false;
    // The number fields in the order the main number is looked for.
    static const QList<std::pair<QString, int>> fields = {
        {PimProp::BusinessTelephoneNumber, NumberKind::Work}, {PimProp::HomeTelephoneNumber, NumberKind::Home},
        {PimProp::MobileTelephoneNumber, NumberKind::Mobile}, {PimProp::Email1Address, NumberKind::Email},
        {PimProp::PagerNumber, NumberKind::Pager},            {PimProp::WebPage, NumberKind::Web}};
    QStringList values;
    {
        // The session lives only inside this block; the values are copied out before the contact
        // in the array is changed.
        CPimSession session(m_access.objectModel());
        std::unique_ptr<IPimItem> item = session.item(id);
        if (!item)
            return false;
        for (const auto &field : fields)
            values << item->property(field.first).toString().trimmed();
    }
    CContactItem &contact = m_contacts[index];
    // at becomes the index of the shown number's kind, or 6 when that kind is not among the
    // fields. Example: kind Work (0) stepping +1 tries Home first and stepping -1 tries Web; an
    // unknown kind (6) stepping +1 also tries Home, and stepping -1 tries Web.
    int at = 0;
    while (at < fields.size() && fields[at].second != contact.mainNumberKind)
        ++at;
    const int n = int(fields.size());
    // i runs up to n, so the current field itself is tried last; when only it holds a value, it is
    // taken again and true is returned.
    for (int i = 1; i <= n; ++i) {
        // The second modulo keeps the index in 0 to 5 when stepping back, since % in C++ keeps the
        // sign of the dividend: (0 - 1) % 6 is -1, which becomes 5.
        const int next = ((at + step * i) % n + n) % n;
        if (!values[next].isEmpty()) {
            contact.mainNumber = values[next];
            contact.mainNumberKind = fields[next].second;
            return true;
        }
    }
    return false;
}

void CContactArea::newContact()
{
    IProfileStore &store = m_core.store();
    // Quick entry needs the dialogs and the QuickContactEntry flag; otherwise the full new-contact
    // command runs.
    if (!m_dialogs || !CSettingsAccess::readFlag(store, SettingId::QuickContactEntry)) {
        m_commands.newContact();
        return;
    }
    CQuickContact entry;
    // The quick dialog starts on the last saved kind; the kind is stored back only when the entry
    // is saved.
    entry.kind = CSettingsAccess::readInt(store, SettingId::LastQuickContact);
    switch (m_dialogs->quickContact(&entry)) {
    case IContactDialogs::QuickResult::Cancel:
        return;
    case IContactDialogs::QuickResult::Save:
        CSettingsAccess::writeInt(store, SettingId::LastQuickContact, entry.kind);
        m_commands.saveQuickContact(entry, false);
        return;
    case IContactDialogs::QuickResult::FullEntry:
        // Nothing typed: the store's own dialog at once, with its empty-contact rule.
        if (entry.isEmpty())
            m_commands.newContact();
        else
            m_commands.saveQuickContact(entry, true);
        return;
    }
}

void CContactArea::viewContact(ObjectId id)
{
    if (!findContact(id))
        return;
    // Without dialogs or the ContactView flag, View opens the contact through editContact() with
    // false, where the Edit command passes true.
    if (!m_dialogs || !CSettingsAccess::readFlag(m_core.store(), SettingId::ContactView)) {
        m_commands.editContact(id, false);
        return;
    }
    QVariantMap properties;
    {
        CPimSession session(m_access.objectModel());
        std::unique_ptr<IPimItem> item = session.item(id);
        if (!item)
            return;
        // Only the properties the card names are copied out, and the session ends before the card
        // is shown.
        for (const QString &name : CContactCard::propertyNames())
            properties.insert(name, item->property(name));
    }
    switch (m_dialogs->showCard(properties, m_core.settings().dateFormat)) {
    case CContactCard::Wish::Edit: m_commands.editContact(id, true); break;
    case CContactCard::Wish::Remove: m_commands.removeContact(id); break;
    case CContactCard::Wish::Beam: m_commands.beamContact(id); break;
    case CContactCard::Wish::None: break;
    }
    // Whatever the card's wish, None included, the categories are read again, a Viewed journal
    // entry is logged and the view is refreshed.
    reloadCategories();
    journalItemViewed(id);
    changed();
}

// ---------------------------------------------------------------- the commands' host

void CContactArea::reloadContacts()
{
    m_database.reload(readOptions(), m_categories, &m_contacts, &m_dateItems);
    rebuildContactView();
}

void CContactArea::reloadCategories()
{
    m_categoryReload.reloadCategoryTable();
}

void CContactArea::setSuppressNextNotification()
{
    m_access.suppressNextNotification();
}

// ---------------------------------------------------------------- the automatic journal

namespace {
// With no journal set nothing is logged; a contact not found in the array is logged with an empty
// name.
void logContact(CAutoJournal *journal, CAutoJournal::Action action, ObjectId id, const CContactItem *contact,
                int nameFormat)
{
    if (journal)
        journal->log(action, JournalType::Contact, id, contact ? contact->displayName(nameFormat) : QString());
}
} // namespace

void CContactArea::journalItemCreated(ObjectId id)
{
    logContact(m_autoJournal, CAutoJournal::Action::Added, id, findContact(id), nameFormat());
}

void CContactArea::journalItemViewed(ObjectId id)
{
    logContact(m_autoJournal, CAutoJournal::Action::Viewed, id, findContact(id), nameFormat());
}

// Called before the array loses the contact, so that its name can still be found.
void CContactArea::journalItemRemoved(ObjectId id)
{
    logContact(m_autoJournal, CAutoJournal::Action::Removed, id, findContact(id), nameFormat());
}
