// CTaskOptionsSheet: the "Tasks" page.
#include "views/viewoptions/ui/taskoptionssheet.h"

#include "platform/ui/dialogfit.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
QCheckBox *box(QVBoxLayout *layout, const QString &caption, bool checked)
{
    auto *check = new QCheckBox(caption);
    check->setChecked(checked);
    layout->addWidget(check);
    return check;
}
} // namespace

CTaskOptionsSheet::CTaskOptionsSheet(const CTaskOptionsValues &values, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Options"));
    m_tabs = new QTabWidget(this);
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    m_hideCompleted = box(pageLayout, QStringLiteral("Hide Completed"), values.hideCompleted);
    m_crossOut = box(pageLayout, QStringLiteral("Cross out Completed Tasks"), values.crossOutTask);
    m_redDue = box(pageLayout, QStringLiteral("Red Overdue Tasks"), values.redDueTask);
    m_quickBar = box(pageLayout, QStringLiteral("Quick Entry Bar"), values.quickTaskBar);
    pageLayout->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(page);
    m_tabs->addTab(scroll, QStringLiteral("Tasks"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    CDialogFit::fit(this, QSize(240, 320));
}

CTaskOptionsValues CTaskOptionsSheet::values() const
{
    return {m_hideCompleted->isChecked(), m_crossOut->isChecked(), m_redDue->isChecked(), m_quickBar->isChecked()};
}
