// The recurrence editor (see recurrenceeditor.h).
#include "platform/ui/recurrenceeditor.h"

#include "platform/dateformat.h"
#include "platform/ui/dialogfit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

using R = CRecurrenceRuleText;

namespace {
// Installs the layout on owner with no margins, so nested rows line up with the body's own
// margins.
QHBoxLayout *row(QWidget *owner)
{
    auto *h = new QHBoxLayout(owner);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(3);
    return h;
}
} // namespace

CRecurrenceEditor::CRecurrenceEditor(const QString &rule, QDate start, QWidget *parent)
    : QDialog(parent), m_original(rule.trimmed()), m_start(start.isValid() ? start : QDate::currentDate())
{
    setWindowTitle(QStringLiteral("Occurs"));
    setModal(true);
    auto *body = new QWidget;
    auto *v = new QVBoxLayout(body);
    v->setContentsMargins(2, 2, 2, 2);
    v->setSpacing(3);

    m_frequency = new QComboBox;
    m_frequency->setObjectName(QStringLiteral("frequency"));
    // The item order must match R::Frequency. fields() and showParts() cast the index straight to
    // that enum.
    m_frequency->addItems({QStringLiteral("Once"), QStringLiteral("Daily"), QStringLiteral("Weekly"),
                           QStringLiteral("Monthly"), QStringLiteral("Yearly")});
    v->addWidget(m_frequency);

    m_intervalRow = new QWidget;
    QHBoxLayout *ih = row(m_intervalRow);
    m_interval = new QSpinBox;
    m_interval->setObjectName(QStringLiteral("interval"));
    m_interval->setRange(1, R::kMaxInterval);
    m_unit = new QLabel;
    ih->addWidget(new QLabel(QStringLiteral("Every")));
    ih->addWidget(m_interval);
    ih->addWidget(m_unit, 1);
    v->addWidget(m_intervalRow);

    m_weekRow = new QWidget;
    QHBoxLayout *wh = row(m_weekRow);
    wh->setSpacing(1);
    // Buttons are stored Monday first at m_days[d - 1], with d following QDate::dayOfWeek (1 to
    // 7).
    for (int d = 1; d <= 7; ++d) {
        auto *day = new QToolButton;
        day->setObjectName(R::dayName(d, true));
        // The button shows only the first two letters of the short name; the tooltip carries the
        // full name.
        day->setText(R::dayName(d, true).left(2));
        day->setToolTip(R::dayName(d, false));
        day->setCheckable(true);
        day->setMinimumWidth(20);
        day->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_days.append(day);
        wh->addWidget(day);
    }
    v->addWidget(m_weekRow);

    m_monthRows = new QWidget;
    auto *mg = new QGridLayout(m_monthRows);
    mg->setContentsMargins(0, 0, 0, 0);
    mg->setSpacing(2);
    m_byDate = new QRadioButton(QStringLiteral("On day"));
    m_byDate->setObjectName(QStringLiteral("byDate"));
    m_monthDay = new QSpinBox;
    m_monthDay->setObjectName(QStringLiteral("monthDay"));
    // fields() maps 0 to -1 for "last day", and load() maps -1 back to 0.
    m_monthDay->setRange(0, 31);
    m_monthDay->setSpecialValueText(QStringLiteral("last")); // 0 in the box stands for the last day
    m_byWeekday = new QRadioButton(QStringLiteral("On the"));
    m_byWeekday->setObjectName(QStringLiteral("byWeekday"));
    m_weekOfMonth = new QComboBox;
    m_weekOfMonth->setObjectName(QStringLiteral("weekOfMonth"));
    // The week numbers, with -1 for last, are item data. load() finds them with findData and
    // fields() reads them back with currentData.
    for (int w : {1, 2, 3, 4, -1})
        m_weekOfMonth->addItem(R::ordinal(w), w);
    m_weekday = new QComboBox;
    m_weekday->setObjectName(QStringLiteral("weekday"));
    for (int d = 1; d <= 7; ++d)
        m_weekday->addItem(R::dayName(d, true), d);
    mg->addWidget(m_byDate, 0, 0);
    mg->addWidget(m_monthDay, 0, 1);
    mg->addWidget(m_byWeekday, 1, 0);
    auto *which = new QWidget;
    QHBoxLayout *wc = row(which);
    wc->addWidget(m_weekOfMonth);
    wc->addWidget(m_weekday);
    mg->addWidget(which, 1, 1);
    mg->setColumnStretch(1, 1);
    v->addWidget(m_monthRows);

    m_endRow = new QWidget;
    auto *eg = new QGridLayout(m_endRow);
    eg->setContentsMargins(0, 0, 0, 0);
    eg->setSpacing(2);
    m_ends = new QComboBox;
    m_ends->setObjectName(QStringLiteral("ends"));
    // The item order must match R::Ends, because the index is cast to that enum.
    m_ends->addItems({QStringLiteral("No end"), QStringLiteral("Ends after"), QStringLiteral("Ends on")});
    m_count = new QSpinBox;
    m_count->setObjectName(QStringLiteral("count"));
    m_count->setRange(1, R::kMaxCount);
    m_count->setSuffix(QStringLiteral(" times"));
    m_until = new QDateEdit;
    m_until->setObjectName(QStringLiteral("until"));
    m_until->setCalendarPopup(true);
    m_until->setDisplayFormat(CDateFormat::pattern(CDateFormat::userStyle()));
    eg->addWidget(m_ends, 0, 0);
    eg->addWidget(m_count, 0, 1);
    eg->addWidget(m_until, 1, 0, 1, 2);
    v->addWidget(m_endRow);

    m_words = new QLabel;
    m_words->setObjectName(QStringLiteral("words"));
    m_words->setWordWrap(true);
    v->addWidget(m_words);
    v->addStretch();

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(body);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(scroll, 1);
    layout->addWidget(buttons);

    // m_loaded keeps what the original rule stated, as opposed to what load() filled in from the
    // start date. fields() and rule() consult it later.
    m_loaded = R::fields(m_original, m_start);
    // Loading happens before the signals are connected below, so the first fill neither marks the
    // rule touched nor redraws for each widget.
    load(m_loaded);
    showParts();

    for (QComboBox *c : {m_frequency, m_weekOfMonth, m_weekday, m_ends})
        connect(c, &QComboBox::currentIndexChanged, this, &CRecurrenceEditor::changed);
    for (QSpinBox *s : {m_interval, m_monthDay, m_count})
        connect(s, &QSpinBox::valueChanged, this, &CRecurrenceEditor::changed);
    for (QRadioButton *r : {m_byDate, m_byWeekday})
        connect(r, &QRadioButton::toggled, this, &CRecurrenceEditor::changed);
    for (QToolButton *d : m_days)
        connect(d, &QToolButton::toggled, this, &CRecurrenceEditor::changed);
    connect(m_until, &QDateEdit::dateChanged, this, &CRecurrenceEditor::changed);
    // Fixed width of 240; the height is the content's height, capped at 320 so the scroll area
    // takes the rest.
    CDialogFit::fit(this, QSize(240, qMin(320, body->sizeHint().height() + buttons->sizeHint().height() + 12)));
}

void CRecurrenceEditor::setFields(const R::Fields &f)
{
    load(f);
    // Marking the rule touched makes rule() rebuild from the widgets even when the original rule
    // was inexact.
    m_touched = true;
    showParts();
}

void CRecurrenceEditor::load(const R::Fields &f)
{
    // setFields calls load after the signals are connected. This flag makes changed() ignore each
    // setter's signal until all widgets agree.
    m_loading = true;
    m_frequency->setCurrentIndex(int(f.frequency));
    m_interval->setValue(f.interval);
    // A rule without weekdays checks only the start's weekday. Example: a Wednesday start checks
    // button 3 alone.
    const QList<int> days = f.weekdays.isEmpty() ? QList<int>{m_start.dayOfWeek()} : f.weekdays;
    for (int d = 1; d <= 7; ++d)
        m_days[d - 1]->setChecked(days.contains(d));
    // Day 0 means the start's day of the month, and -1 (last) is shown as 0, which the box
    // displays as "last".
    const int monthDay = f.monthDay == 0 ? m_start.day() : f.monthDay;
    m_monthDay->setValue(monthDay == -1 ? 0 : monthDay);
    (f.monthlyBy == R::MonthlyBy::Weekday ? m_byWeekday : m_byDate)->setChecked(true);
    m_weekOfMonth->setCurrentIndex(m_weekOfMonth->findData(f.weekOfMonth));
    m_weekday->setCurrentIndex(m_weekday->findData(f.weekday));
    m_ends->setCurrentIndex(int(f.ends));
    m_count->setValue(f.count);
    // Without a valid end date the box offers one month after the start.
    m_until->setDate(f.until.isValid() ? f.until : m_start.addMonths(1));
    m_loading = false;
}

R::Fields CRecurrenceEditor::fields() const
{
    R::Fields f;
    f.frequency = R::Frequency(m_frequency->currentIndex());
    f.interval = m_interval->value();
    for (int d = 1; d <= 7; ++d)
        if (m_days[d - 1]->isChecked())
            f.weekdays.append(d);
    // The start's own weekday or day of the month alone is what the rule gives without saying it.
    if (m_loaded.weekdays.isEmpty() && f.weekdays == QList<int>{m_start.dayOfWeek()})
        f.weekdays.clear();
    f.monthlyBy = m_byWeekday->isChecked() ? R::MonthlyBy::Weekday : R::MonthlyBy::Date;
    f.monthDay = m_monthDay->value() == 0 ? -1 : m_monthDay->value();
    // Same as for weekdays: an unchanged start day is written back as 0 when the original left it
    // implied.
    if (m_loaded.monthDay == 0 && f.monthDay == m_start.day())
        f.monthDay = 0;
    f.weekOfMonth = m_weekOfMonth->currentData().toInt();
    f.weekday = m_weekday->currentData().toInt();
    f.ends = R::Ends(m_ends->currentIndex());
    f.count = m_count->value();
    f.until = m_until->date();
    return f;
}

QString CRecurrenceEditor::rule() const
{
    // While nothing was changed and the original did not load exactly, the trimmed original is
    // returned instead of a rule rebuilt from the widgets.
    if (!m_touched && !m_loaded.exact)
        return m_original;
    return R::rule(fields());
}

QString CRecurrenceEditor::words() const
{
    return m_words->text();
}

void CRecurrenceEditor::changed()
{
    // Signals raised while load() fills the widgets are not user edits.
    if (m_loading)
        return;
    m_touched = true;
    showParts();
}

void CRecurrenceEditor::showParts()
{
    // Indexed by frequency; Once has no unit because its interval row is hidden.
    static const char *const units[] = {"", "day(s)", "week(s)", "month(s)", "year(s)"};
    const R::Frequency f = R::Frequency(m_frequency->currentIndex());
    m_intervalRow->setVisible(f != R::Frequency::None);
    m_unit->setText(QLatin1String(units[int(f)]));
    m_weekRow->setVisible(f == R::Frequency::Weekly);
    m_monthRows->setVisible(f == R::Frequency::Monthly);
    m_monthDay->setEnabled(m_byDate->isChecked());
    m_weekOfMonth->setEnabled(m_byWeekday->isChecked());
    m_weekday->setEnabled(m_byWeekday->isChecked());
    m_endRow->setVisible(f != R::Frequency::None);
    // Only the control for the chosen end is shown; the other keeps its value for fields().
    m_count->setVisible(m_ends->currentIndex() == int(R::Ends::AfterCount));
    m_until->setVisible(m_ends->currentIndex() == int(R::Ends::OnDate));
    // Describes rule(), not fields(), so an untouched inexact original is worded as it stands.
    m_words->setText(R::words(rule(), m_start));
}

bool CRecurrenceEditor::edit(QWidget *parent, QDate start, QString *rule)
{
    // *rule must point to a string; it seeds the editor.
    CRecurrenceEditor editor(*rule, start, parent);
    if (editor.exec() != QDialog::Accepted)
        return false;
    *rule = editor.rule();
    return true;
}
