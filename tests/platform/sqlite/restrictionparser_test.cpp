// Restriction texts: the forms of dates the store reads back, the half-open bounds and the
// texts it refuses.
#include "platform/sqlite/restrictionparser.h"
#include "platform/store/storerestriction.h"

#include <gtest/gtest.h>

// The short form is whatever StoreRestriction::formatDate writes, so the parser must read its own
// output back. ISO, month/day/year with a four- or two-digit year, and day.month.year must all
// give local midnight of 1 March 2026.
TEST(RestrictionParser, ReadsTheShortFormatItWritesAndCommonForms)
{
    const QDate day(2026, 3, 1);
    const QDateTime midnight(day, QTime(0, 0), Qt::LocalTime);
    for (const QString &text : {StoreRestriction::formatDate(day), QStringLiteral("2026-03-01"),
                                QStringLiteral("3/1/2026"), QStringLiteral("3/1/26"), QStringLiteral("1.3.2026")})
        EXPECT_EQ(CRestrictionParser::parseDateTime(text), midnight) << text.toStdString();
    EXPECT_EQ(CRestrictionParser::parseDateTime(QStringLiteral("2026-03-01T10:30")),
              QDateTime(day, QTime(10, 30), Qt::LocalTime));
    EXPECT_FALSE(CRestrictionParser::parseDateTime(QStringLiteral("someday")).isValid());
}

TEST(RestrictionParser, GivesAHalfOpenIntervalOrNothing)
{
    const auto r = CRestrictionParser::parse(StoreRestriction::startBetween(QDate(2026, 2, 23), QDate(2026, 4, 7)));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->property, QStringLiteral("Start"));
    EXPECT_EQ(r->from, QDateTime(QDate(2026, 2, 23), QTime(0, 0), Qt::LocalTime));
    EXPECT_EQ(r->to, QDateTime(QDate(2026, 4, 7), QTime(0, 0), Qt::LocalTime));

    // Strict bounds are turned into the half-open form by moving them one second later. ">
    // 2026-03-01" becomes from 00:00:01, and "<= 2026-03-02" becomes to 00:00:01 on the 2nd, so
    // the upper bound stays exclusive.
    const auto open = CRestrictionParser::parse(QStringLiteral("[Start] > \"2026-03-01\" and [Start] <= \"2026-03-02\""));
    ASSERT_TRUE(open);
    EXPECT_EQ(open->from, QDateTime(QDate(2026, 3, 1), QTime(0, 0, 1), Qt::LocalTime));
    EXPECT_EQ(open->to, QDateTime(QDate(2026, 3, 2), QTime(0, 0, 1), Qt::LocalTime));

    // Each of these must give no result: an empty text, an unquoted date, an equality operator,
    // bounds on two different properties, a date that cannot be read, and an OR, which does not
    // describe one interval.
    for (const char *bad : {"", "[Start] >= 2026-03-01", "[Start] == \"2026-03-01\"",
                            "[Start] >= \"2026-03-01\" AND [End] < \"2026-04-01\"", "[Start] >= \"not a date\"",
                            "[Start] >= \"2026-03-01\" OR [Start] < \"2026-04-01\""})
        EXPECT_FALSE(CRestrictionParser::parse(QString::fromUtf8(bad))) << bad;
}
