// CDateFormat: the one way the program writes a calendar date for the user, in the styles of
// the DATEFRMT setting (0 dd/mm/yyyy, 1 m/d/yyyy, 2 yyyy-mm-dd, 3 dd.mm.yyyy). The views pass
// their setting; dialogs, which the store and the widget layer open without the settings at
// hand, take the user's style that the views publish when they read their settings, the way a
// default locale works. Times are shown as HH:mm.
#pragma once

#include <QDateTime>
#include <QString>

class CDateFormat
{
public:
    enum Style { DayMonthYear = 0, MonthDayYear = 1, YearMonthDay = 2, DottedDayMonthYear = 3 };

    // The Qt pattern of a style, for date edits; an unknown style is MonthDayYear (the default).
    static QString pattern(int style);
    static QString date(QDate date, int style);
    static QString date(QDate date) { return CDateFormat::date(date, userStyle()); }
    // The date in the user's style followed by the time, HH:mm.
    static QString dateTime(const QDateTime &at);
    // Date-and-time pattern for edits, in the user's style.
    static QString dateTimePattern();

    static void setUserStyle(int style);
    static int userStyle();
};
