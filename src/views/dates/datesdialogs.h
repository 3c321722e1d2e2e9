// IDatesDialogs: the dialogs the Dates and Day views open through their store host: the date
// dialog of "Set Top Date", the quick appointment entry, and the store's dialog on a task of
// a task line. The view's widget implements it.
#pragma once

#include "views/dates/dateshost.h"

class IDatesDialogs
{
public:
    virtual ~IDatesDialogs() = default;
    // false when cancelled.
    virtual bool chooseDate(QDate *date) = 0;
    // The quick entry dialog on a new appointment; it may change the record.
    virtual IDatesHost::QuickEntry quickAppointmentEntry(CApptRecord *record) = 0;
    virtual void viewTask(ObjectId id) = 0;
};
