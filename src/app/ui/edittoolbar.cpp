// CEditToolBar: the edit slot and the bar's buttons.
#include "app/ui/edittoolbar.h"

#include "app/ui/toolbarbuilder.h"

#include <QLineEdit>

CEditToolBar::CEditToolBar(QWidget *parent) : QToolBar(parent) {}

void CEditToolBar::create(int toolBar, int editId)
{
    // The 190 by 20 slot stands in for the resource's first entry, which is why the builder is
    // told to skip that entry.
    auto *slot = new QWidget(this);
    slot->setFixedSize(190, 20);
    m_edit = new QLineEdit(slot);
    // The control id is kept as the object name, so the edit box can be found by its id.
    m_edit->setObjectName(QString::number(editId));
    // The box spans x 5 to 187 and y 2 to 19 inside the slot: 182 wide and 17 high.
    m_edit->setGeometry(5, 2, 187 - 5, 20 - 1 - 2);
    addWidget(slot);
    CToolBarBuilder::addButtons(this, toolBar, /*skipFirst=*/true,
                                [this](int id) { emit command(id); });
    // Forwards every text change with the whole current text.
    connect(m_edit, &QLineEdit::textChanged, this, &CEditToolBar::textChanged);
}
