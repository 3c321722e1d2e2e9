// CDateBarText: the texts of a day's date bar in the Dates and Day views, and the dates of the
// schedule views' date format setting. Names are the program's own English names, not the
// locale's; dates are plain calendar dates.
#pragma once

#include <QDate>
#include <QString>

struct CDateBarTexts
{
    QString left;
    QString right;
};

class CDateBarText
{
public:
    // The schedule views' date formats (the stored setting value).
    enum DateFormat { DayMonthYear = 0, MonthDayYear = 1, YearMonthDay = 2, DottedDayMonthYear = 3 };

    static QString dayName(QDate date);   // "Monday"
    static QString monthName(int month);  // 1..12 -> "January"; empty outside
    // "05/01/2004", "1/5/2004", "2004-01-05", "05.01.2004"; unknown formats read as month first.
    static QString formatDate(QDate date, int dateFormat);
    // Underline bars: the formatted date (with "(W2)" when weeks are on) and the day name.
    // Full bars: "Monday January 5, 2004" and "W2" (empty when weeks are off).
    static CDateBarTexts texts(QDate date, bool thinBar, int dateFormat, bool isoWeek);
};
