// The appointment dialog (see apptdialog.h).
#include "platform/ui/apptdialog.h"

#include "platform/dateformat.h"
#include "platform/recurrencerule.h"
#include "platform/store/pimprops.h"

#include <QFormLayout>

// Builds one "Edit" page and a "Notes" page after the base's summary tab, so "Edit" sits at tab
// index 1, the page showEditPage selects. finish then loads every field from the item and sizes
// the dialog.
CApptDialog::CApptDialog(IPimItem &item, bool openOnEditPage, QWidget *parent)
    : CItemDialogBase(item, tr("Appointment"), parent)
{
    namespace P = PimProp;
    QFormLayout *f = addPage(tr("Edit"));
    addText(f, tr("Subject:"), P::Subject);
    addText(f, tr("Location:"), P::Location);
    // Neither date-only nor optional, so there is no check box. An unset or invalid start shows
    // today at 00:00, and saving that writes a real date-time.
    addDateTime(f, tr("Starts:"), P::Start, false, false);
    addDateTime(f, tr("Ends:"), P::End, false, false);
    addCheck(f, tr("All day"), P::AllDayEvent);
    addCheck(f, tr("Reminder"), P::ReminderSet);
    // The upper bound is 60 * 24 * 14 = 20160 minutes, fourteen days. A larger stored value is
    // shown clamped by the spin box and is written back clamped on save.
    addNumber(f, tr("Minutes before:"), P::ReminderMinutesBeforeStart, 0, 60 * 24 * 14);
    // The combo stores the values 0 to 3 behind the texts. A stored value not among them shows the
    // first text, "Free".
    addChoice(f, tr("Status:"), P::BusyStatus, {tr("Free"), tr("Tentative"), tr("Busy"), tr("Out of Office")},
              {0, 1, 2, 3});
    // Private is value 2 and there is no 1. summaryHtml tests the same 2 to print "Private".
    addChoice(f, tr("Sensitivity:"), P::Sensitivity, {tr("Normal"), tr("Private")}, {0, 2});
    addText(f, tr("Categories:"), P::Categories);
    // The recurrence binding finds the start editor by its object name P::Start. That is why the
    // "Starts:" field has to be added earlier on this page.
    addRecurrence(f, tr("Occurs:"), P::Start);
    QFormLayout *notes = addPage(tr("Notes"));
    addNote(notes, QString(), P::Body);
    finish(openOnEditPage);
}

// Built from the stored item, not from the edit widgets. finish calls it once, so edits made in
// the dialog do not change the summary.
QString CApptDialog::summaryHtml() const
{
    namespace P = PimProp;
    const QDateTime start = m_item.property(P::Start).toDateTime();
    const QDateTime end = m_item.property(P::End).toDateTime();
    const bool allDay = m_item.property(P::AllDayEvent).toBool();
    const QString day = start.toString(QStringLiteral("ddd ")) + CDateFormat::date(start.date());
    // Example: on the same day, 09:00 to 10:30 gives "Mon <date> 09:00 - 10:30". An end on a later
    // day gets its own weekday plus CDateFormat::dateTime(end) instead of just the time.
    QString when = allDay ? day + tr(" (all day)")
                          : day + start.toString(QStringLiteral(" HH:mm")) + QStringLiteral(" - ") +
                                (start.date() == end.date()
                                     ? end.toString(QStringLiteral("HH:mm"))
                                     : end.toString(QStringLiteral("ddd ")) + CDateFormat::dateTime(end));
    // Every stored text is HTML-escaped before it goes into the markup, so a "<" in a subject
    // shows as itself.
    QString html = QStringLiteral("<b>%1</b><br>%2").arg(m_item.property(P::Subject).toString().toHtmlEscaped(),
                                                         m_item.property(P::Location).toString().toHtmlEscaped());
    html += QStringLiteral("<br>") + when.toHtmlEscaped();
    if (m_item.property(P::IsRecurring).toBool())
        html += QStringLiteral("<br>") + tr("Occurs: %1").arg(CRecurrenceRuleText::words(m_item.property(P::Recurrence).toString(), start.date())
                                                        .toHtmlEscaped());
    const QString cats = m_item.property(P::Categories).toString();
    if (!cats.isEmpty())
        html += QStringLiteral("<br>") + tr("Categories: %1").arg(cats.toHtmlEscaped());
    if (m_item.property(P::Sensitivity).toInt() == 2)
        html += QStringLiteral("<br>") + tr("Private");
    const QString note = m_item.property(P::Body).toString();
    if (!note.isEmpty())
        html += QStringLiteral("<hr>") + note.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return html;
}
