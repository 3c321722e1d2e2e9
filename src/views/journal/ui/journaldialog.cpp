// CJournalDialog: the journal entry's form.
#include "views/journal/ui/journaldialog.h"

#include "platform/ui.h"
#include "platform/ui/dialogfit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimeEdit>

// Builds the "Journal" form from a kept copy of the entry. It has date and time edits, the
// subject, the type combo, the linked item's label and the text. item() starts from that copy and
// overwrites only the subject, text, time and type from the widgets. The overridden accept() keeps
// the dialog open while the subject is empty, and typeChanged() hides the label whenever Entry is
// chosen.
CJournalDialog::CJournalDialog(const CJournalItem &item, const QString &linked, bool typeLocked, IUi &ui,
                               QWidget *parent)
    : QDialog(parent), m_item(item), m_ui(ui)
{
    setWindowTitle(QStringLiteral("Journal"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    m_date = new QDateEdit(item.m_when.date(), this);
    m_date->setCalendarPopup(true);
    m_time = new QTimeEdit(item.m_when.time(), this);
    grid->addWidget(m_date, 0, 0);
    grid->addWidget(m_time, 0, 1);
    m_subject = new QLineEdit(item.m_subject, this);
    m_subject->setPlaceholderText(QStringLiteral("Subject"));
    grid->addWidget(m_subject, 1, 0, 1, 2);
    m_type = new QComboBox(this);
    m_type->addItems({QStringLiteral("Appointment"), QStringLiteral("Task"), QStringLiteral("Contact"),
                      QStringLiteral("Document"), QStringLiteral("Entry")});
    // item() stores the combo index back as the type, so the combo's order must match the
    // JournalType values. An out-of-range type opens as Entry.
    m_type->setCurrentIndex(item.m_type >= 0 && item.m_type < JournalType::Count ? item.m_type : JournalType::Entry);
    m_type->setEnabled(!typeLocked);
    grid->addWidget(m_type, 2, 0);
    m_linked = new QLabel(linked, this);
    m_linked->setMinimumWidth(0);
    grid->addWidget(m_linked, 2, 1);
    m_entry = new QPlainTextEdit(item.m_entry, this);
    grid->addWidget(m_entry, 3, 0, 1, 2);
    grid->setRowStretch(3, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CJournalDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, 4, 0, 1, 2);
    connect(m_type, &QComboBox::currentIndexChanged, this, &CJournalDialog::typeChanged);
    // The signal was connected after the index was set, so the label's first visibility is set by
    // hand.
    typeChanged(m_type->currentIndex());
    CDialogFit::fit(this, QSize(236, 220));
}

void CJournalDialog::typeChanged(int type)
{
    m_linked->setVisible(type != JournalType::Entry);
}

CJournalItem CJournalDialog::item() const
{
    CJournalItem item = m_item;
    item.m_subject = m_subject->text();
    item.m_entry = m_entry->toPlainText();
    const QTime time = m_time->time();
    // The time is rebuilt from hours, minutes and seconds, which drops the milliseconds.
    item.m_when = QDateTime(m_date->date(), QTime(time.hour(), time.minute(), time.second()));
    item.m_type = m_type->currentIndex();
    return item;
}

void CJournalDialog::accept()
{
    if (m_subject->text().isEmpty()) {
        m_ui.message(QStringLiteral("A Journal Subject is needed to Save."));
        // The dialog stays open with focus back on the subject.
        m_subject->setFocus();
        return;
    }
    QDialog::accept();
}
