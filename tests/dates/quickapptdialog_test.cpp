// The quick appointment entry dialog: opened on the day date at 07:00, and what it gives back.
#include "views/dates/datescommands.h"
#include "views/dates/ui/quickapptdialog.h"

#include <QCheckBox>
#include <QDateEdit>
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
