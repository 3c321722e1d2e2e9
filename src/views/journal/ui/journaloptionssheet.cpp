// CJournalOptionsSheet: the journal's settings page.
#include "views/journal/ui/journaloptionssheet.h"

#include "platform/profilestore.h"
#include "platform/ui/dialogfit.h"
#include "settings/settingstable.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// An int setting read with the table's default; any nonzero value is on, the same rule
// CAutoJournal::readSettings uses.
bool readFlag(const IProfileStore &store, SettingId id)
{
    return store.readInt(kSettingsSection, CSettingsTable::name(id), CSettingsTable::defaultValue(id)) != 0;
}
} // namespace

CJournalOptionsSheet::CJournalOptionsSheet(IProfileStore &store, QWidget *parent) : QDialog(parent), m_store(store)
{
    setWindowTitle(QStringLiteral("Options"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *tabs = new QTabWidget(this);
    auto *page = new QWidget(tabs);
    auto *pageLayout = new QVBoxLayout(page);
    auto *group = new QGroupBox(QStringLiteral("Auto Journal"), page);
    auto *groupLayout = new QVBoxLayout(group);
    m_new = new QCheckBox(QStringLiteral("Log New Item Creation"), group);
    m_view = new QCheckBox(QStringLiteral("Log Viewing Item"), group);
    m_remove = new QCheckBox(QStringLiteral("Log Removing Item"), group);
    // The boxes start from the stored values, so reopening shows what was last saved.
    m_new->setChecked(readFlag(store, SettingId::JrnlNew));
    m_view->setChecked(readFlag(store, SettingId::JrnlView));
    m_remove->setChecked(readFlag(store, SettingId::JrnlRem));
    groupLayout->addWidget(m_new);
    groupLayout->addWidget(m_view);
    groupLayout->addWidget(m_remove);
    pageLayout->addWidget(group);
    pageLayout->addStretch(1);
    tabs->addTab(page, QStringLiteral("Journal"));
    layout->addWidget(tabs);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept is overridden so that only OK writes the settings; Cancel leaves the store untouched.
    connect(buttons, &QDialogButtonBox::accepted, this, &CJournalOptionsSheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    CDialogFit::fit(this, QSize(236, 200));
}

void CJournalOptionsSheet::accept()
{
    // Each box is written as 1 or 0. CAutoJournal keeps its own copy of these flags and sees the
    // new values only after readSettings() is called again.
    m_store.writeInt(kSettingsSection, CSettingsTable::name(SettingId::JrnlNew), m_new->isChecked() ? 1 : 0);
    m_store.writeInt(kSettingsSection, CSettingsTable::name(SettingId::JrnlView), m_view->isChecked() ? 1 : 0);
    m_store.writeInt(kSettingsSection, CSettingsTable::name(SettingId::JrnlRem), m_remove->isChecked() ? 1 : 0);
    QDialog::accept();
}
