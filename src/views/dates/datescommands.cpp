// CDatesCommands: schedule commands on the dates of the Dates and Day views.
#include "views/dates/datescommands.h"

#include "platform/clock.h"
#include "settings/viewsettings.h"
#include "views/dates/dateshost.h"
#include "views/dates/datesstate.h"
#include "views/dates/daybar.h"
#include "settings/viewcommands.h"

bool CDatesCommands::handles(int id)
{
    // Lists the same ids that run dispatches, plus the day bar ids through CDayBar::movesDayDate,
    // so commandEnabled and run agree.
    switch (id) {
    case ViewCommand::GoToDayView:
    case ViewCommand::PreviousView:
    case ViewCommand::MoveToTop:
    case ViewCommand::SetTopDate:
    case ViewCommand::TopDateToday:
    case ViewCommand::Add:
    case ViewCommand::View:
    case ViewCommand::Edit:
    case ViewCommand::Remove:
    case ViewCommand::Beam:
        return true;
    default:
        return CDayBar::movesDayDate(id);
    }
}

bool CDatesCommands::run(int id)
{
    switch (id) {
    case ViewCommand::GoToDayView: goToDayView(); return true;
    case ViewCommand::PreviousView: previousView(); return true;
    case ViewCommand::MoveToTop: moveToTop(); return true;
    case ViewCommand::SetTopDate: setTopDate(); return true;
    case ViewCommand::TopDateToday: topDateToday(); return true;
    case ViewCommand::Add: addAppointment(); return true;
    case ViewCommand::View:
    case ViewCommand::Edit:
    case ViewCommand::Remove:
    case ViewCommand::Beam: itemCommand(id); return true;
    default:
        if (!CDayBar::movesDayDate(id))
            return false;
        dayBar(id);
        return true;
    }
}

QDate CDatesCommands::today() const
{
    return m_env.clock->now().date();
}

void CDatesCommands::reloadAndRedraw()
{
    // The appointments are reloaded before the schedule refresh, so the redraw shows the new
    // dates.
    m_env.host->reloadAppointments(false);
    m_env.host->refresh(RefreshScope::Schedule);
}

void CDatesCommands::goToDayView()
{
    IDatesState &s = *m_env.state;
    // The current view is remembered before switching, so Previous View can return to it.
    s.setPreviousScheduleView(s.scheduleView());
    s.setScheduleView(SchedView::DayFromOther);
    m_env.host->scheduleViewChanged();
    m_env.host->refresh(RefreshScope::All);
}

void CDatesCommands::previousView()
{
    IDatesState &s = *m_env.state;
    // From search results the host may take the user back to the search position; when it does,
    // the schedule views stay as they are.
    if (s.area() == Area::SearchResults && m_env.host->returnToSearchPosition())
        return;
    // Without a remembered view there is nothing to go back to (the schedule view must stay
    // a valid view).
    if (s.previousScheduleView() == SchedView::None)
        return;
    s.setScheduleView(s.previousScheduleView());
    // Cleared after use, so a second Previous View does nothing.
    s.setPreviousScheduleView(SchedView::None);
    m_env.host->scheduleViewChanged();
    reloadAndRedraw();
}

void CDatesCommands::moveToTop()
{
    // The top date becomes the day date on show.
    m_env.state->setWeekDate(m_env.state->dayDate());
    reloadAndRedraw();
}

void CDatesCommands::topDateToday()
{
    m_env.state->setWeekDate(today());
    reloadAndRedraw();
}

void CDatesCommands::setTopDate()
{
    // The dialog opens on the current top date, or on today when none is set; a cancelled dialog
    // or an invalid choice leaves the top date unchanged.
    QDate chosen = m_env.state->weekDate().isValid() ? m_env.state->weekDate() : today();
    if (!m_env.host->chooseDate(&chosen) || !chosen.isValid())
        return;
    m_env.state->setWeekDate(chosen);
    reloadAndRedraw();
}

void CDatesCommands::dayBar(int id)
{
    IDatesState &s = *m_env.state;
    // The day bar moves from the day date, or from today when no day date is set.
    const QDate from = s.dayDate().isValid() ? s.dayDate() : today();
    s.setDayDate(CDayBar::target(id, from, today()));
    reloadAndRedraw();
}

void CDatesCommands::itemCommand(int id)
{
    const CDatesSelection selection = m_env.state->selection();
    // Only appointment selections with an id of zero or more are acted on; task and contact date
    // selections are ignored.
    if (selection.kind != SelectedKind::Appointment || selection.id < 0)
        return;
    switch (id) {
    case ViewCommand::View: m_env.host->viewItem(selection.kind, selection.id); break;
    case ViewCommand::Edit: m_env.host->editAppointment(selection.id); break;
    case ViewCommand::Remove: m_env.host->removeAppointment(selection.id); break;
    case ViewCommand::Beam: m_env.host->beamAppointment(selection.id); break;
    default: break;
    }
}

CApptRecord CDatesCommands::newAppointment(QDate day)
{
    CApptRecord record;
    record.m_start = QDateTime(day, QTime(7, 0));
    record.m_duration = 60;
    return record;
}

void CDatesCommands::addAppointment()
{
    const IDatesState &s = *m_env.state;
    const QDate day = s.dayDate().isValid() ? s.dayDate() : today();
    if (m_env.options->quickApptEntry) {
        CApptRecord record = newAppointment(day);
        const IDatesHost::QuickEntry answer = m_env.host->quickAppointmentEntry(&record);
        // Cancel discards the record; any other answer saves it, and SaveAndEdit also opens the
        // editor, but only when the save returned a real id.
        if (answer == IDatesHost::QuickEntry::Cancel)
            return;
        const ObjectId id = m_env.host->saveNewAppointment(record);
        if (answer == IDatesHost::QuickEntry::SaveAndEdit && id != kNoObject)
            m_env.host->editNewAppointment(id);
        return;
    }
    // The Day and Week views start the new item on the day on show.
    const int view = s.scheduleView();
    // Week and BarWeek count along with any day view; every other view passes a null QDate to the
    // editor.
    const bool onDay = view == SchedView::Week || view == SchedView::BarWeek || SchedView::isDay(view);
    m_env.host->newAppointmentInEditor(onDay ? day : QDate());
}
