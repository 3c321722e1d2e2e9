// Contact loads and contact view builds on a generated store of 10,000 contacts: the reload
// in each CTSSORT order, the Contact List rows and Contact Tree nodes of each grouping, and one
// type-search keystroke (filter and rebuild). The store file is made once by the shared
// generator and kept in the temporary folder (KORV_BENCH_DIR overrides it).
#include "pimdata/contactdatabase.h"
#include "pimdata/pimstoreaccess.h"
#include "platform/scriptedui.h"
#include "platform/sqlite/sqlitestore.h"
#include "platform/sqlite/storeexchange.h"
#include "sidefiles/categorytable.h"
#include "views/contacts/contactlistbuilder.h"
#include "views/contacts/contacttreebuilder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <benchmark/benchmark.h>

namespace {
// Count of contacts asked of the generator; it also names the store's subfolder, so each count has
// its own pim.db.
constexpr int kContacts = 10000;

// Returns the shared contact store and builds it on the first call only. The static flag means a
// failed attempt is never retried, and every later call returns the same pointer, which is null
// after a failure. A pim.db already on disk is used as found. A new file is filled by running the
// generator and importing the first .vcf file it writes.
CSqliteStore *contactStore()
{
    static std::unique_ptr<CSqliteStore> store;
    static bool tried = false;
    if (tried)
        return store.get();
    tried = true;
    const QByteArray env = qgetenv("KORV_BENCH_DIR");
    const QString base = env.isEmpty() ? QDir::temp().filePath(QStringLiteral("korv-bench-contacts"))
                                       : QString::fromLocal8Bit(env) + QStringLiteral("/contacts");
    // With KORV_BENCH_DIR unset and kContacts at 10000, the store ends up at
    // <temp>/korv-bench-contacts/10000/pim.db.
    const QDir dir(base + QStringLiteral("/%1").arg(kContacts));
    QDir().mkpath(dir.path());
    const QString dbPath = dir.filePath(QStringLiteral("pim.db"));
    // This is checked before the open, so only a file that did not exist beforehand gets generated
    // data imported.
    const bool fresh = !QFileInfo::exists(dbPath);
    store = CSqliteStore::open(dbPath);
    // A store file left by an earlier run is returned at once, with no generator run and no
    // import.
    if (!store || !fresh)
        return store.get();
    // The generator script comes from KORV_GEN_PIM_DATA when that is set, otherwise from a fixed
    // default path.
    const QByteArray gen = qgetenv("KORV_GEN_PIM_DATA");
    const QString script = gen.isEmpty() ? QStringLiteral("/work/shared/tools/gen_pim_data.py")
                                         : QString::fromLocal8Bit(gen);
    QProcess p;
    // Here only -k carries a count (kContacts); the leading count and -m are zero, and the output
    // goes into the store's own folder.
    p.start(QStringLiteral("python3"), {script, QStringLiteral("0"), QStringLiteral("-m"), QStringLiteral("0"),
                                        QStringLiteral("-k"), QString::number(kContacts), QStringLiteral("--out"),
                                        dir.path()});
    // Waits up to 600,000 ms. A timeout or a non-zero exit drops the store and returns null, and
    // because tried is already set, every later benchmark skips.
    if (!p.waitForFinished(600000) || p.exitCode() != 0) {
        store.reset();
        return nullptr;
    }
    // The import uses the store's own connection, so the contacts land in the database the
    // benchmarks then read.
    CStoreExchange exchange(store->connection());
    // Only the first .vcf in entryList order is imported. A folder with no .vcf counts as a
    // failure and drops the store.
    const QStringList cards = QDir(dir).entryList({QStringLiteral("*.vcf")});
    if (cards.isEmpty() ||
        exchange.importFile(dir.filePath(cards.first())).status != CStoreExchange::Status::Done)
        store.reset();
    return store.get();
}

// Groups the store access, its category table and the lists that reload fills. Members are built
// in declaration order, so ui exists before access is constructed with it. The constructor body
// then reads the store's categories into categories.
struct Fixture
{
    explicit Fixture(CSqliteStore &store) : access(store, store, ui) { access.readCategoryDatabase(&categories); }
    CScriptedUi ui;
    CPimStoreAccess access;
    CCategoryTable categories;
    // Filled by CContactDatabase::reload through the pointers each benchmark passes.
    QList<CContactItem> contacts;
    CDateItemArray dates;
};

// Reload and List build together, as the view does them: one figure for the 50 ms budget.
void BM_ContactReloadAndBuild(benchmark::State &state)
{
    CSqliteStore *store = contactStore();
    if (!store)
        return state.SkipWithError("the generated store could not be made");
    Fixture f(*store);
    CContactDatabase db(*store, f.ui);
    CContactFilter filter;
    // range(0) is the CTSSORT order, 0 to 2 as registered below. The same value drives both the
    // reload and the list filter.
    filter.contactSort = int(state.range(0));
    for (auto _ : state) {
        // Each iteration reloads into the same lists before building, so the timed figure includes
        // the store read.
        db.reload({filter.contactSort, true, true}, f.categories, &f.contacts, &f.dates);
        benchmark::DoNotOptimize(CContactListBuilder::build(f.contacts, filter, f.categories));
    }
    // The counters report the sizes from the last iteration's reload.
    state.counters["contacts"] = double(f.contacts.size());
    state.counters["dates"] = double(f.dates.count());
}

// Tree picks the tree or the list builder at compile time, so one body serves both registrations
// below.
template <bool Tree>
void BM_ContactViewBuild(benchmark::State &state)
{
    CSqliteStore *store = contactStore();
    if (!store)
        return state.SkipWithError("the generated store could not be made");
    Fixture f(*store);
    CContactDatabase db(*store, f.ui);
    CContactFilter filter;
    filter.contactSort = int(state.range(0));
    // The reload happens once, before the loop, so only the build is timed.
    db.reload({filter.contactSort, true, true}, f.categories, &f.contacts, &f.dates);
    for (auto _ : state) {
        if constexpr (Tree)
            benchmark::DoNotOptimize(CContactTreeBuilder::build(f.contacts, filter, f.categories, true));
        else
            benchmark::DoNotOptimize(CContactListBuilder::build(f.contacts, filter, f.categories));
    }
}

// One keystroke of the type-search bar: the list narrowed by a three-letter text and rebuilt
// (the 16 ms budget).
void BM_ContactTypeSearchKeystroke(benchmark::State &state)
{
    CSqliteStore *store = contactStore();
    if (!store)
        return state.SkipWithError("the generated store could not be made");
    Fixture f(*store);
    CContactDatabase db(*store, f.ui);
    // Loads in Name order to match the filter's sort, so the search build sees the same order the
    // view would.
    db.reload({ContactSort::Name, true, true}, f.categories, &f.contacts, &f.dates);
    CContactFilter filter;
    filter.contactSort = ContactSort::Name;
    filter.search = QStringLiteral("ann");
    // Every iteration filters the full list again with the same text; nothing narrowed is carried
    // from one round to the next.
    for (auto _ : state)
        benchmark::DoNotOptimize(CContactListBuilder::build(f.contacts, filter, f.categories));
}
} // namespace

// Each Arg becomes range(0): one run for each CTSSORT order 0, 1 and 2.
BENCHMARK(BM_ContactReloadAndBuild)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
// Name gives each template instance its own label in the output.
BENCHMARK(BM_ContactViewBuild<false>)->Name("BM_ContactListBuild")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContactViewBuild<true>)->Name("BM_ContactTreeBuild")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContactTypeSearchKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
