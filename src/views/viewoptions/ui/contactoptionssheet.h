// CContactOptionsSheet: the Contacts area's "Options" sheet with its one page "Contacts".
#pragma once

#include "views/viewoptions/contactoptionsmodel.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QTabWidget;

// The dialog builds its widgets once, in the constructor. values() reads the widgets as they are
// at the moment of the call, whether or not the dialog was accepted.
class CContactOptionsSheet : public QDialog
{
    Q_OBJECT
public:
    explicit CContactOptionsSheet(const CContactOptionsValues &values, QWidget *parent = nullptr);

    CContactOptionsValues values() const;
    QTabWidget *tabs() const { return m_tabs; }

private:
    QTabWidget *m_tabs = nullptr;
    // These have no initialiser and are set only by the constructor; the dialog owns them through
    // its layouts.
    QCheckBox *m_quickEntry, *m_contactView, *m_keyDesc, *m_letterBar, *m_typeBar;
    QComboBox *m_nameFormat;
};
