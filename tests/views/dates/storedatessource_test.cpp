// The Dates and Day views over the store's lists: appointments reaching into a day are found
// by the spanning entry's identifier, loaded or not.
#include "datesfixture.h"
#include "fakestore.h"

#include "pimdata/apptstore.h"
#include "settings/viewsettings.h"
#include "sidefiles/categorytable.h"
#include "sidefiles/filtertable.h"
#include "views/dates/dayblock.h"
#include "views/dates/storedatessource.h"

#include <gtest/gtest.h>

namespace {

QDateTime at(int d, int h, int m = 0)
{
    return QDateTime(QDate(2026, 3, d), QTime(h, m));
}

FakeAppt fake(ObjectId oid, QDateTime start, int minutes, QString subject)
{
    FakeAppt a;
    a.oid = oid;
    a.subject = std::move(subject);
    a.start = start;
    a.duration = minutes;
    return a;
}

class StoreDatesSourceTest : public ::testing::Test
{
protected:
    StoreDatesSourceTest()
    {
        appointments.setDateFormatter([](QDate d) { return CDateText{d.toString(Qt::ISODate), 0}; });
        appointments.options().schedView = SchedView::Dates;
        appointments.options().datesDate = clock.now().date();
        fixture.options.taskSched = true;
    }
    // The identifiers of the lines laid out on that day, in order.
    QList<ObjectId> day(QDate date)
    {
        const CDatesContext ctx{fixture.measure, 240, fixture.options, fixture.fonts, source, clock.now(), false, {}};
        QList<ObjectId> ids;
        bool firstBar = true;
        CDayBlock::run(ctx, date, 0, &firstBar, false, [&](const CDayBlock::Line &line) {
            ids << line.id;
            return false;
        });
        return ids;
    }

    FakeStore fs;
    CScriptedUi ui;
    CPimStoreAccess access{fs, fs, ui};
    CCategoryTable categories;
    CFixedClock clock{at(12, 8)};
    CApptStore appointments{access, categories, clock};
    CDateItemArray dateItems;
    QList<CTaskItem> tasks;
    CStoreDatesSource source{appointments, categories, dateItems, tasks};
    CDatesFixture fixture;
};

} // namespace

// Both roads: the object-model road loads from today on, so what began yesterday is read from
// the store; the database road holds everything. Entries of the same start and length are told
// apart by identifier.
TEST_F(StoreDatesSourceTest, ReachingInEntriesAreReadByIdentifier)
{
    fs.appts = {fake(1, at(11, 22), 10 * 60, "Night shift"), fake(2, at(11, 23), 120, "Flight A"),
                fake(3, at(11, 23), 120, "Flight B"), fake(4, at(12, 9), 60, "Meeting")};
    for (const bool databaseRoad : {false, true}) {
        appointments.options().showRecurring = databaseRoad ? 0 : 1;
        appointments.options().noteText = databaseRoad ? 0 : 1;
        appointments.reloadAppointments(true);
        EXPECT_EQ(day(QDate(2026, 3, 12)), QList<ObjectId>({1, 2, 3, 4}))
            << (databaseRoad ? "database road" : "object-model road");
    }
}


// The current category filter hides the appointments it does not name, private ones are hidden
// before it is asked, and a number past the list shows everything.
TEST_F(StoreDatesSourceTest, CategoryFilterNarrowsTheDay)
{
    FakeAppt work = fake(1, at(12, 9), 60, "Stand-up");
    work.categories = QStringLiteral("Work, Home");
    FakeAppt bare = fake(2, at(12, 10), 60, "Dentist");
    fs.appts = {work, bare};
    appointments.reloadAppointments(true);

    CFilterCategoryItem home;
    home.m_name = QStringLiteral("Home");
    home.m_categories = {CCategoryItem(QStringLiteral("home"))};
    CFilterTable filters;
    filters.replace({home});
    CViewSettings settings;
    source.setFilters(&filters, &settings);

    const struct { int current; QList<ObjectId> shown; } cases[] = {{-1, {1, 2}}, {0, {1}}, {3, {1, 2}}};
    for (const auto &c : cases) {
        settings.curFilter = c.current;
        EXPECT_EQ(day(QDate(2026, 3, 12)), c.shown) << c.current;
    }
}
