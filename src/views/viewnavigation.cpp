// CViewNavigation: Back, Forward, This Month, Select Month and the schedule's views.
#include "views/viewnavigation.h"

#include "platform/clock.h"
#include "platform/ui.h"
#include "views/viewcore.h"
#include "views/viewhost.h"

namespace {
// Busy cursor for the length of a scope.
class CWaitCursor
{
public:
    // The cursor turns busy when the object is made and back when it leaves scope, so every return
    // path restores it.
    explicit CWaitCursor(IUi &ui) : m_ui(ui) { m_ui.setWaitCursor(true); }
    ~CWaitCursor() { m_ui.setWaitCursor(false); }

private:
    IUi &m_ui;
};
} // namespace

// Without JumpWeek, Back and Forward move one day; with it they move 5 days on a five-day week and
// 7 otherwise.
int CViewNavigation::weekStep(bool jumpWeek, bool fiveDayWeek)
{
    if (!jumpWeek)
        return 1;
    return fiveDayWeek ? 5 : 7;
}

// The date goes to day 1 before addMonths, so 31 January forward gives 1 February. Any negative
// direction goes back one month, anything else forward one.
QDate CViewNavigation::stepMonth(QDate d, int direction)
{
    return QDate(d.year(), d.month(), 1).addMonths(direction < 0 ? -1 : 1);
}

void CViewNavigation::scheduleMoved()
{
    // The data are brought to the new dates before the refresh, so the repaint shows them.
    m_core.ensureScheduleData();
    m_core.refresh(RefreshScope::Schedule);
}

void CViewNavigation::move(int direction)
{
    // Back and Forward do nothing outside the schedule area.
    if (m_core.area() != Area::Schedule)
        return;
    switch (m_core.scheduleView()) {
    case SchedView::Week:
    case SchedView::BarWeek:
        // For example, Forward with JumpWeek on a five-day week adds 5 days to the week date.
        m_core.setWeekDate(
            m_core.weekDate().addDays(direction * weekStep(m_core.jumpWeek(), m_core.settings().fiveDayWeek)));
        scheduleMoved();
        return;
    case SchedView::Month: {
        CWaitCursor busy(m_core.ui());
        m_core.setMonthDate(stepMonth(m_core.monthDate(), direction));
        scheduleMoved();
        return;
    }
    case SchedView::Day:
    case SchedView::DayFromOther:
        // The Day views refresh only the picture scope, not the whole schedule.
        m_core.setDayDate(m_core.dayDate().addDays(direction));
        m_core.ensureScheduleData();
        m_core.refresh(RefreshScope::Picture);
        return;
    default:
        return; // Dates: no effect
    }
}

bool CViewNavigation::isThisMonthEnabled() const
{
    const QDate now = m_core.clock().now().date();
    const QDate shown = m_core.monthDate();
    // Only the year and month are compared: the command is disabled while the current month is on
    // show, whatever day the month date holds.
    return !(shown.year() == now.year() && shown.month() == now.month());
}

void CViewNavigation::thisMonth()
{
    CWaitCursor busy(m_core.ui());
    m_core.setMonthDate(m_core.clock().now().date());
    scheduleMoved();
}

void CViewNavigation::selectMonth()
{
    const std::optional<QDate> chosen = m_core.host().chooseMonth(m_core.monthDate());
    // A cancelled dialog or an invalid date leaves the month as it is.
    if (!chosen || !chosen->isValid())
        return;
    CWaitCursor busy(m_core.ui());
    m_core.setMonthDate(QDate(chosen->year(), chosen->month(), 1));
    scheduleMoved();
}

void CViewNavigation::showScheduleView(int view)
{
    // Choosing the view already on show does nothing.
    if (m_core.area() != Area::Schedule || view == m_core.scheduleView())
        return;
    m_core.setScheduleView(view);
    m_core.ensureScheduleData();
    // The view menu is rebuilt because its entries depend on the view on show.
    m_core.host().viewMenuChanged();
    m_core.refresh(RefreshScope::Schedule);
}

void CViewNavigation::previousView()
{
    if (m_core.area() != Area::Schedule || m_core.previousScheduleView() == SchedView::None)
        return;
    m_core.setScheduleView(m_core.previousScheduleView());
    // The previous view is cleared, so Previous View works once until a Day view is reached again.
    m_core.setPreviousScheduleView(SchedView::None);
    m_core.ensureScheduleData();
    m_core.host().viewMenuChanged();
    m_core.refresh(RefreshScope::Schedule);
}
