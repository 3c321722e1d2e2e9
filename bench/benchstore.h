// The generated stores of the benchmarks: `events` events made once by the shared generator and
// imported, kept in the temporary folder (KORV_BENCH_DIR overrides it) for later runs.
#pragma once

#include "platform/sqlite/sqlitestore.h"
#include "platform/sqlite/storeexchange.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>
#include <map>
#include <memory>

inline QString benchDir()
{
    const QByteArray env = qgetenv("KORV_BENCH_DIR");
    return env.isEmpty() ? QDir::temp().filePath(QStringLiteral("korv-bench-pimdata")) : QString::fromLocal8Bit(env);
}

// A store with `events` generated events, built on first use.
inline CSqliteStore *storeOf(int events)
{
    static std::map<int, std::unique_ptr<CSqliteStore>> stores;
    auto &slot = stores[events];
    if (slot)
        return slot.get();
    const QDir dir(benchDir() + QStringLiteral("/%1").arg(events));
    QDir().mkpath(dir.path());
    const QString dbPath = dir.filePath(QStringLiteral("pim.db"));
    const bool fresh = !QFileInfo::exists(dbPath);
    slot = CSqliteStore::open(dbPath);
    if (!slot)
        return nullptr;
    if (fresh) {
        const QByteArray gen = qgetenv("KORV_GEN_PIM_DATA");
        const QString script = gen.isEmpty() ? QStringLiteral("/work/shared/tools/gen_pim_data.py") : QString::fromLocal8Bit(gen);
        QProcess p;
        p.start(QStringLiteral("python3"), {script, QString::number(events), QStringLiteral("-m"), QStringLiteral("0"),
                                            QStringLiteral("-k"), QStringLiteral("0"), QStringLiteral("--out"), dir.path()});
        if (!p.waitForFinished(600000) || p.exitCode() != 0)
            return nullptr;
        CStoreExchange exchange(slot->connection());
        const CStoreExchange::Result r = exchange.importFile(dir.filePath(QStringLiteral("events.ics")));
        if (r.status != CStoreExchange::Status::Done) {
            fprintf(stderr, "import failed: %s\n", qPrintable(r.message));
            return nullptr;
        }
    }
    return slot.get();
}
