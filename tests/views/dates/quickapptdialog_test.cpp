// The quick appointment entry dialog: opened on the day date at 07:00, what it gives back, what
// it refuses, and its fit on the small screen (with the top date dialog).
#include "../../platform/screenfit.h"
#include "platform/dateformat.h"
#include "views/dates/datebartext.h"
#include "views/dates/datescommands.h"
#include "views/dates/ui/quickapptdialog.h"
#include "views/dates/ui/topdatedialog.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>
#include <gtest/gtest.h>

TEST(QuickApptDialog, StartsOnTheDayAtSevenAndReturnsTheEntry)
{
    CQuickApptDialog dialog(CDatesCommands::newAppointment(QDate(2004, 1, 9)));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Quick Appointment Entry"));
    EXPECT_EQ(dialog.startDateEdit()->date(), QDate(2004, 1, 9));
    EXPECT_EQ(dialog.startTimeEdit()->time(), QTime(7, 0));
    dialog.subjectEdit()->setText(QStringLiteral("  Planning  "));
    dialog.locationEdit()->setText(QStringLiteral("Room 2"));
    dialog.endTimeEdit()->setTime(QTime(9, 30));
    CApptRecord r = dialog.record();
    EXPECT_EQ(r.m_subject, QStringLiteral("Planning"));
    EXPECT_EQ(r.m_location, QStringLiteral("Room 2"));
    EXPECT_EQ(r.m_start, QDateTime(QDate(2004, 1, 9), QTime(7, 0)));
    EXPECT_EQ(r.m_duration, 150);

    // Moving the start day moves the end day with it; an end before the start gives no length.
    dialog.startDateEdit()->setDate(QDate(2004, 1, 10));
    EXPECT_EQ(dialog.endDateEdit()->date(), QDate(2004, 1, 10));
    dialog.endTimeEdit()->setTime(QTime(6, 0));
    EXPECT_EQ(dialog.record().m_duration, 0);

    dialog.allDayBox()->setChecked(true);
    r = dialog.record();
    EXPECT_EQ(r.m_allDay, 1);
    EXPECT_EQ(r.m_start, QDateTime(QDate(2004, 1, 10), QTime(0, 0)));
    EXPECT_EQ(r.m_duration, 24 * 60);

    dialog.pressFullEntry();
    EXPECT_EQ(dialog.answer(), IDatesHost::QuickEntry::SaveAndEdit);
}

// OK and "Full Appointment Entry" refuse an end before the start and keep the dialog open; OK
// without a subject stores nothing.
TEST(QuickApptDialog, RefusesAnEndBeforeTheStartAndSavesNothingWithoutASubject)
{
    struct Case
    {
        const char *subject;
        bool allDay;
        QDate endDate;
        QTime endTime;
        bool full;                           // "Full Appointment Entry" instead of OK
        IDatesHost::QuickEntry answer;       // Cancel with the dialog open when refused
        bool refused;
    };
    const QDate day(2004, 1, 9);
    const Case cases[] = {
        {"Lunch", false, day, QTime(6, 59), false, IDatesHost::QuickEntry::Cancel, true},
        {"Lunch", false, day, QTime(6, 59), true, IDatesHost::QuickEntry::Cancel, true},
        {"Lunch", true, day.addDays(-1), QTime(8, 0), false, IDatesHost::QuickEntry::Cancel, true},
        {"Lunch", false, day, QTime(7, 0), false, IDatesHost::QuickEntry::Save, false}, // no length is allowed
        {"", false, day, QTime(8, 0), false, IDatesHost::QuickEntry::Cancel, false},
        {"  no SUBJECT ", false, day, QTime(8, 0), false, IDatesHost::QuickEntry::Cancel, false},
        {"", false, day, QTime(8, 0), true, IDatesHost::QuickEntry::SaveAndEdit, false}, // the editor's rule then
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.subject) + (c.full ? " full" : " ok"));
        CQuickApptDialog dialog(CDatesCommands::newAppointment(day));
        dialog.show();
        dialog.subjectEdit()->setText(QString::fromLatin1(c.subject));
        dialog.allDayBox()->setChecked(c.allDay);
        dialog.endDateEdit()->setDate(c.endDate);
        dialog.endTimeEdit()->setTime(c.endTime);
        c.full ? dialog.pressFullEntry() : dialog.pressOk();
        EXPECT_EQ(dialog.answer(), c.answer);
        EXPECT_EQ(dialog.isVisible(), c.refused);
        auto *problem = dialog.findChild<QLabel *>(QStringLiteral("problem"));
        EXPECT_EQ(problem->isVisible(), c.refused);
        if (c.refused) {
            EXPECT_TRUE(problem->text().contains(QStringLiteral("end is before the start")));
        }
    }
}

TEST(QuickApptDialog, DatesDialogsFitTheScreenBothWays)
{
    ScreenFit::expectFits(QStringLiteral("quickappt"), [](QWidget *p) {
        return new CQuickApptDialog(CDatesCommands::newAppointment(QDate(2026, 12, 28)), p);
    });
    ScreenFit::expectFits(QStringLiteral("topdate"), [](QWidget *p) { return new CTopDateDialog(QDate(2026, 12, 28), p); });
}

TEST(QuickApptDialog, DatesFollowTheUsersStyle)
{
    CDateFormat::setUserStyle(CDateFormat::DottedDayMonthYear);
    CQuickApptDialog dialog(CDatesCommands::newAppointment(QDate(2004, 1, 9)));
    EXPECT_EQ(dialog.startDateEdit()->text(), QStringLiteral("09.01.2004"));
    EXPECT_EQ(dialog.startDateEdit()->text(), CDateBarText::formatDate(QDate(2004, 1, 9), CDateFormat::userStyle()));
    CDateFormat::setUserStyle(CDateFormat::MonthDayYear);
}
