// CTaskOptionsSheet: the "Tasks" page.
#include "views/viewoptions/ui/taskoptionssheet.h"

#include "views/viewoptions/ui/optionssheetframe.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QVBoxLayout>

// Builds four boxes in the order of CTaskOptionsValues on one scrolling "Tasks" tab.
// COptionsSheetFrame then adds OK/Cancel and fits the dialog.
CTaskOptionsSheet::CTaskOptionsSheet(const CTaskOptionsValues &values, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Options"));
    // This is a pointer to the shared static function, so each row stays short.
    const auto check = &COptionsSheetFrame::checkBox;
    m_tabs = new QTabWidget(this);
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    m_hideCompleted = check(pageLayout, QStringLiteral("Hide Completed"), values.hideCompleted);
    m_crossOut = check(pageLayout, QStringLiteral("Cross out Completed Tasks"), values.crossOutTask);
    m_redDue = check(pageLayout, QStringLiteral("Red Overdue Tasks"), values.redDueTask);
    m_quickBar = check(pageLayout, QStringLiteral("Quick Entry Bar"), values.quickTaskBar);
    pageLayout->addStretch();
    COptionsSheetFrame::addScrollingPage(m_tabs, page, QStringLiteral("Tasks"));
    COptionsSheetFrame::finish(this, m_tabs);
}

// The order must match the CTaskOptionsValues fields: hideCompleted, crossOutTask, redDueTask,
// quickTaskBar. Reordering the struct means reordering this list.
CTaskOptionsValues CTaskOptionsSheet::values() const
{
    return {m_hideCompleted->isChecked(), m_crossOut->isChecked(), m_redDue->isChecked(), m_quickBar->isChecked()};
}
