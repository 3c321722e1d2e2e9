// CTopDateDialog: the date dialog of "Set Top Date": a month calendar opened on the week date,
// OK and Cancel. Dates are local calendar dates.
#pragma once

#include <QDate>
#include <QDialog>

class QCalendarWidget;

class CTopDateDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CTopDateDialog(QDate date, QWidget *parent = nullptr);

    QDate date() const;
    QCalendarWidget *calendar() const { return m_calendar; }

    // Opens the dialog on *date; on OK stores the chosen date there and returns true.
    static bool choose(QWidget *parent, QDate *date);

private:
    QCalendarWidget *m_calendar = nullptr;
};
