// CContactOptionsSheet: the "Contacts" page.
#include "views/viewoptions/ui/contactoptionssheet.h"

#include "platform/ui/dialogfit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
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

CContactOptionsSheet::CContactOptionsSheet(const CContactOptionsValues &values, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Options"));
    m_tabs = new QTabWidget(this);
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    m_quickEntry = box(pageLayout, QStringLiteral("Use Quick Contact Entry"), values.quickContactEntry);
    m_contactView = box(pageLayout, QStringLiteral("New Contact View(Images)"), values.contactView);
    m_keyDesc = box(pageLayout, QStringLiteral("Keypad Changes Contact Info"), values.keyContactDesc);
    m_letterBar = box(pageLayout, QStringLiteral("ABC Toolbar"), values.letterBar);
    m_typeBar = box(pageLayout, QStringLiteral("Type Search Toolbar"), values.typeSearchBar);
    m_nameFormat = new QComboBox;
    m_nameFormat->addItems({QStringLiteral("Last, First"), QStringLiteral("First Last"), QStringLiteral("File As")});
    m_nameFormat->setCurrentIndex(values.nameFormat >= 0 && values.nameFormat <= 2 ? values.nameFormat : 1);
    auto *label = new QLabel(QStringLiteral("Name Format:"));
    label->setBuddy(m_nameFormat);
    pageLayout->addWidget(label);
    pageLayout->addWidget(m_nameFormat);
    pageLayout->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(page);
    m_tabs->addTab(scroll, QStringLiteral("Contacts"));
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

CContactOptionsValues CContactOptionsSheet::values() const
{
    return {m_quickEntry->isChecked(), m_contactView->isChecked(), m_keyDesc->isChecked(),
            m_letterBar->isChecked(), m_typeBar->isChecked(), m_nameFormat->currentIndex()};
}
