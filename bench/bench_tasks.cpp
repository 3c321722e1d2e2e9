// Task loads and task view builds on a generated store of 10,000 tasks: the reload for every
// TASKSORT (including the due-date order, sorted by the store or in memory), and the Task List
// rows and Task Tree nodes for every grouping. The store file is made once by the shared
// generator and kept in the temporary folder (KORV_BENCH_DIR overrides it).
#include "pimdata/pimstoreaccess.h"
#include "pimdata/taskdatabase.h"
#include "platform/clock.h"
#include "platform/scriptedui.h"
#include "platform/sqlite/sqlitestore.h"
#include "platform/sqlite/storeexchange.h"
#include "sidefiles/categorytable.h"
#include "views/tasks/tasklistbuilder.h"
#include "views/tasks/tasktreebuilder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <benchmark/benchmark.h>

namespace {
// Number of tasks asked of the generator; it also names the store's subfolder.
constexpr int kTasks = 10000;

CSqliteStore *taskStore()
{
    static std::unique_ptr<CSqliteStore> store;
    static bool tried = false;
    if (tried)
        return store.get();
    tried = true;
    const QByteArray env = qgetenv("KORV_BENCH_DIR");
    const QString base = env.isEmpty() ? QDir::temp().filePath(QStringLiteral("korv-bench-tasks"))
                                       : QString::fromLocal8Bit(env) + QStringLiteral("/tasks");
    const QDir dir(base + QStringLiteral("/%1").arg(kTasks));
    QDir().mkpath(dir.path());
    const QString dbPath = dir.filePath(QStringLiteral("pim.db"));
    const bool fresh = !QFileInfo::exists(dbPath);
    store = CSqliteStore::open(dbPath);
    if (!store || !fresh)
        return store.get();
    const QByteArray gen = qgetenv("KORV_GEN_PIM_DATA");
    const QString script = gen.isEmpty() ? QStringLiteral("/work/shared/tools/gen_pim_data.py")
                                         : QString::fromLocal8Bit(gen);
    QProcess p;
    // Here -m carries kTasks, and the leading count and -k are zero.
    p.start(QStringLiteral("python3"), {script, QStringLiteral("0"), QStringLiteral("-m"), QString::number(kTasks),
                                        QStringLiteral("-k"), QStringLiteral("0"), QStringLiteral("--out"), dir.path()});
    // A timeout after 600,000 ms or a non-zero exit drops the store; tried is already set, so
    // later benchmarks skip.
    if (!p.waitForFinished(600000) || p.exitCode() != 0) {
        store.reset();
        return nullptr;
    }
    CStoreExchange exchange(store->connection());
    if (exchange.importFile(dir.filePath(QStringLiteral("todos.ics"))).status != CStoreExchange::Status::Done)
        store.reset();
    return store.get();
}

// A store that refuses the sorted open, so that the due-date order is made in memory.
class CUnsortedStore : public IRecordDatabaseStore
{
public:
    // Holds a reference, so the wrapped store must outlive the wrapper.
    explicit CUnsortedStore(IRecordDatabaseStore &inner) : m_inner(inner) {}
    std::unique_ptr<IRecordDatabase> open(const QString &name, PropTag sort,
                                          IStoreNotificationReceiver *receiver) override
    {
        // Any non-zero sort tag gets null. An unsorted request is passed to the wrapped store with
        // sort 0.
        return sort ? nullptr : m_inner.open(name, 0, receiver);
    }

private:
    IRecordDatabaseStore &m_inner;
};

struct Fixture
{
    explicit Fixture(CSqliteStore &store) : access(store, store, ui) { access.readCategoryDatabase(&categories); }
    CScriptedUi ui;
    CPimStoreAccess access;
    CCategoryTable categories;
    // A fixed now for the task database, so date-dependent results do not change between runs.
    CFixedClock clock{QDateTime(QDate(2026, 6, 10), QTime(8, 0))};
};

void BM_TaskReload(benchmark::State &state)
{
    CSqliteStore *store = taskStore();
    if (!store)
        return state.SkipWithError("the generated store could not be made");
    Fixture f(*store);
    CUnsortedStore unsorted(*store);
    // A non-zero range(1) selects the wrapper that refuses sorted opens.
    const bool inMemory = state.range(1) != 0;
    // The cast gives both branches of the conditional the same type, so CTaskDatabase binds to
    // either store.
    CTaskDatabase db(inMemory ? static_cast<IRecordDatabaseStore &>(unsorted) : *store, f.ui, f.clock);
    QList<CTaskItem> tasks;
    for (auto _ : state)
        db.reload(int(state.range(0)), true, f.categories, &tasks);
    state.counters["tasks"] = double(tasks.size());
}

template <bool Tree>
void BM_TaskViewBuild(benchmark::State &state)
{
    CSqliteStore *store = taskStore();
    if (!store)
        return state.SkipWithError("the generated store could not be made");
    Fixture f(*store);
    CTaskDatabase db(*store, f.ui, f.clock);
    QList<CTaskItem> tasks;
    CTaskViewSettings settings;
    settings.taskSort = int(state.range(0));
    // range(1) turns hideEmptyCat on or off.
    settings.hideEmptyCat = state.range(1) != 0;
    // The reload uses the build's sort and runs once, before the loop, so only the build is timed.
    db.reload(settings.taskSort, true, f.categories, &tasks);
    for (auto _ : state) {
        if constexpr (Tree)
            benchmark::DoNotOptimize(CTaskTreeBuilder::build(tasks, settings, f.categories));
        else
            benchmark::DoNotOptimize(CTaskListBuilder::build(tasks, settings, f.categories));
    }
    state.counters["categories"] = f.categories.count();
}

// Registers sorts 0 to 4 and 6 with hideEmptyCat on, then sort 2 once more with it off; sort 5 is
// not registered.
void sortArgs(benchmark::internal::Benchmark *b)
{
    for (int sort : {0, 1, 2, 3, 4, 6})
        b->Args({sort, 1});
    b->Args({2, 0});
}
} // namespace

// Sorts 0 to 4 and 6 use the store's sorted open, and sort 6 runs once more through the wrapper
// with the order made in memory.
BENCHMARK(BM_TaskReload)->Args({0, 0})->Args({1, 0})->Args({2, 0})->Args({3, 0})->Args({4, 0})
    ->Args({6, 0})->Args({6, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaskViewBuild<false>)->Name("BM_TaskListBuild")->Apply(sortArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaskViewBuild<true>)->Name("BM_TaskTreeBuild")->Apply(sortArgs)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
