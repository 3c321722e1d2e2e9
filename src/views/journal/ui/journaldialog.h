// CJournalDialog: "Journal": the date and time of an entry, its subject, its type, its text and,
// for an entry that names an item, that item's name. The type can be locked; OK is refused
// while the subject is empty.
#pragma once

#include "sidefiles/journalitem.h"

#include <QDialog>

class IUi;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimeEdit;

class CJournalDialog : public QDialog
{
    Q_OBJECT
public:
    // `linked` is the text shown for the item the entry names (hidden for the type Entry).
    CJournalDialog(const CJournalItem &item, const QString &linked, bool typeLocked, IUi &ui, QWidget *parent);

    // The entry as edited: the item id and the reserved fields are those it was opened with.
    CJournalItem item() const;
    QLineEdit *subjectEdit() const { return m_subject; }

    void accept() override;

private:
    void typeChanged(int type);

    CJournalItem m_item;
    IUi &m_ui;
    QDateEdit *m_date;
    QTimeEdit *m_time;
    QLineEdit *m_subject;
    QComboBox *m_type;
    QPlainTextEdit *m_entry;
    QLabel *m_linked;
};
