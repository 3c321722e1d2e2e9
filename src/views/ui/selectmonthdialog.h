// CSelectMonthDialog: "Select Month": a month list ("January" to "December") and a year list
// ("1970" to "2100"), opened on the month shown; the chosen month's first day on OK.
#pragma once

#include <QDate>
#include <QDialog>

class QComboBox;

class CSelectMonthDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kFirstYear = 1970;
    static constexpr int kLastYear = 2100;

    explicit CSelectMonthDialog(QDate shown, QWidget *parent = nullptr);
    // The first day of the chosen month, 00:00.
    QDate chosen() const;
    void choose(int year, int month); // for keys and tests

private:
    QComboBox *m_month = nullptr;
    QComboBox *m_year = nullptr;
};
