// CDayContent: what one day of the calendar views holds, in drawing order: birthdays and
// anniversaries, appointments reaching in from earlier days, the day's own appointments, and
// its tasks. The schedule's filters (category filter, HIDEPRIVATE) are applied on collection.
#pragma once

#include "pimdata/apptrecord.h"
#include "pimdata/dateitem.h"
#include "pimdata/taskitem.h"

#include <QDate>
#include <QList>

class CViewSettings;
class IDatesSource;

struct CDayContent
{
    QList<CDateItem> dateItems;      // DATEITEMS on
    QList<CApptRecord> reachingIn;   // started on an earlier day
    QList<CApptRecord> appointments; // start on the day
    QList<CTaskItem> tasks;          // TASKSCHED off; undated ones on today with DTASKSCHED off

    static CDayContent collect(const CViewSettings &options, const IDatesSource &source, QDate date, QDate today);

    bool hasBirthday() const;
    bool hasAnniversary() const;
    // A task of the day that is not completed (the Month view's task marker).
    bool hasOpenTask() const;
    bool hasAppointment() const { return !reachingIn.isEmpty() || !appointments.isEmpty(); }

private:
    static bool accepts(const CViewSettings &options, const IDatesSource &source, const CApptRecord &record);
    void collectReachingIn(const CViewSettings &options, const IDatesSource &source, QDate date);
    void collectTasks(const CViewSettings &options, const IDatesSource &source, QDate date, QDate today);
};
