// The task dialog (see taskdialog.h).
#include "platform/ui/taskdialog.h"

#include "platform/dateformat.h"
#include "platform/store/pimprops.h"

#include <QFormLayout>

// finish comes after every page and field has been added.
CTaskDialog::CTaskDialog(IPimItem &item, bool openOnEditPage, QWidget *parent)
    : CItemDialogBase(item, tr("Task"), parent)
{
    namespace P = PimProp;
    QFormLayout *f = addPage(tr("Edit"));
    addText(f, tr("Subject:"), P::Subject);
    addDateTime(f, tr("Starts:"), P::StartDate, true, true);
    addDateTime(f, tr("Due:"), P::DueDate, true, true, true);
    // Each label is paired with the stored value at the same position.
    addChoice(f, tr("Importance:"), P::Importance, {tr("Low"), tr("Normal"), tr("High")}, {0, 1, 2});
    addCheck(f, tr("Complete"), P::Complete);
    addDateTime(f, tr("Completed:"), P::DateCompleted, true, true);
    addCheck(f, tr("Reminder"), P::ReminderSet);
    addDateTime(f, tr("Remind at:"), P::ReminderTime, false, true);
    // Private is stored as 2, not 1, so the value list rather than the list position decides what
    // is saved.
    addChoice(f, tr("Sensitivity:"), P::Sensitivity, {tr("Normal"), tr("Private")}, {0, 2});
    addText(f, tr("Categories:"), P::Categories);
    // The recurrence is tied to the start date, which the editor uses as the rule's first day.
    addRecurrence(f, tr("Occurs:"), P::StartDate);
    QFormLayout *notes = addPage(tr("Notes"));
    addNote(notes, QString(), P::Body);
    finish(openOnEditPage);
}

QString CTaskDialog::summaryHtml() const
{
    namespace P = PimProp;
    // Indexed by the stored importance. value() gives an empty string outside 0 to 2, e.g.
    // "Importance: " for 3.
    static const QStringList importance{tr("Low"), tr("Normal"), tr("High")};
    // Escaping keeps a "<" or "&" in the subject from being read as markup.
    QString html = QStringLiteral("<b>%1</b>").arg(m_item.property(P::Subject).toString().toHtmlEscaped());
    const QDateTime due = m_item.property(P::DueDate).toDateTime();
    // Both an invalid date and the NoDate sentinel count as no due date. A set date shows as the
    // day abbreviation followed by the user's date style.
    html += QStringLiteral("<br>") + (due.isValid() && due.date() != PimProp::NoDate
                                          ? tr("Due: %1").arg(due.toString(QStringLiteral("ddd ")) + CDateFormat::date(due.date()))
                                          : tr("No due date"));
    html += QStringLiteral("<br>") + tr("Importance: %1").arg(importance.value(m_item.property(P::Importance).toInt()));
    if (m_item.property(P::Complete).toBool())
        html += QStringLiteral("<br>") + tr("Complete");
    const QString cats = m_item.property(P::Categories).toString();
    if (!cats.isEmpty())
        html += QStringLiteral("<br>") + tr("Categories: %1").arg(cats.toHtmlEscaped());
    const QString note = m_item.property(P::Body).toString();
    if (!note.isEmpty())
        html += QStringLiteral("<hr>") + note.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return html;
}
