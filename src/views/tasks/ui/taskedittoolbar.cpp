// CTaskEditToolBar: controls at their fixed places; the add command.
#include "views/tasks/ui/taskedittoolbar.h"

#include "settings/viewcommands.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>

CTaskEditToolBar::CTaskEditToolBar(QWidget *parent) : QToolBar(parent)
{
    // The priority list and the edit sit in one fixed 190 x 24 widget so they keep their places in
    // the toolbar; the separator and the add action follow.
    setObjectName(QStringLiteral("TaskEditToolBar%1").arg(kResourceId));
    setMovable(false);
    auto *place = new QWidget(this);
    place->setFixedSize(190, 24);
    // The list as wide as its longest priority under any font; the edit takes the rest.
    auto *row = new QHBoxLayout(place);
    row->setContentsMargins(5, 2, 3, 2);
    row->setSpacing(2);
    m_priority = new QComboBox(place);
    m_priority->setObjectName(QString::number(kPriorityListId));
    m_priority->addItems({QStringLiteral("Low"), QStringLiteral("Normal"), QStringLiteral("High")});
    // Index 1 is "Normal". The item order Low, Normal, High is the priority number that addTask
    // passes to the callback.
    m_priority->setCurrentIndex(1);
    m_priority->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The drop-down list is at least 70 pixels high.
    m_priority->view()->setMinimumHeight(70);
    m_edit = new QLineEdit(place);
    m_edit->setObjectName(QString::number(kEditId));
    row->addWidget(m_priority);
    row->addWidget(m_edit, 1);
    QToolBar::addWidget(place);
    QToolBar::addSeparator();
    m_add = QToolBar::addAction(QStringLiteral("+"));
    m_add->setData(ViewCommand::QuickTaskAdd);
    m_add->setToolTip(QStringLiteral("Add Task"));
    m_add->setEnabled(false); // nothing to add yet
    connect(m_add, &QAction::triggered, this, &CTaskEditToolBar::addTask);
    connect(m_edit, &QLineEdit::returnPressed, this, &CTaskEditToolBar::addTask);
    // The add action is enabled exactly when the edit holds text, which matches addTask's refusal
    // of an empty subject.
    connect(m_edit, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_add->setEnabled(!text.isEmpty()); });
}

void CTaskEditToolBar::addTask()
{
    // Both the button and Return end up here. Without a create callback nothing happens. The edit
    // is cleared only when the callback reports success, so a failed create keeps the typed
    // subject.
    const QString subject = m_edit->text();
    if (subject.isEmpty() || !m_create)
        return;
    if (m_create(subject, m_priority->currentIndex()))
        m_edit->clear();
}
