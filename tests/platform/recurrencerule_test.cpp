// Recurrence rules in words and as editor fields: a table of rules with their words, the rule
// the fields give back, and whether the fields hold all of it.
#include "platform/dateformat.h"
#include "platform/recurrencerule.h"

#include <gtest/gtest.h>

using R = CRecurrenceRuleText;

namespace {
// The start fills in what a rule leaves out. For example, FREQ=MONTHLY alone reads as on day 10.
const QDate kStart(2026, 3, 10); // a Tuesday, the second of its month

struct Case
{
    const char *rule;
    const char *words;
    const char *again; // the rule the fields give back; nullptr: the same rule
    // Whether the editor fields hold the whole rule. When they do not, the words show the raw rule
    // after Custom.
    bool exact;
};

// Round trips can normalise a rule. BYDAY=FR,MO,WE comes back in week order as MO,WE,FR. A
// date-only UNTIL gains the end-of-day time T235959. WKST and a BYMONTH equal to the start's month
// are dropped, and lower-case names are read. When the fields cannot hold a rule, they give back
// only what they kept: HOURLY gives an empty rule, and an unreadable COUNT gives the default
// COUNT=10.
const Case kCases[] = {
    {"", "Once", nullptr, true},
    {"FREQ=DAILY", "Every day", nullptr, true},
    {"FREQ=DAILY;INTERVAL=2;COUNT=10", "Every 2 days, 10 times", nullptr, true},
    {"FREQ=DAILY;COUNT=1", "Every day, once", nullptr, true},
    {"FREQ=WEEKLY", "Every week", nullptr, true},
    {"FREQ=WEEKLY;INTERVAL=2;BYDAY=FR,MO,WE", "Every 2 weeks on Mon, Wed, Fri", "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE,FR",
     true},
    {"FREQ=MONTHLY", "Every month on day 10", nullptr, true},
    {"FREQ=MONTHLY;BYMONTHDAY=-1", "Every month on the last day", nullptr, true},
    {"FREQ=MONTHLY;INTERVAL=3;BYDAY=2TU", "Every 3 months on the second Tuesday", nullptr, true},
    {"FREQ=MONTHLY;BYDAY=-1FR;UNTIL=20261231T235959", "Every month on the last Friday, until 2026-12-31", nullptr,
     true},
    {"FREQ=YEARLY;UNTIL=20300310", "Every year, until 2030-03-10", "FREQ=YEARLY;UNTIL=20300310T235959", true},
    {"freq=yearly;bymonth=3", "Every year", "FREQ=YEARLY", true},
    {"FREQ=WEEKLY;WKST=MO;BYDAY=TU", "Every week on Tue", "FREQ=WEEKLY;BYDAY=TU", true},
    // Parts the fields cannot hold: shown as they are.
    {"FREQ=HOURLY;INTERVAL=4", "Custom: FREQ=HOURLY;INTERVAL=4", "", false},
    {"FREQ=MONTHLY;BYDAY=MO,TU", "Custom: FREQ=MONTHLY;BYDAY=MO,TU", "FREQ=MONTHLY", false},
    {"FREQ=YEARLY;BYMONTH=7", "Custom: FREQ=YEARLY;BYMONTH=7", "FREQ=YEARLY", false},
    {"FREQ=DAILY;BYHOUR=9", "Custom: FREQ=DAILY;BYHOUR=9", "FREQ=DAILY", false},
    {"FREQ=DAILY;INTERVAL=0", "Custom: FREQ=DAILY;INTERVAL=0", "FREQ=DAILY", false},
    {"FREQ=WEEKLY;COUNT=x", "Custom: FREQ=WEEKLY;COUNT=x", "FREQ=WEEKLY;COUNT=10", false},
};
} // namespace

TEST(RecurrenceRuleText, WordsFieldsAndRuleAgain)
{
    // Dates in the words follow the shared user style. The year-month-day style gives the
    // 2026-12-31 form used in the table.
    CDateFormat::setUserStyle(CDateFormat::YearMonthDay);
    for (const Case &c : kCases) {
        const QString rule = QString::fromLatin1(c.rule);
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(R::words(rule, kStart), QString::fromLatin1(c.words));
        const R::Fields f = R::fields(rule, kStart);
        EXPECT_EQ(f.exact, c.exact);
        // A null again entry means the fields must rebuild the very rule they were read from.
        EXPECT_EQ(R::rule(f), QString::fromLatin1(c.again ? c.again : c.rule));
    }
    // Puts the shared style back to MonthDayYear, as the last test in this file also does.
    CDateFormat::setUserStyle(CDateFormat::MonthDayYear);
}

TEST(RecurrenceRuleText, FieldsOutOfRangeAreClampedIntoTheRule)
{
    R::Fields f;
    f.frequency = R::Frequency::Monthly;
    f.monthlyBy = R::MonthlyBy::Weekday;
    // Week 7 is clamped to 4, and weekday 3 is written as WE. The interval of 5000 is clamped to
    // 999, and a count of 0 is raised to 1.
    f.weekOfMonth = 7;
    f.weekday = 3;
    f.interval = 5000;
    f.ends = R::Ends::AfterCount;
    f.count = 0;
    EXPECT_EQ(R::rule(f), QStringLiteral("FREQ=MONTHLY;INTERVAL=999;BYDAY=4WE;COUNT=1"));
    f.ends = R::Ends::OnDate; // without a date it does not end
    EXPECT_EQ(R::rule(f), QStringLiteral("FREQ=MONTHLY;INTERVAL=999;BYDAY=4WE"));
}

TEST(RecurrenceRuleText, UntilFollowsTheUsersDateStyle)
{
    const QString rule = QStringLiteral("FREQ=DAILY;UNTIL=20260405T235959");
    // Style numbers are passed as plain ints. For 5 April 2026, 0 gives a zero-padded
    // day/month/year, 1 an unpadded month/day/year, 2 the dashed year-first form, and 3 a dotted
    // day.month.year.
    const std::pair<int, const char *> styles[] = {{0, "05/04/2026"}, {1, "4/5/2026"}, {2, "2026-04-05"}, {3, "05.04.2026"}};
    for (const auto &[style, date] : styles) {
        CDateFormat::setUserStyle(style);
        EXPECT_EQ(R::words(rule, kStart), QStringLiteral("Every day, until ") + QLatin1String(date));
    }
    CDateFormat::setUserStyle(CDateFormat::MonthDayYear);
}
