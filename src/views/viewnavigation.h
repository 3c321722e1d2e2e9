// CViewNavigation: moving the schedule through time and between its views: Back and Forward
// by the view on show, This Month, Select Month, a schedule view chosen from the menu and
// Previous View. The dates and views themselves are the view core's state; after each move
// the schedule data are brought to the dates on show and the view is refreshed.
#pragma once

#include <QDate>

class CViewCore;

class CViewNavigation
{
public:
    explicit CViewNavigation(CViewCore &core) : m_core(core) {}

    void back() { move(-1); }
    void forward() { move(+1); }
    void thisMonth();
    void selectMonth();
    bool isThisMonthEnabled() const;
    // The schedule shows that view (SchedView); nothing outside the schedule.
    void showScheduleView(int view);
    // Back to the view the Day was reached from.
    void previousView();

    // Days that Back and Forward move the Week and Bar Week views.
    static int weekStep(bool jumpWeek, bool fiveDayWeek);
    // First day of the month before (or after) the month of d.
    static QDate stepMonth(QDate d, int direction);

private:
    void move(int direction);
    // The schedule data follow the dates on show; the view is refreshed.
    void scheduleMoved();

    CViewCore &m_core;
};
