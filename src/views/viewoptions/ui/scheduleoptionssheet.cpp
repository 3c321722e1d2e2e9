// CScheduleOptionsSheet: the schedule's options pages.
#include "views/viewoptions/ui/scheduleoptionssheet.h"

#include "pimdata/apptrecord.h"
#include "platform/ui.h"
#include "platform/ui/dialogfit.h"
#include "views/ui/colourpicker.h"
#include "views/viewoptions/scheduleoptionsmodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
using I = SettingId;
// This index must agree with the constructor's build order, in which "Week/Month" is the second
// page.
constexpr int kWeekMonth = CScheduleOptionsModel::WeekMonth;
constexpr int kPageMargin = 4;

// The cast holds only for pages made by addPage, each of which gets a QVBoxLayout.
QVBoxLayout *pageLayout(QWidget *page)
{
    return static_cast<QVBoxLayout *>(page->layout());
}
} // namespace

// Builds the three pages in tab order, then opens on firstPage. m_page records the page on show
// for onPageChanged. The signal is connected after the first setCurrentIndex, so opening on a page
// runs no bar-hour check. The captions are wrapped after fitting because the wrap uses the final
// width().
CScheduleOptionsSheet::CScheduleOptionsSheet(const CScheduleOptionsValues &values, bool hours24,
                                             int firstPage, IUi &ui, QWidget *parent)
    : QDialog(parent), m_values(values), m_ui(ui)
{
    setWindowTitle(QStringLiteral("Options"));
    m_tabs = new QTabWidget(this);
    // With scroll buttons and no elision, every tab title shows in full on a narrow dialog.
    m_tabs->setUsesScrollButtons(true);
    m_tabs->setElideMode(Qt::ElideNone);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    buildDayDates();
    buildWeekMonth(hours24);
    buildWeekAll();
    m_page = firstPage;
    m_tabs->setCurrentIndex(firstPage);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CScheduleOptionsSheet::onPageChanged);
    CDialogFit::fit(this, QSize(240, 320));
    wrapLongCaptions();
}

// A check box does not wrap its caption: one wider than the page is broken at its last space
// that fits, so the whole caption shows on the small screen.
void CScheduleOptionsSheet::wrapLongCaptions()
{
    // The room is the dialog width less both page margins, one scroll bar in case the page
    // scrolls, and 8 spare pixels. For example, 240 - 8 - 16 - 8 = 208 with a 16-pixel scroll bar.
    const int room = width() - 2 * kPageMargin - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 8;
    for (const Check &c : std::as_const(m_checks)) {
        const QString text = c.box->text();
        const QFontMetrics metrics = c.box->fontMetrics();
        // This is the part of the box's width that is not text, that is, the indicator and its
        // spacing.
        const int indicator = c.box->sizeHint().width() - metrics.horizontalAdvance(text);
        if (indicator + metrics.horizontalAdvance(text) <= room)
            continue;
        // Tries each space from the last back toward the first, and breaks at the first one whose
        // left part fits. If no left part fits, the caption stays as it is. Only one break is
        // made, so the second line can still be wide. A trailing space, as in "Tasks on Schedule
        // Views ", is tried first and leaves an empty second line.
        for (qsizetype space = text.lastIndexOf(QLatin1Char(' ')); space > 0;
             space = text.lastIndexOf(QLatin1Char(' '), space - 1)) {
            if (indicator + metrics.horizontalAdvance(text.left(space)) <= room) {
                c.box->setText(text.left(space) + QLatin1Char('\n') + text.mid(space + 1));
                break;
            }
        }
    }
}

// Returns the inner page rather than the scroll area, so callers add rows to the page's own
// layout.
QWidget *CScheduleOptionsSheet::addPage(const QString &title)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    layout->setSpacing(2);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(page);
    m_tabs->addTab(scroll, title);
    return page;
}

// Any non-zero stored value counts as on. An inverted box shows checked when the stored value is
// 0. Each box is recorded in m_checks so values() and checkBox() can find it by id.
void CScheduleOptionsSheet::addCheck(QWidget *page, SettingId id, const QString &caption, bool inverted)
{
    auto *box = new QCheckBox(caption);
    box->setChecked((m_values.value(id) != 0) != inverted);
    pageLayout(page)->addWidget(box);
    m_checks.append({id, box, inverted});
}

void CScheduleOptionsSheet::addList(QWidget *page, SettingId id, const QString &caption,
                                    const QStringList &texts, const QList<int> &values)
{
    auto *combo = new QComboBox;
    combo->addItems(texts);
    // Selects the entry whose value equals the stored one. A value not in the list gives indexOf
    // -1, which clamps to the first entry; for example, a View Ahead of 10 opens as 5.
    combo->setCurrentIndex(std::max(0, int(values.indexOf(m_values.value(id)))));
    auto *label = new QLabel(caption);
    label->setBuddy(combo);
    pageLayout(page)->addWidget(label);
    pageLayout(page)->addWidget(combo);
    m_lists.append({id, combo, values});
}

void CScheduleOptionsSheet::buildDayDates()
{
    QWidget *page = addPage(QStringLiteral("Day/Dates"));
    addCheck(page, I::ApptStartEnd, QStringLiteral("Show Start and End Time"));
    addCheck(page, I::ApptOneLine, QStringLiteral("One Line Appointments"));
    addCheck(page, I::StatusColors, QStringLiteral("Show Status Colors"));
    addCheck(page, I::GrayOutPrevious, QStringLiteral("Gray Out Past Appointments"));
    addCheck(page, I::NoteText, QStringLiteral("Show Note Text"));
    addCheck(page, I::ShowRecurring, QStringLiteral("Show All Instances of Recurring Appts."));
    addCheck(page, I::DateItems, QStringLiteral("Show Birthdays/Anniversaries"));
    addCheck(page, I::SkipEmpty, QStringLiteral("Skip Dates with No Items"));
    addCheck(page, I::DayBar, QStringLiteral("Use Day Toolbar"));
    addCheck(page, I::QuickApptEntry, QStringLiteral("Use Quick Appointment Entry"));
    // These day counts serve as both the stored values and, as numbers, the texts shown.
    const QList<int> ahead{5, 7, 14, 21, 30, 60, 90};
    QStringList aheadTexts;
    for (int days : ahead)
        aheadTexts << QString::number(days);
    addList(page, I::ViewAhead, QStringLiteral("View Ahead:"), aheadTexts, ahead);
    addList(page, I::DateFrmt, QStringLiteral("Date Format:"),
            {QStringLiteral("DD/MM/YYYY"), QStringLiteral("MM/DD/YYYY"), QStringLiteral("YY-MM-DD"),
             QStringLiteral("DD.MM.YYYY")},
            {0, 1, 2, 3});
    pageLayout(page)->addStretch();
}

void CScheduleOptionsSheet::buildWeekMonth(bool hours24)
{
    QWidget *page = addPage(QStringLiteral("Week/Month"));
    addCheck(page, I::CalBars, QStringLiteral("Draw Calendar Bars"));
    addCheck(page, I::VgaCalText, QStringLiteral("Text on Calendar"));
    addCheck(page, I::BoldMonth, QStringLiteral("Bold Font on Month"));
    addCheck(page, I::CalMDayArrow, QStringLiteral("Multi-Day Arrows on Calendar"));
    addCheck(page, I::MonthTitle, QStringLiteral("Bar Week / Month Title Bar"));
    addCheck(page, I::MondayStart, QStringLiteral("Start Week on Monday"));
    QStringList hours;
    QList<int> indexes;
    // The index of each hour in the list equals the hour, and barHoursAccepted uses the indexes as
    // hours.
    for (int hour = 0; hour < 24; ++hour) {
        hours << CApptRecord::timeText(hour, 0, hours24);
        indexes << hour;
    }
    addList(page, I::BarStartTime, QStringLiteral("Bar Start Time:"), hours, indexes);
    addList(page, I::BarEndTime, QStringLiteral("Bar End Time:"), hours, indexes);
    m_weekend = new CColourPicker(QStringLiteral("Weekend"));
    // The weekend colour is stored as an int in the 0x00BBGGRR form and converted both ways.
    m_weekend->setColour(KColor(m_values.value(I::WeekendColor)));
    pageLayout(page)->addWidget(m_weekend);
    pageLayout(page)->addStretch();
}

void CScheduleOptionsSheet::buildWeekAll()
{
    QWidget *page = addPage(QStringLiteral("Week/All"));
    addCheck(page, I::FiveDayWeek, QStringLiteral("Five Day Week View"));
    addCheck(page, I::HorzWeek, QStringLiteral("Horz. Week Layout"));
    addCheck(page, I::HorzBarWeek, QStringLiteral("Horizontal Bar View"));
    addCheck(page, I::BackWeekColor, QStringLiteral("Background color on Week View"));
    addCheck(page, I::DayBarWeek, QStringLiteral("Day Bar On Week Title"));
    addCheck(page, I::JumpWeek, QStringLiteral("Arrows Jump by Week"));
    addCheck(page, I::IsoWeek, QStringLiteral("ISO Week Numbers"));
    // Stored as TASKSCHED, which is 1 when the tasks stay off the schedule views.
    addCheck(page, I::TaskSched, QStringLiteral("Tasks on Schedule Views "), true);
    addCheck(page, I::DTaskSched, QStringLiteral("Dated Tasks Only"));
    pageLayout(page)->addStretch();
}

// A linear search over the boxes; it returns nullptr when no page shows this id.
QCheckBox *CScheduleOptionsSheet::checkBox(SettingId id) const
{
    for (const Check &c : m_checks)
        if (c.id == id)
            return c.box;
    return nullptr;
}

QComboBox *CScheduleOptionsSheet::list(SettingId id) const
{
    for (const List &l : m_lists)
        if (l.id == id)
            return l.combo;
    return nullptr;
}

// Starts from the values passed in, so settings without a widget keep them. Checks are written as
// 0 or 1, after undoing any inversion, and lists are written as the value at the chosen index.
CScheduleOptionsValues CScheduleOptionsSheet::values() const
{
    CScheduleOptionsValues v = m_values;
    for (const Check &c : m_checks)
        v.set(c.id, c.box->isChecked() != c.inverted ? 1 : 0);
    for (const List &l : m_lists)
        if (l.combo->currentIndex() >= 0)
            v.set(l.id, l.values.value(l.combo->currentIndex()));
    v.set(I::WeekendColor, int(m_weekend->colour()));
    return v;
}

// Both lists always exist, since buildWeekMonth adds them. The hours are written back to the lists
// after the check, so any change checkBarHours makes to them shows. Equal hours put the focus on
// the start list.
bool CScheduleOptionsSheet::barHoursAccepted()
{
    QComboBox *start = list(I::BarStartTime);
    QComboBox *end = list(I::BarEndTime);
    int startHour = start->currentIndex();
    int endHour = end->currentIndex();
    if (CScheduleOptionsModel::checkBarHours(startHour, endHour) == CScheduleOptionsModel::BarHours::Equal) {
        m_ui.message(QStringLiteral("Bar Start Time can not equal Bar End Time!"));
        start->setFocus();
        return false;
    }
    start->setCurrentIndex(startHour);
    end->setCurrentIndex(endHour);
    return true;
}

// Leaving "Week/Month" with equal bar hours switches back to it. m_checking makes the sheet ignore
// the currentChanged that this switch raises itself, so m_page stays on "Week/Month".
void CScheduleOptionsSheet::onPageChanged(int index)
{
    if (m_checking)
        return;
    if (m_page == kWeekMonth && index != kWeekMonth && !barHoursAccepted()) {
        m_checking = true;
        m_tabs->setCurrentIndex(kWeekMonth);
        m_checking = false;
        return;
    }
    m_page = index;
}

// OK checks the bar hours from any page, because a sheet opened on another page may never have
// left "Week/Month". A refusal shows that page and keeps the dialog open.
void CScheduleOptionsSheet::accept()
{
    if (!barHoursAccepted()) {
        m_tabs->setCurrentIndex(kWeekMonth);
        return;
    }
    QDialog::accept();
}
