// CTaskOptionsSheet: the Tasks area's "Options" sheet with its one page "Tasks".
#pragma once

#include "views/viewoptions/taskoptionsmodel.h"

#include <QDialog>

class QCheckBox;
class QTabWidget;

class CTaskOptionsSheet : public QDialog
{
    Q_OBJECT
public:
    explicit CTaskOptionsSheet(const CTaskOptionsValues &values, QWidget *parent = nullptr);

    CTaskOptionsValues values() const;
    QTabWidget *tabs() const { return m_tabs; }

private:
    QTabWidget *m_tabs = nullptr;
    QCheckBox *m_hideCompleted, *m_crossOut, *m_redDue, *m_quickBar;
};
