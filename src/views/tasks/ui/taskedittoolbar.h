// CTaskEditToolBar: the quick entry bar of the tasks view: a priority list ("Low", "Normal",
// "High"; "Normal" chosen) and a one-line edit in a 190-pixel place, a separator, then the
// add button (ViewCommand::QuickTaskAdd, grayed while the edit is empty). Adding with text
// creates an undated task and empties the edit.
#pragma once

#include <QToolBar>
#include <functional>

class QComboBox;
class QLineEdit;

class CTaskEditToolBar : public QToolBar
{
    Q_OBJECT
public:
    static constexpr int kResourceId = 140;
    static constexpr int kPriorityListId = 1005;
    static constexpr int kEditId = 1295;

    explicit CTaskEditToolBar(QWidget *parent = nullptr);

    // Creates the task (subject, 0 low / 1 normal / 2 high); returns true when one was made.
    void setCreateTask(std::function<bool(const QString &, int)> create) { m_create = std::move(create); }
    // Command 32803: an empty edit does nothing.
    void addTask();

    QComboBox *priorityList() const { return m_priority; }
    QLineEdit *edit() const { return m_edit; }
    QAction *addAction() const { return m_add; }

private:
    QComboBox *m_priority = nullptr;
    QLineEdit *m_edit = nullptr;
    QAction *m_add = nullptr;
    std::function<bool(const QString &, int)> m_create;
};
