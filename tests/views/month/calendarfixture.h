// The Month, Week and Bar Week views over the small in-memory schedule of the Dates view tests,
// with the calendar state in plain fields and a mover that records the drops.
#pragma once

#include "../dates/datesfixture.h"
#include "views/month/calendarstate.h"
#include "views/week/apptmover.h"

struct CRecordingMover : IApptMover
{
    void moveAppointment(ObjectId id, QDate day, QDate newDay) override
    {
        moves << QStringLiteral("%1 %2 %3").arg(id).arg(day.toString(Qt::ISODate), newDay.toString(Qt::ISODate));
    }
    QStringList moves;
};

struct CCalendarFixture : CDatesFixture
{
    explicit CCalendarFixture(QDateTime now = QDateTime(QDate(2004, 1, 5), QTime(9, 0)))
        : CDatesFixture(now)
    {
        calendar.month = now.date();
        state.week = now.date();
        state.view = SchedView::Month;
    }
    CCalendarState calendar;
    CRecordingMover mover;
};
