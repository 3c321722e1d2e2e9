// CEditToolBar: a tool bar whose first button is a 190-pixel slot holding one edit box
// (left 5, top 2, right 187); each change of the text is reported whole. Used by the contacts'
// type-search bar, whose other button clears the search.
#pragma once

#include <QToolBar>

class QLineEdit;

class CEditToolBar : public QToolBar
{
    Q_OBJECT
public:
    explicit CEditToolBar(QWidget *parent = nullptr);

    // Builds the bar from a tool bar resource with the edit box's control id.
    void create(int toolBar, int editId);
    QLineEdit *edit() const { return m_edit; }

signals:
    void textChanged(const QString &text);
    void command(int id);

private:
    QLineEdit *m_edit = nullptr;
};
