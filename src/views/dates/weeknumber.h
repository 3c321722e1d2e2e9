// CWeekNumber: ISO 8601 week numbers for the date bars of the schedule views.
// Weeks run Monday to Sunday; week 1 of a week-year is the week that holds its first Thursday.
// Dates are plain calendar dates (no time, no zone).
#pragma once

#include <QDate>

class CWeekNumber
{
public:
    // Week number 1..53 of the week that contains the date; 0 for an invalid date.
    static int number(QDate date);
    // The year the week belongs to (29 December 2003 -> 2004, 1 January 2010 -> 2009).
    static int weekYear(QDate date);

private:
    // The Thursday of the Monday-to-Sunday week that contains the date.
    static QDate thursdayOf(QDate date);
};
