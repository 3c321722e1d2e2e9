// The journal with 100,000 entries: reading jrnlinfo.kpd, and one entry added and written.
#include "sidefiles/journal.h"
#include "sidefiles/sidefilefolder.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// Number of entries written to the journal file once, before any benchmark runs.
constexpr int kEntries = 100000;

struct JournalFile
{
    JournalFile()
    {
        // Points XDG_DATA_HOME at the temporary folder for the rest of the process.
        qputenv("XDG_DATA_HOME", dir.path().toLocal8Bit());
        CJournal journal;
        journal.load(folder);
        const QDateTime start(QDate(2020, 1, 1), QTime(8, 0));
        for (int i = 0; i < kEntries; ++i) {
            CJournalItem item;
            item.m_subject = QStringLiteral("Viewed Task: entry %1").arg(i);
            item.m_entry = item.m_subject;
            item.m_type = i % 5;
            // The entries are one minute apart.
            item.m_when = start.addSecs(60 * i); // each newer than the last: it goes to the top
            journal.add(item);
        }
        journal.save(folder);
    }
    QTemporaryDir dir;
    CSideFileFolder folder;
};

JournalFile &file()
{
    static JournalFile f;
    return f;
}

void BM_JournalLoad(benchmark::State &state)
{
    // Builds the shared file before the loop, so its creation is not timed.
    file();
    for (auto _ : state) {
        CJournal journal;
        journal.load(file().folder);
        benchmark::DoNotOptimize(journal.items().size());
    }
}
BENCHMARK(BM_JournalLoad)->Unit(benchmark::kMillisecond);

void BM_JournalAddAndSave(benchmark::State &state)
{
    CJournal journal;
    journal.load(file().folder);
    for (auto _ : state) {
        CJournalItem item;
        item.m_subject = QStringLiteral("Added Task: new");
        item.m_when = QDateTime::currentDateTime();
        journal.add(item);
        journal.save(file().folder);
    }
}
// Limited to five iterations. Each one adds an entry and saves the whole journal, so the saved
// file grows by one entry per round.
BENCHMARK(BM_JournalAddAndSave)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace

BENCHMARK_MAIN();
