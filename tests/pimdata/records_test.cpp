// Appointment and date records: time texts, day spans, birthday order and texts.
#include "pimdata/apptrecord.h"
#include "pimdata/apptspanrecord.h"
#include "pimdata/dateitemarray.h"

#include <gtest/gtest.h>

namespace {
// Builds a bare record from a start, a length in minutes and the all-day flag, which the record
// holds as the int 1 or 0; every other field keeps its default.
CApptRecord appt(QDateTime start, int minutes, bool allDay = false)
{
    CApptRecord r;
    r.m_start = start;
    r.m_duration = minutes;
    r.m_allDay = allDay ? 1 : 0;
    return r;
}
} // namespace

// A record made with no arguments must carry exactly these values.
TEST(ApptRecord, NewRecordDefaults)
{
    const CApptRecord r;
    EXPECT_EQ(r.m_busyStatus, 2);
    EXPECT_EQ(r.m_categoryIcon, -1);
    EXPECT_EQ(r.m_oid, -1);
    EXPECT_EQ(r.m_categoryRecordId, -1);
    EXPECT_EQ(r.m_categoryColour, 0x00FFFFFFu);
    EXPECT_TRUE(r.m_categories.isEmpty());
    EXPECT_FALSE(r.m_start.isValid());
}

TEST(ApptRecord, TimeTexts)
{
    struct Case { int h, m; bool h24; const char *text; };
    // The 12-hour form prints hours 0 and 12 as 12 with an a or p suffix; both forms drop the
    // hour's leading zero, as 0:05 shows, while minutes always take two digits.
    const Case cases[] = {{0, 5, false, "12:05a"}, {12, 0, false, "12:00p"}, {13, 30, false, "1:30p"},
                          {23, 59, false, "11:59p"}, {11, 59, false, "11:59a"}, {0, 5, true, "0:05"},
                          {23, 9, true, "23:09"}};
    for (const Case &c : cases)
        EXPECT_EQ(CApptRecord::timeText(c.h, c.m, c.h24), QString::fromLatin1(c.text)) << c.h << ":" << c.m;

    // 22:00 plus 180 minutes ends at 1:00 the next day; the text gives just the two clock times,
    // with no mark for the change of day.
    const CApptRecord r = appt(QDateTime(QDate(2026, 3, 1), QTime(22, 0)), 180);
    EXPECT_EQ(r.startEndText(false), QStringLiteral("10:00p-1:00a"));
    EXPECT_EQ(r.startEndText(true), QStringLiteral("22:00-1:00"));
}

TEST(ApptRecord, SpanOfLateEveningAppointment)
{
    // Traced: 22:00 on 1 March plus 180 minutes ends at 1:00 on 2 March, so d1 is the first day,
    // d2 the last and d3 lies outside; beforeStart is false on the start day itself.
    const QDate d1(2026, 3, 1), d2(2026, 3, 2), d3(2026, 3, 3);
    const CApptRecord r = appt(QDateTime(d1, QTime(22, 0)), 180);
    EXPECT_TRUE(r.spansDays());
    EXPECT_EQ(r.spanPosition(d1), CApptRecord::kSpanFirstDay);
    EXPECT_EQ(r.spanPosition(d2), CApptRecord::kSpanLastDay);
    EXPECT_EQ(r.spanPosition(d3), CApptRecord::kNoSpan);
    EXPECT_TRUE(r.occursOn(d2));
    EXPECT_FALSE(r.occursOn(d3));
    EXPECT_TRUE(r.endsOn(d2));
    EXPECT_TRUE(r.beforeStart(QDate(2026, 2, 28)));
    EXPECT_FALSE(r.beforeStart(d1));

    // Three days: the middle one is inside the span.
    const CApptRecord longOne = appt(QDateTime(d1, QTime(10, 0)), 2 * 24 * 60);
    // 10:00 plus 2880 minutes ends at 10:00 on 3 March, leaving 2 March wholly inside the span.
    EXPECT_EQ(longOne.spanPosition(d2), CApptRecord::kSpanMiddleDay);
    EXPECT_EQ(longOne.spanPosition(d3), CApptRecord::kSpanLastDay);

    // An all-day record two days long is not treated as spanning: it has no span position and does
    // not count as occurring on d2.
    const CApptRecord allDay = appt(QDateTime(d1, QTime(0, 0)), 2 * 24 * 60, true);
    EXPECT_FALSE(allDay.spansDays());
    EXPECT_EQ(allDay.spanPosition(d1), CApptRecord::kNoSpan);
    EXPECT_FALSE(allDay.occursOn(d2));

}

// An end at midnight sharp stays on the day before; one minute more reaches into the next day.
// Both record kinds answer alike.
TEST(ApptRecord, LastDayOfEndsAroundMidnight)
{
    const QDate d1(2026, 3, 1), d2(2026, 3, 2), d3(2026, 3, 3);
    struct Case { QTime start; int minutes; QDate lastDay; };
    // lastDay is the day of the last minute covered: 23:00 plus 60 ends at 0:00 on d2 and so stays
    // on d1, while plus 61 ends at 0:01 and reaches d2.
    const Case cases[] = {
        {QTime(23, 0), 60, d1},            // ends 0:00 on d2
        {QTime(0, 0), 24 * 60, d1},        // a whole day
        {QTime(23, 0), 61, d2},            // ends 0:01 on d2
        {QTime(0, 0), 2 * 24 * 60, d2},    // two whole days
        {QTime(22, 0), 2 * 24 * 60 + 1, d3},
        {QTime(9, 0), 0, d1},              // no length
        {QTime(9, 0), 60, d1},
    };
    for (const Case &c : cases) {
        const CApptRecord r = appt(QDateTime(d1, c.start), c.minutes);
        // The span record, built from the same start and length, must answer each check alike.
        const CApptSpanRecord span(r.m_start, c.minutes);
        const bool spans = c.lastDay != d1;
        EXPECT_EQ(r.lastDay(), c.lastDay) << c.start.toString().toStdString() << " +" << c.minutes;
        EXPECT_EQ(span.lastDay(), c.lastDay) << c.start.toString().toStdString() << " +" << c.minutes;
        EXPECT_EQ(r.spansDays(), spans) << c.start.toString().toStdString() << " +" << c.minutes;
        EXPECT_EQ(span.spansDays(), spans) << c.start.toString().toStdString() << " +" << c.minutes;
        EXPECT_EQ(r.occursOn(d2), c.lastDay >= d2) << c.start.toString().toStdString() << " +" << c.minutes;
        EXPECT_EQ(span.occursOn(d2), c.lastDay >= d2) << c.start.toString().toStdString() << " +" << c.minutes;
        EXPECT_FALSE(span.occursOn(d1.addDays(-1)));
    }
}

TEST(ApptRecord, SearchAndCategoryMatch)
{
    CApptRecord r;
    r.m_subject = QStringLiteral("Budget Review");
    r.m_location = QStringLiteral("Room 4");
    r.m_note = QStringLiteral("Bring the Q3 numbers");
    r.m_categories = {QStringLiteral("Business"), QStringLiteral("Travel")};
    // Search ignores case and looks through subject, location and note; the category check ignores
    // case too but needs the whole name, so Trav misses Travel.
    EXPECT_TRUE(r.matchesSearch(QStringLiteral("review")));
    EXPECT_TRUE(r.matchesSearch(QStringLiteral("room")));
    EXPECT_TRUE(r.matchesSearch(QStringLiteral("q3")));
    EXPECT_FALSE(r.matchesSearch(QStringLiteral("lunch")));
    EXPECT_TRUE(r.hasCategory(QStringLiteral("travel")));
    EXPECT_FALSE(r.hasCategory(QStringLiteral("Trav")));
}

TEST(DateItems, SortedInsertKeepsArrivalOrderOnEqualDays)
{
    auto item = [](const char *name, int y, int m, int d) {
        return CDateItem(QString::fromLatin1(name), QDateTime(QDate(y, m, d), QTime(0, 0)), CDateItem::kBirthday, 1);
    };
    CDateItemArray a;
    // Items sort by month and day with the year ignored, so 31 Dec goes last and 29 Feb falls
    // between 28 Feb and 1 Mar; items on the same day keep their insertion order.
    a.insertSorted(item("first 3 Mar", 1970, 3, 3));
    a.insertSorted(item("second 3 Mar", 1990, 3, 3));
    a.insertSorted(item("2 Mar", 2000, 3, 2));
    a.insertSorted(item("1 Mar", 1981, 3, 1));
    a.insertSorted(item("29 Feb", 1980, 2, 29));
    a.insertSorted(item("28 Feb", 1985, 2, 28));
    a.insertSorted(item("31 Dec", 1985, 12, 31));
    QStringList names;
    for (const CDateItem &i : a.items())
        names << i.m_name;
    EXPECT_EQ(names, QStringList({"28 Feb", "29 Feb", "1 Mar", "2 Mar", "first 3 Mar", "second 3 Mar", "31 Dec"}));
    EXPECT_TRUE(a.at(4).sameDayOfYear(a.at(5)));
    a.removeAll();
    EXPECT_EQ(a.count(), 0);
}

TEST(DateItems, YearsText)
{
    const CDateItem ann(QStringLiteral("Ann"), QDateTime(QDate(2000, 5, 1), QTime(0, 0)), CDateItem::kBirthday, 7);
    // The count is the given year minus the birth year, so 1999 gives -1; only a count of exactly
    // 1 takes the singular yr.
    EXPECT_EQ(ann.yearsText(2000), QStringLiteral("Ann(0 yrs)"));
    EXPECT_EQ(ann.yearsText(2001), QStringLiteral("Ann(1 yr)"));
    EXPECT_EQ(ann.yearsText(2026), QStringLiteral("Ann(26 yrs)"));
    EXPECT_EQ(ann.yearsText(1999), QStringLiteral("Ann(-1 yrs)"));
}
