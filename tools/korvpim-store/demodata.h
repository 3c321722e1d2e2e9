// A realistic sample for a fresh store, placed around a given day (local time): a few weeks
// of appointments (recurring, all-day, private, categorised, past midnight), tasks with due
// dates, priorities, categories and completion, and contacts with companies, numbers,
// birthdays and anniversaries.
#pragma once

#include "platform/store/objectmodel.h"

#include <QDate>

class CDemoData
{
public:
    struct Counts
    {
        bool ok = true;
        int appointments = 0;
        int tasks = 0;
        int contacts = 0;
    };
    static Counts fill(IPimApplication &app, const QDate &today);
};
