// CDayContent: the lines of one day, gathered once for painting and hit-testing alike.
#include "views/month/daycontent.h"

#include "settings/viewsettings.h"
#include "views/dates/dayblock.h"
#include "views/dates/datessource.h"

CDayContent CDayContent::collect(const CViewSettings &options, const IDatesSource &source, QDate date, QDate today)
{
    CDayContent day;
    // Date items are matched on month and day alone, so an item shows on that day in every year.
    if (options.dateItems) {
        for (const CDateItem &item : source.dateItems().items()) {
            const QDate d = item.m_date.date();
            if (d.month() == date.month() && d.day() == date.day())
                day.dateItems.append(item);
        }
    }
    day.collectReachingIn(options, source, date);
    const QList<CApptRecord> &list = source.appointments();
    // The list is taken as ordered by start: the scan begins at the first record on or after the
    // date and stops at the first record that does not start on it.
    for (qsizetype i = CDayBlock::firstOnOrAfter(list, date); i < list.size(); ++i) {
        const CApptRecord &record = list.at(i);
        if (!record.startsOn(date))
            break;
        if (accepts(options, source, record))
            day.appointments.append(record);
    }
    day.collectTasks(options, source, date, today);
    return day;
}

bool CDayContent::accepts(const CViewSettings &options, const IDatesSource &source, const CApptRecord &record)
{
    // Private records are dropped only when HIDEPRIVATE is on; the source's own filter applies in
    // every case.
    return !(options.hidePrivate && record.m_private) && source.acceptsAppointment(record);
}

// The spanning list is in store order, so the whole list is scanned; a failed read ends it.
void CDayContent::collectReachingIn(const CViewSettings &options, const IDatesSource &source, QDate date)
{
    const QList<CApptSpanRecord> &spans = source.spans();
    for (qsizetype i = 0; i < spans.size(); ++i) {
        const CApptSpanRecord &span = spans.at(i);
        // Spans that start on or after the date are skipped here; only those that started earlier
        // and still occur on the date count as reaching in.
        if (span.m_start.date() >= date || !span.occursOn(date))
            continue;
        CApptRecord record;
        const IDatesSource::SpanRead read = source.readSpanning(int(i), &record);
        if (read == IDatesSource::SpanRead::Failed)
            break;
        // A read that neither fails nor succeeds is skipped without ending the scan.
        if (read == IDatesSource::SpanRead::Read && accepts(options, source, record))
            reachingIn.append(record);
    }
}

void CDayContent::collectTasks(const CViewSettings &options, const IDatesSource &source, QDate date, QDate today)
{
    // With TASKSCHED on, the day holds no tasks.
    if (options.taskSched)
        return;
    const bool undatedToo = !options.datedTasksOnly && date == today;
    for (const CTaskItem &task : source.tasks()) {
        const bool dated = task.hasDue() && task.dueDay() == date;
        // Tasks due on the day pass the private and source filters; undated tasks are shown only
        // on today with dated-only off, and without those filters.
        const bool shown = dated ? (!(options.hidePrivate && task.isPrivateTask()) && source.acceptsTask(task))
                                 : (undatedToo && !task.hasDue());
        if (shown)
            tasks.append(task);
    }
}

bool CDayContent::hasBirthday() const
{
    return std::any_of(dateItems.begin(), dateItems.end(), [](const CDateItem &i) { return i.m_kind == CDateItem::kBirthday; });
}

bool CDayContent::hasAnniversary() const
{
    return std::any_of(dateItems.begin(), dateItems.end(), [](const CDateItem &i) { return i.m_kind == CDateItem::kAnniversary; });
}

bool CDayContent::hasOpenTask() const
{
    // Only tasks with a due day count, so undated tasks shown today never set the marker.
    return std::any_of(tasks.begin(), tasks.end(), [](const CTaskItem &t) { return t.hasDue() && !t.isCompleted(); });
}
