// CFilterDialog: the widgets of "Category Filters".
#include "views/filters/ui/filterdialog.h"

#include "platform/ui/dialogfit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Builds the "Category Filters" widgets over a CFilterDialogModel and keeps them in step with it.
// A combo change selects that filter in the model and refills the tree. A tick in the tree reaches
// the model by its row under the single "Categories" branch, and the +, − and Ab buttons call the
// model and then refill what changed. fillCombo and fillTree set m_filling while they rebuild, so
// the signals their own changes raise are not fed back into the model.
CFilterDialog::CFilterDialog(const QList<CFilterCategoryItem> &filters, const QStringList &categoryNames, IUi &ui,
                             bool landscape, QWidget *parent)
    : QDialog(parent), m_model(filters, categoryNames, ui)
{
    setWindowTitle(QStringLiteral("Category Filters"));
    m_combo = new QComboBox(this);
    m_combo->setMaxVisibleItems(10);
    // Clearing and refilling the combo in fillCombo also fires this signal, for example with -1
    // after clear(). Without the m_filling check, select() would store ticks and change the
    // model's selection halfway through a refill.
    connect(m_combo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_filling)
            return;
        m_model.select(index);
        fillTree();
    });
    m_tree = new QTreeWidget(this);
    m_tree->setHeaderHidden(true);
    connect(m_tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item) {
        // Only children of m_branch are category rows, and each one's index under the branch
        // equals its place in categoryNames(), which is the index the model's ticks use.
        if (!m_filling && item->parent() == m_branch)
            m_model.setTicked(m_branch->indexOfChild(item), item->checkState(0) == Qt::Checked);
    });
    auto *group = new QGroupBox(QStringLiteral("Categories"), this);
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(4, 4, 4, 4);
    groupLayout->addWidget(m_tree);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                         landscape ? Qt::Vertical : Qt::Horizontal, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *left = new QVBoxLayout;
    left->addWidget(m_combo);
    left->addWidget(buttonRow());
    left->addWidget(group, 1);
    if (landscape) {
        auto *layout = new QHBoxLayout(this);
        layout->addLayout(left, 1);
        layout->addWidget(buttons, 0, Qt::AlignTop);
    } else {
        auto *layout = new QVBoxLayout(this);
        layout->addLayout(left, 1);
        layout->addWidget(buttons);
    }
    // The combo is filled first; fillTree then builds the rows for whatever the model has
    // selected.
    fillCombo();
    fillTree();
    CDialogFit::fit(this, landscape ? QSize(310, 200) : QSize(230, 280));
}

QWidget *CFilterDialog::buttonRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto add = [&](const QString &text, const QString &tip, void (CFilterDialog::*slot)()) {
        auto *b = new QToolButton(row);
        b->setText(text);
        b->setToolTip(tip);
        b->setFixedSize(24, 24);
        connect(b, &QToolButton::clicked, this, slot);
        layout->addWidget(b);
    };
    add(QStringLiteral("+"), QStringLiteral("New Filter"), &CFilterDialog::newFilter);
    add(QStringLiteral("\u2212"), QStringLiteral("Remove Filter"), &CFilterDialog::removeFilter);
    add(QStringLiteral("Ab"), QStringLiteral("Rename Filter"), &CFilterDialog::renameFilter);
    layout->addStretch(1);
    return row;
}

void CFilterDialog::fillCombo()
{
    m_filling = true;
    m_combo->clear();
    m_combo->addItems(m_model.filterNames());
    // With no filters the selection is -1, so the combo shows nothing and is disabled.
    m_combo->setCurrentIndex(m_model.selected());
    m_combo->setEnabled(m_model.selected() >= 0);
    m_filling = false;
}

void CFilterDialog::fillTree()
{
    m_filling = true;
    m_tree->clear();
    // clear() deletes every item, so the old branch pointer is dropped before a new branch may be
    // made.
    m_branch = nullptr;
    if (m_model.selected() >= 0) {
        m_branch = new QTreeWidgetItem(m_tree, {QStringLiteral("Categories")});
        const QStringList &names = m_model.categoryNames();
        for (int i = 0; i < names.size(); ++i) {
            auto *child = new QTreeWidgetItem(m_branch, {names.at(i)});
            // value(i) gives false past the end of the ticks, so a missing tick shows as
            // unchecked.
            child->setCheckState(0, m_model.ticks().value(i) ? Qt::Checked : Qt::Unchecked);
        }
        m_branch->setExpanded(true);
    }
    m_filling = false;
}

void CFilterDialog::newFilter()
{
    // A cancelled question yields an empty name, which addFilter refuses, so cancelling adds
    // nothing and refills nothing.
    if (m_model.addFilter(askName(QString()))) {
        fillCombo();
        fillTree();
    }
}

void CFilterDialog::removeFilter()
{
    // removeSelected asks the user itself; the widgets are refilled only when the selection has
    // actually changed.
    if (m_model.removeSelected()) {
        fillCombo();
        fillTree();
    }
}

void CFilterDialog::renameFilter()
{
    if (m_model.selected() < 0)
        return;
    const int selected = m_model.selected();
    // The current name is offered as the start text. After a rename only that combo entry's text
    // is set, because the selection and the ticks are unchanged.
    if (m_model.renameSelected(askName(m_model.filterNames().at(selected))))
        m_combo->setItemText(selected, m_model.filterNames().at(selected));
}

QString CFilterDialog::askName(const QString &start)
{
    bool ok = false;
    const QString name = QInputDialog::getText(this, QStringLiteral("New Name"), QStringLiteral("Enter Text:"),
                                               QLineEdit::Normal, start, &ok);
    // On cancel the result is empty even if text was typed.
    return ok ? name : QString();
}
