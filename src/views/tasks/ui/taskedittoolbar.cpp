// CTaskEditToolBar: controls at their fixed places; the add command.
#include "views/tasks/ui/taskedittoolbar.h"

#include "settings/viewcommands.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

CTaskEditToolBar::CTaskEditToolBar(QWidget *parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("TaskEditToolBar%1").arg(kResourceId));
    setMovable(false);
    auto *place = new QWidget(this);
    place->setFixedSize(190, 24);
    m_priority = new QComboBox(place);
    m_priority->setObjectName(QString::number(kPriorityListId));
    m_priority->addItems({QStringLiteral("Low"), QStringLiteral("Normal"), QStringLiteral("High")});
    m_priority->setCurrentIndex(1);
    m_priority->setGeometry(5, 2, 62 - 5, 20);
    m_priority->view()->setMinimumHeight(70);
    m_edit = new QLineEdit(place);
    m_edit->setObjectName(QString::number(kEditId));
    m_edit->setGeometry(66, 2, 187 - 66, place->height() - 1 - 2);
    QToolBar::addWidget(place);
    m_add = QToolBar::addAction(QStringLiteral("+"));
    m_add->setData(ViewCommand::QuickTaskAdd);
    m_add->setToolTip(QStringLiteral("Add Task"));
    connect(m_add, &QAction::triggered, this, &CTaskEditToolBar::addTask);
    connect(m_edit, &QLineEdit::returnPressed, this, &CTaskEditToolBar::addTask);
}

void CTaskEditToolBar::addTask()
{
    const QString subject = m_edit->text();
    if (subject.isEmpty() || !m_create)
        return;
    if (m_create(subject, m_priority->currentIndex()))
        m_edit->clear();
}
