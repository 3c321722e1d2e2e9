// CQuickApptDialog: the quick entry dialog of a new appointment.
#include "views/dates/ui/quickapptdialog.h"

#include "platform/dateformat.h"
#include "platform/ui/dialogfit.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {
// One day in minutes: the unit of an all-day duration.
constexpr int kMinutesPerDay = 24 * 60;
} // namespace

CQuickApptDialog::CQuickApptDialog(const CApptRecord &record, QWidget *parent)
    : QDialog(parent), m_base(record)
{
    setWindowTitle(QStringLiteral("Quick Appointment Entry"));
    m_subject = new QLineEdit(record.m_subject, this);
    m_location = new QLineEdit(record.m_location, this);
    const QDateTime start = record.m_start;
    const QDateTime end = record.end();
    m_startDate = new QDateEdit(start.date(), this);
    m_startTime = new QTimeEdit(start.time(), this);
    m_endDate = new QDateEdit(end.date(), this);
    m_endTime = new QTimeEdit(end.time(), this);
    for (QDateEdit *edit : {m_startDate, m_endDate}) {
        edit->setCalendarPopup(true);
        // Dates use the user's chosen date style. Times use a fixed 24-hour pattern.
        edit->setDisplayFormat(CDateFormat::pattern(CDateFormat::userStyle()));
    }
    for (QTimeEdit *edit : {m_startTime, m_endTime})
        edit->setDisplayFormat(QStringLiteral("HH:mm"));
    m_allDay = new QCheckBox(QStringLiteral("All Day"), this);
    m_allDay->setChecked(record.m_allDay != 0);

    // Each row puts the date and time side by side, stretched 3 to 2 so the date gets more width.
    // Zero margins keep the row flush with the single-widget rows.
    auto row = [this](QWidget *date, QWidget *time) {
        auto *box = new QHBoxLayout;
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(date, 3);
        box->addWidget(time, 2);
        return box;
    };
    auto *form = new QFormLayout;
    // A field too wide to sit beside its label goes onto its own line below the label.
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setHorizontalSpacing(4);
    form->setVerticalSpacing(2);
    form->addRow(QStringLiteral("Subject:"), m_subject);
    form->addRow(QStringLiteral("Location:"), m_location);
    form->addRow(QStringLiteral("Start:"), row(m_startDate, m_startTime));
    form->addRow(QStringLiteral("End:"), row(m_endDate, m_endTime));
    form->addRow(QString(), m_allDay);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *full = new QPushButton(QStringLiteral("Full Appointment Entry"), this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CQuickApptDialog::pressOk);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(full, &QPushButton::clicked, this, &CQuickApptDialog::pressFullEntry);
    connect(m_allDay, &QCheckBox::toggled, this, &CQuickApptDialog::allDayChanged);
    // Moving the start keeps the appointment's length.
    connect(m_startDate, &QDateEdit::dateChanged, this, [this](QDate date) {
        // The start date before this change is kept in a dynamic property. For example, with the
        // start moved from the 3rd to the 5th and the end on the 7th, the end becomes the 9th. The
        // end time is left as it is.
        const QDate previous = m_startDate->property("previous").toDate();
        if (previous.isValid())
            m_endDate->setDate(m_endDate->date().addDays(previous.daysTo(date)));
        m_startDate->setProperty("previous", date);
    });
    // The property is seeded so that the first change already has a date to measure from. With an
    // invalid previous date, the end would not move.
    m_startDate->setProperty("previous", start.date());

    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("problem"));
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("color: #C00000;"));
    m_problem->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addLayout(form);
    layout->addWidget(m_problem);
    layout->addWidget(full);
    layout->addWidget(buttons);
    // The checkbox was set before toggled was connected, so the time edits are disabled here for
    // an all-day record that starts that way.
    allDayChanged(m_allDay->isChecked());
    CDialogFit::fit(this, QSize(240, sizeHint().height()));
}

QString CQuickApptDialog::problem() const
{
    // For an all-day entry only the dates count, so an end on the start day is allowed. Otherwise
    // the full date-times are compared, and an end equal to the start passes.
    const bool endFirst = m_allDay->isChecked()
                              ? m_endDate->date() < m_startDate->date()
                              : QDateTime(m_endDate->date(), m_endTime->time()) <
                                    QDateTime(m_startDate->date(), m_startTime->time());
    return endFirst ? QStringLiteral("The end is before the start. Change the end, or the start.") : QString();
}

bool CQuickApptDialog::refuseProblem()
{
    const QString text = problem();
    m_problem->setText(text);
    m_problem->setVisible(!text.isEmpty());
    return !text.isEmpty();
}

void CQuickApptDialog::pressOk()
{
    if (refuseProblem())
        return;
    // Without a subject nothing is stored, as in the appointment editor.
    const QString subject = m_subject->text().trimmed();
    // A subject that is blank after trimming, or equal to "No subject" in any case, gives Cancel
    // and Rejected. run() then returns Cancel and leaves the caller's record untouched.
    const bool noSubject = subject.isEmpty() || subject.compare(QStringLiteral("No subject"), Qt::CaseInsensitive) == 0;
    m_answer = noSubject ? IDatesHost::QuickEntry::Cancel : IDatesHost::QuickEntry::Save;
    done(noSubject ? Rejected : Accepted);
}

void CQuickApptDialog::pressFullEntry()
{
    if (refuseProblem())
        return;
    // Full entry has no subject check: the record is stored back and handed on as SaveAndEdit even
    // without a subject.
    m_answer = IDatesHost::QuickEntry::SaveAndEdit;
    accept();
}

void CQuickApptDialog::allDayChanged(bool on)
{
    m_startTime->setEnabled(!on);
    m_endTime->setEnabled(!on);
}

CApptRecord CQuickApptDialog::record() const
{
    CApptRecord r = m_base;
    r.m_subject = m_subject->text().trimmed();
    r.m_location = m_location->text().trimmed();
    r.m_allDay = m_allDay->isChecked() ? 1 : 0;
    if (r.m_allDay) {
        // Days count both ends: a start on the 3rd and an end on the 5th give 3 days, that is 4320
        // minutes. An earlier end still gives at least one day.
        const int days = int(std::max<qint64>(1, m_startDate->date().daysTo(m_endDate->date()) + 1));
        r.m_start = QDateTime(m_startDate->date(), QTime(0, 0));
        r.m_duration = days * kMinutesPerDay;
        return r;
    }
    r.m_start = QDateTime(m_startDate->date(), m_startTime->time());
    const QDateTime end(m_endDate->date(), m_endTime->time());
    r.m_duration = int(std::max<qint64>(0, r.m_start.secsTo(end) / 60)); // OK refuses an end before the start
    return r;
}

IDatesHost::QuickEntry CQuickApptDialog::run(QWidget *parent, CApptRecord *record)
{
    CQuickApptDialog dialog(*record, parent);
    // Cancel, closing the window, or OK without a subject all return Cancel and leave *record
    // unchanged.
    if (dialog.exec() != QDialog::Accepted)
        return IDatesHost::QuickEntry::Cancel;
    *record = dialog.record();
    // Only Save or SaveAndEdit reach this point.
    return dialog.answer();
}
