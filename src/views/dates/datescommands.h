// CDatesCommands: the schedule commands on the dates of the views: "Go to Day View",
// "Previous View", the top-date commands, the day bar and "Add Appointment".
// Dates are local calendar dates; a new appointment starts at 07:00 of the day date.
#pragma once

#include "pimdata/apptrecord.h"
#include "views/dates/datesenv.h"

#include <QDate>

class CDatesCommands
{
public:
    explicit CDatesCommands(const CDatesEnv &env) : m_env(env) {}

    // Runs a command of the table; false when it is not one of these.
    bool run(int id);
    static bool handles(int id);

    void goToDayView();
    void previousView();
    void moveToTop();
    void topDateToday();
    void setTopDate();
    void dayBar(int id);
    void addAppointment();
    // View, Edit, Remove and Beam on the selected appointment; nothing without one.
    void itemCommand(int id);

    // The record a quick entry starts from: the day date 07:00 to 08:00.
    static CApptRecord newAppointment(QDate day);

private:
    QDate today() const;
    void reloadAndRedraw();

    CDatesEnv m_env;
};
