// CSelectMonthDialog: the month and year lists of "Select Month". Years 1970..2100.
#include "views/ui/selectmonthdialog.h"

#include "platform/ui/dialogfit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace {
const char *const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
}

CSelectMonthDialog::CSelectMonthDialog(QDate shown, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Select Month"));
    m_month = new QComboBox(this);
    for (const char *name : kMonths)
        m_month->addItem(QString::fromLatin1(name));
    m_year = new QComboBox(this);
    // A list of ten years at a time, not one the height of the screen.
    m_year->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    m_year->setMaxVisibleItems(10);
    for (int year = kFirstYear; year <= kLastYear; ++year)
        m_year->addItem(QString::number(year));
    auto *form = new QFormLayout;
    form->addRow(m_month);
    form->addRow(m_year);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    choose(shown.year(), shown.month());
    CDialogFit::fit(this);
}

void CSelectMonthDialog::choose(int year, int month)
{
    // A month outside the year list opens on the nearest year of the list.
    m_year->setCurrentIndex(std::clamp(year, kFirstYear, kLastYear) - kFirstYear);
    m_month->setCurrentIndex(std::clamp(month, 1, 12) - 1);
}

QDate CSelectMonthDialog::chosen() const
{
    return QDate(kFirstYear + m_year->currentIndex(), m_month->currentIndex() + 1, 1);
}
