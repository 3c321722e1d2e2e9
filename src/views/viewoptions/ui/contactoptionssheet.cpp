// CContactOptionsSheet: the "Contacts" page.
#include "views/viewoptions/ui/contactoptionssheet.h"

#include "views/viewoptions/ui/optionssheetframe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

// Builds the single "Contacts" page from the given values: five check boxes in the order of
// CContactOptionsValues, then the labelled name-format list. The widgets are kept as members so
// values() can read them back later.
CContactOptionsSheet::CContactOptionsSheet(const CContactOptionsValues &values, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Options"));
    const auto check = &COptionsSheetFrame::checkBox;
    m_tabs = new QTabWidget(this);
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    m_quickEntry = check(pageLayout, QStringLiteral("Use Quick Contact Entry"), values.quickContactEntry);
    m_contactView = check(pageLayout, QStringLiteral("New Contact View(Images)"), values.contactView);
    m_keyDesc = check(pageLayout, QStringLiteral("Keypad Changes Contact Info"), values.keyContactDesc);
    m_letterBar = check(pageLayout, QStringLiteral("ABC Toolbar"), values.letterBar);
    m_typeBar = check(pageLayout, QStringLiteral("Type Search Toolbar"), values.typeSearchBar);
    m_nameFormat = new QComboBox;
    m_nameFormat->addItems({QStringLiteral("Last, First"), QStringLiteral("First Last"), QStringLiteral("File As")});
    // An index outside 0..2 opens the list on "First Last" (index 1) rather than on no entry. For
    // example, a stored 5 shows "First Last", and values() then returns 1.
    m_nameFormat->setCurrentIndex(values.nameFormat >= 0 && values.nameFormat <= 2 ? values.nameFormat : 1);
    auto *label = new QLabel(QStringLiteral("Name Format:"));
    label->setBuddy(m_nameFormat);
    pageLayout->addWidget(label);
    pageLayout->addWidget(m_nameFormat);
    pageLayout->addStretch();
    // The page goes into a scrolling tab before finish() adds OK/Cancel and fits the dialog, so
    // the fitted size already counts the page.
    COptionsSheetFrame::addScrollingPage(m_tabs, page, QStringLiteral("Contacts"));
    COptionsSheetFrame::finish(this, m_tabs);
}

// Builds the result in the order of the CContactOptionsValues aggregate. The name format is the
// list's current index, one of 0 to 2.
CContactOptionsValues CContactOptionsSheet::values() const
{
    return {m_quickEntry->isChecked(), m_contactView->isChecked(), m_keyDesc->isChecked(),
            m_letterBar->isChecked(), m_typeBar->isChecked(), m_nameFormat->currentIndex()};
}
