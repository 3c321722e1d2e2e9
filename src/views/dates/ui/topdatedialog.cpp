// CTopDateDialog: choosing the first date of the week views.
#include "views/dates/ui/topdatedialog.h"

#include "platform/ui/dialogfit.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QVBoxLayout>

CTopDateDialog::CTopDateDialog(QDate date, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Set Top Date"));
    m_calendar = new QCalendarWidget(this);
    m_calendar->setGridVisible(false);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // An invalid date opens the calendar on today.
    m_calendar->setSelectedDate(date.isValid() ? date : QDate::currentDate());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Activating a day in the calendar accepts at once, just as OK does.
    connect(m_calendar, &QCalendarWidget::activated, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_calendar);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(buttons);
    CDialogFit::fit(this);
}

QDate CTopDateDialog::date() const
{
    return m_calendar->selectedDate();
}

bool CTopDateDialog::choose(QWidget *parent, QDate *date)
{
    CTopDateDialog dialog(*date, parent);
    // Cancel or closing the dialog returns false and leaves *date unchanged.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *date = dialog.date();
    return true;
}
