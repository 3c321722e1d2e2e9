// CQuickContactDialog: "Quick Contact Entry": the two name edits on the "Name:" line,
// "Company:", a number with the button that chooses its kind (the kinds with their 8 x 8
// icons), OK and "Full Contact Entry".
#pragma once

#include "views/contacts/contactdialogs.h"

#include <QDialog>

class QLineEdit;
class QToolButton;

class CQuickContactDialog : public QDialog
{
    Q_OBJECT
public:
    CQuickContactDialog(const CQuickContact &entry, QWidget *parent);

    CQuickContact entry() const;
    // Set when "Full Contact Entry" closed the dialog.
    bool fullEntry() const { return m_fullEntry; }
    // The number-kind button's menu (for tests).
    QToolButton *kindButton() const { return m_kindButton; }
    QLineEdit *edit(int index) const; // 0 first, 1 last, 2 company, 3 number

private:
    void setKind(int kind);

    QLineEdit *m_first;
    QLineEdit *m_last;
    QLineEdit *m_company;
    QLineEdit *m_number;
    QToolButton *m_kindButton;
    int m_kind = 0;
    bool m_fullEntry = false;
};
