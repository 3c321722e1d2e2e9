// Store benchmarks on generated data (10,000 and 100,000 events, 10 % recurring): import of
// a calendar file, a full record scan of the appointments, a month restriction with
// recurrence instances through the object model, and an identifier seek. The stores are
// built once under $TMPDIR/korvpim-bench and reused. Times are in the local zone.
#include "platform/sqlite/sqlitestore.h"
#include "platform/sqlite/storeconnection.h"
#include "platform/sqlite/storeexchange.h"
#include "platform/store/pimprops.h"
#include "platform/store/storerestriction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <random>

namespace {
// Generated files, stores and import copies all go under this folder; main creates it before any
// benchmark runs.
QString benchFolder() { return QDir::tempPath() + QStringLiteral("/korvpim-bench"); }

// events.ics of the generator for `events` events (made once).
QString generated(int events)
{
    // Each event count has its own output folder, so 10000 gives gen-10000/events.ics.
    const QString out = benchFolder() + QStringLiteral("/gen-%1").arg(events);
    const QString file = out + QStringLiteral("/events.ics");
    // An existing file is reused and the generator is not run again.
    if (QFile::exists(file))
        return file;
    const QString generator = QStringLiteral(KORV_DATA_GENERATOR); // CMake cache variable
    // QProcess::execute blocks until the generator exits. Besides the event count, it is passed
    // 100 for both -m and -k.
    QProcess::execute(QStringLiteral("python3"), {generator, QString::number(events), QStringLiteral("-m"),
                                                  QStringLiteral("100"), QStringLiteral("-k"), QStringLiteral("100"),
                                                  QStringLiteral("--out"), out});
    return file;
}

// A store holding the generated events (imported once).
CSqliteStore &storeWith(int events)
{
    // One store per event count, kept open for the whole process; operator[] creates the empty
    // slot on the first lookup.
    static std::map<int, std::unique_ptr<CSqliteStore>> stores;
    auto &slot = stores[events];
    if (slot)
        return *slot;
    const QString path = benchFolder() + QStringLiteral("/store-%1.db").arg(events);
    // Checked before the open, so only a file that did not exist is filled by the import.
    const bool fresh = !QFile::exists(path);
    QString error;
    slot = CSqliteStore::open(path, &error);
    // An open failure stops the program with the store's message.
    if (!slot)
        qFatal("%s", qPrintable(error));
    if (fresh) {
        // The generated file is made here on demand if needed, then imported over the new store's
        // connection; an import that is not Done also stops the program.
        const CStoreExchange::Result r = CStoreExchange(slot->connection()).importFile(generated(events));
        if (r.status != CStoreExchange::Status::Done)
            qFatal("%s", qPrintable(r.message));
    }
    return *slot;
}

// Tags read for each record by the full scan and the seek, including the note.
const QList<PropTag> kApptTags{ApptTag::Subject, ApptTag::Location, ApptTag::Start, ApptTag::Duration,
                               ApptTag::ReminderSet, ApptTag::ReminderMinutes, ApptTag::BusyStatus,
                               ApptTag::Sensitivity, ApptTag::Categories, ApptTag::Recurrence,
                               ApptTag::AllDay, ApptTag::Note};

void BM_ImportCalendar(benchmark::State &state)
{
    // The generated file is made before the loop, so generation is not timed.
    const QString file = generated(int(state.range(0)));
    int round = 0;
    for (auto _ : state) {
        // Timing is paused so that creating the empty database is left out; only the import is
        // timed.
        state.PauseTiming();
        // Each round uses its own file name, such as import-0.db and then import-1.db.
        const QString path = benchFolder() + QStringLiteral("/import-%1.db").arg(round++);
        QFile::remove(path);
        auto store = CSqliteStore::open(path);
        state.ResumeTiming();
        const CStoreExchange::Result r = CStoreExchange(store->connection()).importFile(file);
        benchmark::DoNotOptimize(r.appointments);
        state.PauseTiming();
        // The store is closed before its files are deleted, together with the SQLite -wal and -shm
        // files beside it.
        store.reset();
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-wal"));
        QFile::remove(path + QStringLiteral("-shm"));
        state.ResumeTiming();
    }
}
// A single iteration, since each one needs its own fresh database and a full import.
BENCHMARK(BM_ImportCalendar)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FullRecordScan(benchmark::State &state)
{
    CSqliteStore &store = storeWith(int(state.range(0)));
    // The database is opened once, outside the loop, with sort 0 and no receiver.
    auto db = store.open(StoreDb::Appointments, 0, nullptr);
    QList<CPropValue> values;
    for (auto _ : state) {
        // Rewound each round, so every iteration reads all records; values is refilled by each
        // read.
        db->seekToBeginning();
        int n = 0;
        while (db->readRecord(kApptTags, &values))
            ++n;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_FullRecordScan)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The organizer's month load: previous month's last days to the 7th of the next month,
// recurrences included, every item read.
void BM_MonthRestriction(benchmark::State &state)
{
    CSqliteStore &store = storeWith(int(state.range(0)));
    const QString restriction = StoreRestriction::startBetween(QDate(2026, 2, 23), QDate(2026, 4, 7));
    int items = 0;
    for (auto _ : state) {
        // The application object is created and logged on and off inside each round, so session
        // setup counts in the time.
        auto app = store.create();
        app->logOn();
        auto all = app->defaultFolder(StoreFolder::Calendar)->items();
        all->setIncludeRecurrences(true);
        auto month = all->restrict(restriction);
        items = month->count();
        // Items are indexed from 1 through count.
        for (int i = 1; i <= items; ++i) {
            auto item = month->item(i);
            benchmark::DoNotOptimize(item->property(PimProp::Subject));
            benchmark::DoNotOptimize(item->property(PimProp::Start));
            benchmark::DoNotOptimize(item->property(PimProp::Duration));
            benchmark::DoNotOptimize(item->property(PimProp::Categories));
        }
        app->logOff();
    }
    state.counters["items"] = items;
}
BENCHMARK(BM_MonthRestriction)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The store's part alone: the restricted collection and its count.
void BM_MonthRestrictionCount(benchmark::State &state)
{
    CSqliteStore &store = storeWith(int(state.range(0)));
    const QString restriction = StoreRestriction::startBetween(QDate(2026, 2, 23), QDate(2026, 4, 7));
    for (auto _ : state) {
        // Creates the object and counts with no logOn, and reads no items, so only the restriction
        // and the count are timed.
        auto all = store.create()->defaultFolder(StoreFolder::Calendar)->items();
        all->setIncludeRecurrences(true);
        benchmark::DoNotOptimize(all->restrict(restriction)->count());
    }
}
BENCHMARK(BM_MonthRestrictionCount)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LocalStartOnly(benchmark::State &state)
{
    // Starts from midnight and steps one hour per iteration, so only the local-time conversion is
    // timed.
    qint64 t = QDateTime(QDate(2026, 3, 1), QTime(0, 0)).toSecsSinceEpoch();
    for (auto _ : state)
        benchmark::DoNotOptimize(QDateTime::fromSecsSinceEpoch(t += 3600, Qt::LocalTime));
}
BENCHMARK(BM_LocalStartOnly);

void BM_SeekToRecord(benchmark::State &state)
{
    const int events = int(state.range(0));
    CSqliteStore &store = storeWith(events);
    auto db = store.open(StoreDb::Appointments, 0, nullptr);
    // A fixed seed, so every run seeks the same sequence of ids.
    std::mt19937 rng(7);
    // Ids are drawn uniformly from 1 to events, inclusive.
    std::uniform_int_distribution<int> pick(1, events);
    QList<CPropValue> values;
    for (auto _ : state) {
        const ObjectId id = pick(rng);
        // The record is read only when the seek finds it; a missed id costs just the seek.
        if (db->seekToRecord(id))
            benchmark::DoNotOptimize(db->readRecord(kApptTags, &values));
    }
}
BENCHMARK(BM_SeekToRecord)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The folder must exist before any store or generated file is written into it.
    QDir().mkpath(benchFolder());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
