// Appointment loads on generated stores of 10,000 and 100,000 events: a month's first visit and
// its cached revisit, the Dates range for 7 and 90 days ahead, the full scan and the span scan.
// The store files are made once by the shared generator and kept in the temporary folder
// (KORV_BENCH_DIR overrides it); times are local (run with TZ=UTC for stable numbers).
#include "pimdata/apptstore.h"
#include "platform/clock.h"
#include "platform/scriptedui.h"
#include "platform/sqlite/sqlitestore.h"
#include "sidefiles/categorytable.h"

#include "benchstore.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// One view's worth of appointment state on a store.
struct Fixture
{
    explicit Fixture(CSqliteStore &store) : access(store, store, ui), appts(access, categories, clock)
    {
        access.readCategoryDatabase(&categories);
    }
    CScriptedUi ui;
    CPimStoreAccess access;
    CCategoryTable categories;
    CFixedClock clock{QDateTime(QDate(2026, 6, 10), QTime(8, 0))};
    CApptStore appts;
};

CSqliteStore *storeOrSkip(benchmark::State &state)
{
    CSqliteStore *store = storeOf(int(state.range(0)));
    if (!store)
        state.SkipWithError("the generated store could not be made");
    return store;
}

void BM_MonthFirstVisit(benchmark::State &state)
{
    CSqliteStore *store = storeOrSkip(state);
    if (!store)
        return;
    Fixture f(*store);
    qsizetype items = 0;
    for (auto _ : state) {
        f.appts.loadMonth(2026, 6, true);
        items = f.appts.current().size();
    }
    state.counters["items"] = double(items);
}

void BM_MonthRevisit(benchmark::State &state)
{
    CSqliteStore *store = storeOrSkip(state);
    if (!store)
        return;
    Fixture f(*store);
    f.appts.loadMonth(2026, 6, true);
    f.appts.loadMonth(2026, 7, true);
    for (auto _ : state) {
        f.appts.loadMonth(2026, 6, false);
        benchmark::DoNotOptimize(f.appts.current().size());
    }
}

void BM_DatedLoad(benchmark::State &state)
{
    CSqliteStore *store = storeOrSkip(state);
    if (!store)
        return;
    Fixture f(*store);
    f.appts.options().viewAhead = int(state.range(1));
    qsizetype items = 0;
    for (auto _ : state) {
        f.appts.loadDatedRange(QDate(2026, 6, 10), true);
        items = f.appts.current().size();
    }
    state.counters["items"] = double(items);
}

void BM_FullScan(benchmark::State &state)
{
    CSqliteStore *store = storeOrSkip(state);
    if (!store)
        return;
    Fixture f(*store);
    f.appts.options().showNote = 0;
    f.appts.options().noteText = 0;
    qsizetype items = 0;
    for (auto _ : state) {
        f.appts.scanAll();
        items = f.appts.current().size();
    }
    state.counters["items"] = double(items);
}

void BM_SpanScan(benchmark::State &state)
{
    CSqliteStore *store = storeOrSkip(state);
    if (!store)
        return;
    Fixture f(*store);
    for (auto _ : state) {
        CApptLists emptied = f.appts.takeLists(); // start each scan with an empty span list
        benchmark::DoNotOptimize(emptied);
        f.appts.spanScan();
    }
    state.counters["spans"] = double(f.appts.lists().m_spans.size());
}

BENCHMARK(BM_MonthFirstVisit)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthRevisit)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DatedLoad)->Args({10000, 7})->Args({100000, 7})->Args({100000, 90})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullScan)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpanScan)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
