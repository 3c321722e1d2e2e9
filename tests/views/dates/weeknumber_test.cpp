// Week numbers and date bar texts of the Dates and Day views.
#include "views/dates/datebartext.h"
#include "views/dates/weeknumber.h"

#include <gtest/gtest.h>

TEST(WeekNumber, FollowsIso8601)
{
    struct Case
    {
        QDate date;
        int week;
        int year;
    } cases[] = {
        {QDate(2004, 1, 9), 2, 2004},    // a Friday takes the number of its own Monday's week
        {QDate(2004, 1, 1), 1, 2004},    // Thursday 1 January
        {QDate(2003, 12, 28), 52, 2003}, // Sunday before it
        {QDate(2003, 12, 29), 1, 2004},  // Monday of week 1 of the next year
        {QDate(2010, 1, 1), 53, 2009},   // Friday 1 January in the last week of the year before
        {QDate(2004, 1, 5), 2, 2004},
        {QDate(2004, 12, 31), 53, 2004},
        {QDate(2008, 12, 29), 1, 2009},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CWeekNumber::number(c.date), c.week) << c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(CWeekNumber::weekYear(c.date), c.year) << c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(CWeekNumber::number(c.date), c.date.weekNumber());
    }
}

TEST(DateBarText, FourFormatsWithAndWithoutWeeks)
{
    const QDate monday(2004, 1, 5);
    struct Case
    {
        int format;
        const char *plain;
    } cases[] = {{0, "05/01/2004"}, {1, "1/5/2004"}, {2, "2004-01-05"}, {3, "05.01.2004"}};
    for (const Case &c : cases) {
        const CDateBarTexts plain = CDateBarText::texts(monday, true, c.format, false);
        EXPECT_EQ(plain.left, QString::fromLatin1(c.plain));
        EXPECT_EQ(plain.right, QStringLiteral("Monday"));
        const CDateBarTexts weeks = CDateBarText::texts(monday, true, c.format, true);
        EXPECT_EQ(weeks.left, QString::fromLatin1(c.plain) + QStringLiteral("(W2)"));
        EXPECT_EQ(weeks.right, QStringLiteral("Monday"));
    }
}

TEST(DateBarText, FullBarsUseTheLongDate)
{
    const QDate monday(2004, 1, 5);
    EXPECT_EQ(CDateBarText::texts(monday, false, 2, false).left, QStringLiteral("Monday January 5, 2004"));
    EXPECT_EQ(CDateBarText::texts(monday, false, 2, false).right, QString());
    EXPECT_EQ(CDateBarText::texts(monday, false, 2, true).right, QStringLiteral("W2"));
    // An unknown format reads as the default month-first form.
    EXPECT_EQ(CDateBarText::formatDate(monday, 9), QStringLiteral("1/5/2004"));
}
