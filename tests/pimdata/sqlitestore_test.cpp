// The appointment loads against the SQLite store: both roads give the same items, the loader
// works on it from its own thread, and a change by another connection reaches the view.
#include "pimdata/apptstore.h"
#include "pimdata/loaddbsthread.h"
#include "pimdata/loadsteps.h"
#include "pimdata/pimdata.h"
#include "pimdata/pimnotifications.h"
#include "platform/clock.h"
#include "platform/scriptedui.h"
#include "platform/sqlite/sqlitestore.h"
#include "platform/store/pimprops.h"
#include "settings/area.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One appointment to insert; categories is a single comma-separated text, written as given into
// the Categories property.
struct Add
{
    const char *subject;
    QDateTime start;
    int minutes;
    const char *categories;
    bool allDay = false;
};

// Each call opens its own session from the factory, logs on, saves one item and logs off; a failed
// ASSERT here leaves only this helper, and the calling test goes on.
void addAppointment(IPimApplicationFactory &factory, const Add &a)
{
    auto app = factory.create();
    ASSERT_TRUE(app && app->logOn());
    auto item = app->createItem(ItemKind::Appointment);
    item->setProperty(PimProp::Subject, QString::fromUtf8(a.subject));
    item->setProperty(PimProp::Start, a.start);
    item->setProperty(PimProp::Duration, a.minutes);
    item->setProperty(PimProp::Categories, QString::fromUtf8(a.categories));
    item->setProperty(PimProp::AllDayEvent, a.allDay);
    ASSERT_TRUE(item->save());
    app->logOff();
}

// What both roads must agree on.
std::string summary(const QList<CApptRecord> &list, QDate from, QDate to)
{
    // Keeps records whose start day lies in [from, to) and writes one line for each: oid, subject,
    // ISO start, minutes, all-day flag and categories; the categories and the lines are both
    // sorted, so neither record order nor category order can make the two roads differ.
    QStringList out;
    for (const CApptRecord &r : list) {
        if (r.m_start.date() < from || r.m_start.date() >= to)
            continue;
        QStringList cats = r.m_categories;
        cats.sort(Qt::CaseInsensitive);
        out << QStringLiteral("%1|%2|%3|%4|%5|%6")
                   .arg(r.m_oid)
                   .arg(r.m_subject, r.m_start.toString(Qt::ISODate))
                   .arg(r.m_duration)
                   .arg(r.m_allDay)
                   .arg(cats.join(QLatin1Char(',')));
    }
    out.sort();
    return out.join(QLatin1Char('\n')).toStdString();
}

class SqliteStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QString error;
        store = CSqliteStore::open(dir.filePath(QStringLiteral("pim.db")), &error);
        ASSERT_TRUE(store) << error.toStdString();
        store->setNotificationInterval(10);
        const QDate d(2026, 3, 1);
        // Dates count from 1 March: the late show runs from 22:00 on 6 March into 7 March, and
        // Before, Edge low and Edge high sit at 22 Feb, 23 Feb and 7 Apr to probe the month
        // bounds; Work, Personal and Family are the three category names.
        addAppointment(*store, {"Standup", QDateTime(d.addDays(2), QTime(9, 0)), 15, "Work"});
        addAppointment(*store, {"Late show", QDateTime(d.addDays(5), QTime(22, 0)), 180, "Personal, Work"});
        addAppointment(*store, {"Holiday", QDateTime(d.addDays(9), QTime(0, 0)), 24 * 60, "Personal", true});
        addAppointment(*store, {"Before", QDateTime(QDate(2026, 2, 22), QTime(9, 0)), 60, ""});
        addAppointment(*store, {"Edge low", QDateTime(QDate(2026, 2, 23), QTime(0, 0)), 60, ""});
        addAppointment(*store, {"Edge high", QDateTime(QDate(2026, 4, 7), QTime(0, 0)), 60, ""});
        addAppointment(*store, {"Café Zoë", QDateTime(d.addDays(20), QTime(12, 30)), 45, "Family"});
    }

    QTemporaryDir dir;
    std::unique_ptr<CSqliteStore> store;
    CScriptedUi ui;
    CFixedClock clock{QDateTime(QDate(2026, 3, 12), QTime(8, 0))};
};

TEST_F(SqliteStoreTest, BothRoadsGiveTheSameItems)
{
    CPimStoreAccess access(*store, *store, ui);
    CCategoryTable categories;
    access.readCategoryDatabase(&categories);
    ASSERT_EQ(categories.count(), 3);
    CApptStore appts(access, categories, clock);

    // The first load runs with noteText 0 and the second with noteText 1 plus a month date; both
    // must give the same items inside the month bounds.
    appts.options().showRecurring = 0;
    appts.options().noteText = 0;
    appts.reloadAppointments(true);
    const QDate low = CApptStore::monthLowerBound(2026, 3);
    const QDate high = CApptStore::monthUpperBound(2026, 3);
    const std::string databaseRoad = summary(appts.current(), low, high);
    // With these options all seven appointments come back.
    EXPECT_EQ(appts.current().size(), 7);
    ASSERT_EQ(appts.lists().m_spans.size(), 1); // the late show; the one-day holiday ends at midnight
    EXPECT_EQ(appts.lists().m_spans[0].m_duration, 180);

    appts.options().noteText = 1;
    appts.options().monthDate = QDate(2026, 3, 12);
    appts.reloadAppointments(true);
    EXPECT_EQ(summary(appts.current(), low, high), databaseRoad);
    // Four line breaks mean five lines; Edge low on 23 Feb stays inside the lower bound.
    EXPECT_EQ(std::count(databaseRoad.begin(), databaseRoad.end(), '\n'), 4); // "Before" and "Edge high" fall outside
    // Neither load may show any message to the user.
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(QLatin1Char('\n')).toStdString();
}

TEST_F(SqliteStoreTest, LoaderThenChangeFromAnotherConnection)
{
    struct CNoHost : IApptCommandHost
    {
        void refresh(int) override {}
        void reloadTasks() override {}
        void reloadCategories() override {}
    } host;
    CPimData data(*store, *store, ui, clock, [] { return Area::Schedule; }, host);
    const CApptStore &appts = data.appointments();
    data.appointments().options().monthDate = QDate(2026, 3, 12);
    int scheduleRefreshes = 0;
    // Counts only the refresh signals whose scope is the schedule.
    QObject::connect(&data.notifications(), &CPimNotifications::refresh, [&](int scope) { scheduleRefreshes += scope == RefreshScope::Schedule; });

    std::unique_ptr<CLoadDBsThread> loader = data.makeLoader(Area::Schedule);
    // The loader works on its own thread; the wait is retried up to 50 times, and the data must be
    // ready before any check runs.
    loader->begin();
    bool ready = false;
    for (int i = 0; i < 50 && !ready; ++i)
        ready = loader->waitForDataReady(200);
    ASSERT_TRUE(ready);
    EXPECT_EQ(data.categories().count(), 3);
    // Five, matching the count inside the March bounds, against seven in the whole store.
    EXPECT_EQ(appts.current().size(), 5);

    // Another program adds an appointment: the notification reloads the month.
    QString error;
    // A second connection on the same file plays the other program.
    auto other = CSqliteStore::open(dir.filePath(QStringLiteral("pim.db")), &error);
    ASSERT_TRUE(other) << error.toStdString();
    addAppointment(*other, {"Added elsewhere", QDateTime(QDate(2026, 3, 14), QTime(10, 0)), 30, "Work"});
    QElapsedTimer t;
    t.start();
    // Events are pumped in 20 ms slices until the notification's reload brings the sixth item,
    // giving up after five seconds.
    while (appts.current().size() < 6 && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(appts.current().size(), 6);
    // The change brings exactly one schedule refresh, and Work already exists, so the category
    // count stays at three.
    EXPECT_EQ(scheduleRefreshes, 1);
    EXPECT_EQ(data.categories().count(), 3);
}

} // namespace
