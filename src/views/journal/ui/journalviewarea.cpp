// CJournalViewArea: the journal list and its commands.
#include "views/journal/ui/journalviewarea.h"

#include "platform/clock.h"
#include "settings/viewcommands.h"
#include "views/journal/journallookup.h"
#include "views/journal/typepictures.h"
#include "views/journal/ui/journaldialog.h"
#include "views/journal/ui/journaloptionssheet.h"
#include "views/listcolor/ui/listcolorctrl.h"
#include "views/viewcore.h"

#include <QAbstractScrollArea>
#include <QHeaderView>

namespace {
// Pixel widths of the Name and Date columns.
constexpr int kNameWidth = 155;
constexpr int kDateWidth = 69;
} // namespace

// The area passes itself as the auto journal's sink, so automatic entries go through addEntry:
// they are added, saved and shown.
CJournalViewArea::CJournalViewArea(CViewCore &core, IUi &ui, QAbstractScrollArea &view)
    : m_core(core), m_ui(ui), m_view(view), m_folder(&core.settings().myDocs),
      m_autoJournal(core.store(), core.clock(), *this),
      m_list(new CListColorCtrl(view.viewport()))
{
    m_list->setObjectName(QStringLiteral("journalList"));
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Date")});
    m_list->header()->resizeSection(0, kNameWidth);
    m_list->header()->resizeSection(1, kDateWidth);
    m_list->setSmallPictures(CTypePictures::strip());
    m_list->hide();
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &CJournalViewArea::selectionChanged);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { openEntry(m_list->indexOfTopLevelItem(item)); });
}

CJournalViewArea::~CJournalViewArea()
{
    // The list is a child of the viewport; deleting it here also removes it from that parent.
    delete m_list;
}

void CJournalViewArea::load()
{
    m_journal.load(m_folder);
    rebuild();
}

void CJournalViewArea::placeIn(const QRect &client)
{
    m_list->setGeometry(client);
}

// Row i of the list is entry i of the journal. openEntry and removeEntry rely on this when they
// take the selected row as an index into the journal.
void CJournalViewArea::rebuild()
{
    const CViewSettings &settings = m_core.settings();
    CListColorPainter &painter = m_list->painter();
    painter.alternateColour = settings.backHighlight;
    painter.alternateRows = settings.doBackHighlight;
    // Updates are held off so that the list is not repainted once for each added row.
    m_list->setUpdatesEnabled(false);
    m_list->clear();
    QList<QTreeWidgetItem *> rows;
    rows.reserve(m_journal.items().size());
    for (const CJournalItem &item : m_journal.items()) {
        auto *row = new QTreeWidgetItem(QStringList{item.m_subject, CJournal::dateText(item.m_when, settings.hour24)});
        row->setData(0, CListColorCtrl::PictureRole, CTypePictures::forJournalType(item.m_type));
        row->setData(0, CListColorCtrl::ColourRole, -1);
        rows << row;
    }
    m_list->addTopLevelItems(rows);
    m_list->setUpdatesEnabled(true);
    // clear() drops any selection, so listeners are told to update the enabled commands.
    emit selectionChanged();
}

bool CJournalViewArea::save()
{
    return m_journal.save(m_folder);
}

void CJournalViewArea::addEntry(const CJournalItem &item)
{
    m_journal.add(item);
    // The save result is not checked; the list is rebuilt either way.
    save();
    rebuild();
}

bool CJournalViewArea::edit(CJournalItem &item, const QString &linked, bool typeLocked)
{
    // Modal, parented to the view's window; the item is overwritten only on OK.
    CJournalDialog dialog(item, linked, typeLocked, m_ui, m_view.window());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    item = dialog.item();
    return true;
}

void CJournalViewArea::newEntry()
{
    CJournalItem item;
    item.m_when = m_core.clock().now();
    item.m_type = JournalType::Entry;
    // A new entry is always of the type Entry, locked, with no linked item.
    if (edit(item, QString(), true))
        addEntry(item);
}

void CJournalViewArea::openEntry(int row)
{
    if (row < 0 || row >= m_journal.items().size())
        return;
    CJournalItem item = m_journal.items()[row];
    // Appointment, Task and Contact name a store item, so for these the type is locked and the
    // label shows the item's name.
    const bool linked = item.m_type >= JournalType::Appointment && item.m_type <= JournalType::Contact;
    if (!edit(item, linked ? linkedText(item) : QString(), linked))
        return;
    m_journal.replace(row, item);
    save();
    rebuild();
}

QString CJournalViewArea::linkedText(const CJournalItem &item) const
{
    // With no lookup set, or when the item is no longer found, the text below says the item is
    // gone.
    if (m_lookup) {
        if (const std::optional<QString> name = m_lookup->itemName(item.m_type, item.m_itemId))
            return *name;
    }
    switch (item.m_type) {
    case JournalType::Appointment: return QStringLiteral("Appt Deleted?!");
    case JournalType::Task: return QStringLiteral("Task Deleted?!");
    // The default also covers Contact, the only other linked type.
    default: return QStringLiteral("Contact Deleted?!");
    }
}

void CJournalViewArea::removeEntry(int row)
{
    if (row < 0 || row >= m_journal.items().size())
        return;
    m_journal.removeAt(row);
    save();
    rebuild();
}

// The handled commands report true even when nothing is selected and nothing happens.
bool CJournalViewArea::command(int id)
{
    switch (id) {
    case ViewCommand::Add:
        newEntry();
        return true;
    case ViewCommand::View:
        openEntry(m_list->selectedRow());
        return true;
    case ViewCommand::Remove:
        removeEntry(m_list->selectedRow());
        return true;
    case ViewCommand::ViewOptions:
        openOptions();
        return true;
    default:
        return false;
    }
}

void CJournalViewArea::openOptions()
{
    CJournalOptionsSheet sheet(m_core.store(), m_view.window());
    // The sheet writes the store on OK; reading the settings again makes automatic entries follow
    // at once.
    if (sheet.exec() == QDialog::Accepted)
        m_autoJournal.readSettings();
}

bool CJournalViewArea::commandEnabled(int id) const
{
    switch (id) {
    case ViewCommand::Add:
    case ViewCommand::ViewOptions:
        // Add and Options need the journal to be loaded; View and Remove need a selected row.
        return m_journal.loaded();
    case ViewCommand::View:
    case ViewCommand::Remove:
        return m_list->selectedRow() >= 0;
    default:
        return false;
    }
}

void CJournalViewArea::setShown(bool shown)
{
    m_list->setVisible(shown);
    if (shown) {
        m_list->raise();
        m_list->setFocus();
    }
    // While the list is shown, the view's own picture is suppressed and its scroll bars are turned
    // off, so the list alone covers the client.
    m_core.picture().setSuppressed(shown);
    const Qt::ScrollBarPolicy policy = shown ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    m_view.setHorizontalScrollBarPolicy(policy);
    m_view.setVerticalScrollBarPolicy(policy);
}
