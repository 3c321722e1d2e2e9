// IAreaData: what the view core asks of the data behind its areas when the view's state
// changes: the schedule dates, the sort orders and the options sheet. CViewData implements it; the view core works without one
// until the data are assembled.
#pragma once

#include <QStringList>

class IAreaData
{
public:
    virtual ~IAreaData() = default;

    // The schedule data must cover the dates now on show; reload when they do not.
    virtual void ensureScheduleData() = 0;
    // A new month began while the Dates view is on show.
    virtual void reloadDatesData() = 0;
    // TASKSORT changed from old to new: read the tasks again when the due-date order is
    // involved, and rebuild the task views.
    virtual void taskSortChanged(int oldSort, int newSort) = 0;
    // CTSSORT chosen through Sort By (also when unchanged): read the contacts again when the
    // open order no longer matches, and rebuild the contact views.
    virtual void contactSortChanged(int oldSort, int newSort) = 0;
    // HIDEEMPTYCAT changed: the category table is worked out again.
    virtual void categoriesChanged() = 0;
    // SHOWNOTE switched on: the note flags of the tasks and the schedule data are read again.
    virtual void noteFlagsReload() = 0;
    // HIDEPRIVATE or HIDEEMPTYCAT changed: the task trees are rebuilt.
    virtual void treesRebuild() = 0;
    // The options sheet ended with OK: the lists of every area are brought up to date.
    virtual void listsChanged() = 0;
    // Infrared In: every waiting exchange file is imported and the lists read again.
    virtual void infraredIn() = 0;
    // The schedule's options: appointments read again with force; contacts read again (the
    // birthdays and anniversaries are refilled).
    virtual void reloadAppointments() = 0;
    virtual void reloadContacts() = 0;
    // The Tasks options: the task rows read again (and the task view rebuilt), or only the task
    // view rebuilt for its new look.
    virtual void reloadTasks() = 0;
    virtual void taskViewRebuild() = 0;
    // The category filters' names in menu order (the current one is the view's CURFILTER).
    virtual QStringList filterNames() const = 0;
};
