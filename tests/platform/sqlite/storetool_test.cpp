// korvpim-store as a real program: exit codes and messages, several processes writing at
// once, `watch` seeing other processes' changes, and month listings checked against an
// independent expansion of generated data.
#include "storefixture.h"

#include "platform/sqlite/storeconnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <csignal>
#include <unistd.h>

#include <QFileInfo>

namespace {
// Path of the tool binary, expected in the same build folder as this test executable.
QString tool() { return QCoreApplication::applicationDirPath() + QStringLiteral("/korvpim-store"); }

// Result of one run: exit code plus stdout and stderr decoded as UTF-8.
struct ToolRun
{
    int code = -1;
    QString out;
    QString err;
};

// Runs the tool (or `program` with args naming it) and collects its exit code and output.
ToolRun runTool(const QStringList &args, const QString &tz = QString(), const QString &program = QString())
{
    QProcess p;
    // TZ is changed only for the child, so a run can use UTC while this test program keeps its own
    // zone; with no tz the child inherits the current environment unchanged.
    if (!tz.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TZ"), tz);
        p.setProcessEnvironment(env);
    }
    p.start(program.isEmpty() ? tool() : program, args);
    // Waits up to two minutes, and the outputs are read only after the wait, so everything the
    // tool printed is collected at once.
    p.waitForFinished(120000);
    // A crash reports -1, which no test expects, so a crashing tool can never pass as success or
    // as an expected error code.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// ASSERT in a void helper ends only this helper, so the calling test goes on and fails later on
// the missing content.
void writeText(const QString &path, const QString &text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

// Builds a calendar of `count` events numbered from `first`, each 30 minutes on 2026-04-01; the
// hour is 8 + i % 10 and the minute i % 60, so every start lies between 08:00 and 17:59. For i =
// 13 the start is 11:13, DTSTART 20260401T111300. Distinct i give distinct subjects "event i",
// which the concurrent-import test relies on.
QString eventsFile(int first, int count)
{
    // Lines end in CRLF as iCalendar requires.
    QString s = QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n");
    for (int i = first; i < first + count; ++i)
        s += QStringLiteral("BEGIN:VEVENT\r\nSUMMARY:event %1\r\nDTSTART:20260401T%2\r\nDURATION:PT30M\r\nEND:VEVENT\r\n")
                 .arg(i)
                 .arg(QString::asprintf("%02d%02d00", 8 + i % 10, i % 60));
    return s + QStringLiteral("END:VCALENDAR\r\n");
}
} // namespace

TEST_F(StoreTest, ToolReportsBadInputAndStoreErrorsWithExitCodes)
{
    const QString bad = dir.filePath(QStringLiteral("bad.ics"));
    writeText(bad, QStringLiteral("BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:20260301T100000\nEND:VEVENT\n"
                                  "BEGIN:VEVENT\nDTSTART:tomorrow\nEND:VEVENT\nEND:VCALENDAR\n"));
    const QString good = dir.filePath(QStringLiteral("good.ics"));
    writeText(good, eventsFile(0, 3));
    ToolRun r = runTool({QStringLiteral("--db"), path, QStringLiteral("import"), bad, good});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(bad + QStringLiteral(":6:"))) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("added 3 appointments, 0 tasks, 0 contacts"))) << r.out.toStdString();

    // A file that is not a store fails with exit code 2, the code used for a store that cannot be
    // opened, and the error names the file.
    const QString text = dir.filePath(QStringLiteral("letter.txt"));
    writeText(text, QStringLiteral("Dear store,\n"));
    r = runTool({QStringLiteral("--db"), text, QStringLiteral("list"), QStringLiteral("tasks")});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(text));

    // An unknown command, an oid with no item and an impossible date (February 30) each exit with
    // 1, the code for bad input.
    EXPECT_EQ(runTool({QStringLiteral("--db"), path, QStringLiteral("frobnicate")}).code, 1);
    EXPECT_EQ(runTool({QStringLiteral("--db"), path, QStringLiteral("delete"), QStringLiteral("999999")}).code, 1);
    EXPECT_EQ(runTool({QStringLiteral("--db"), path, QStringLiteral("list"), QStringLiteral("appointments"),
                       QStringLiteral("--from"), QStringLiteral("2026-02-30")})
                  .code,
              1);
    // The start is given with a space between date and time; the listing prints it in ISO form
    // with a T.
    r = runTool({QStringLiteral("--db"), path, QStringLiteral("add"), QStringLiteral("appointment"),
                 QStringLiteral("--subject"), QStringLiteral("Added"), QStringLiteral("--start"),
                 QStringLiteral("2026-04-02 09:15"), QStringLiteral("--minutes"), QStringLiteral("45")});
    EXPECT_EQ(r.code, 0);
    r = runTool({QStringLiteral("--db"), path, QStringLiteral("list"), QStringLiteral("appointments"),
                 QStringLiteral("--from"), QStringLiteral("2026-04-02"), QStringLiteral("--to"), QStringLiteral("2026-04-03")});
    // Only the end of the line is checked, since its first field is the new item's oid.
    EXPECT_TRUE(r.out.endsWith(QStringLiteral("\t2026-04-02T09:15\t45\tAdded\n"))) << r.out.toStdString();
}

TEST_F(StoreTest, ToolListsAChangedOccurrenceAtItsNewTimeAndDeletesOneOccurrence)
{
    // A weekly series of three, on 16, 23 and 30 March; the middle occurrence is detached, moved
    // to noon and renamed.
    const ObjectId series =
        addAppt(QStringLiteral("Standup"), local(2026, 3, 16, 9, 30), 15, QStringLiteral("FREQ=WEEKLY;COUNT=3"));
    auto occurrence = app->occurrence(series, local(2026, 3, 23, 9, 30));
    ASSERT_TRUE(occurrence);
    auto detached = occurrence->detachOccurrence();
    ASSERT_TRUE(detached);
    detached->setProperty(PimProp::Start, local(2026, 3, 23, 12, 0));
    detached->setProperty(PimProp::Subject, QStringLiteral("Lunch standup"));
    ASSERT_TRUE(detached->save());
    const QStringList list{QStringLiteral("--db"), path, QStringLiteral("list"), QStringLiteral("appointments")};
    // Listing lines are oid, start, minutes and subject, tab-separated; the detached occurrence
    // appears under its own oid at 12:00 between the two series occurrences, which keep the series
    // oid.
    const QString first = QStringLiteral("%1\t2026-03-16T09:30\t15\tStandup\n").arg(series);
    const QString moved = QStringLiteral("%1\t2026-03-23T12:00\t15\tLunch standup\n").arg(detached->oid());
    ToolRun r = runTool(list);
    EXPECT_EQ(r.out, first + moved + QStringLiteral("%1\t2026-03-30T09:30\t15\tStandup\n").arg(series));

    const QStringList remove{QStringLiteral("--db"), path, QStringLiteral("delete"), QString::number(series),
                             QStringLiteral("--occurrence")};
    // Deleting the 30 March occurrence by its start leaves only the first one and the moved one.
    r = runTool(remove + QStringList{QStringLiteral("2026-03-30T09:30")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(runTool(list).out, first + moved);
    // Each must fail with exit 1 and name the given time: 30 March is already deleted, 23 March
    // 09:30 no longer belongs to the series after the detach, and tomorrow is not a date. The
    // listing must stay unchanged.
    for (const QString &when : {QStringLiteral("2026-03-30T09:30"), QStringLiteral("2026-03-23T09:30"),
                                QStringLiteral("tomorrow")}) {
        r = runTool(remove + QStringList{when});
        EXPECT_EQ(r.code, 1) << when.toStdString();
        EXPECT_TRUE(r.err.contains(when)) << r.err.toStdString();
    }
    EXPECT_EQ(runTool(list).out, first + moved);
}

// Overwrites the last leaf page of the appointments table with garbage, so that a full read
// fails part way through the table.
void damageLastAppointmentsPage(const QString &path)
{
    // Root page of the appointments table, read through the store's own connection before the file
    // is edited by hand.
    int root = 0;
    {
        QString error;
        auto store = CSqliteStore::open(path, &error);
        ASSERT_TRUE(store) << error.toStdString();
        ASSERT_TRUE(store->connection()->scan(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'appointments'"),
                                              {}, [&](const CRowReader &r) { root = int(r.int64(0)); }));
    } // closing checkpoints the journal into the file
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QByteArray header = f.read(100);
    // Per the SQLite file format, bytes 16 and 17 of the header hold the page size, big-endian.
    const int pageSize = (uchar(header[16]) << 8) | uchar(header[17]);
    // Pages are numbered from 1, so page n starts at (n - 1) * pageSize.
    ASSERT_TRUE(f.seek(qint64(root - 1) * pageSize));
    const QByteArray rootPage = f.read(12);
    // The root must be an interior table page, whose header keeps its right-most child page number
    // at bytes 8 to 11; that page is the one overwritten. A table of one page stops the test here.
    ASSERT_EQ(uchar(rootPage[0]), 0x05) << "the table fits one page; add more rows";
    const int last = (uchar(rootPage[8]) << 24) | (uchar(rootPage[9]) << 16) | (uchar(rootPage[10]) << 8) | uchar(rootPage[11]);
    ASSERT_TRUE(f.seek(qint64(last - 1) * pageSize));
    f.write(QByteArray(pageSize, '\x5A'));
}

TEST_F(StoreTest, ADamagedStoreIsNeverListedOrExportedInPart)
{
    const QString events = dir.filePath(QStringLiteral("events.ics"));
    // 200 events make the table span several pages, as damageLastAppointmentsPage needs; the
    // fixture's store and app are released before the file is damaged by hand.
    writeText(events, eventsFile(0, 200));
    ASSERT_EQ(runTool({QStringLiteral("--db"), path, QStringLiteral("import"), events}).code, 0);
    app.reset();
    store.reset();
    damageLastAppointmentsPage(path);

    const QString backup = dir.filePath(QStringLiteral("backup.ics"));
    // Both listings, the second with a range covering every imported start, and the export must
    // each exit with 2, report the damage and print nothing, so no partial result reaches stdout;
    // the export must also create no backup file.
    const struct
    {
        QStringList args;
    } cases[] = {{{QStringLiteral("list"), QStringLiteral("appointments")}},
                 {{QStringLiteral("list"), QStringLiteral("appointments"), QStringLiteral("--from"),
                   QStringLiteral("2026-01-01"), QStringLiteral("--to"), QStringLiteral("2027-01-01")}},
                 {{QStringLiteral("export"), backup}}};
    for (const auto &c : cases) {
        const ToolRun r = runTool(QStringList{QStringLiteral("--db"), path} + c.args);
        EXPECT_EQ(r.code, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("store damaged"))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
    EXPECT_FALSE(QFile::exists(backup));
}

// Files the user cannot use are refused with the cause, and left as they were. Run as root,
// the tool is started as an unprivileged user, since permissions do not bind root.
TEST_F(StoreTest, AStoreThatCannotBeUsedIsRefusedWithItsCause)
{
    // The demo fills the store, so the byte comparison below checks real content.
    ASSERT_EQ(runTool({QStringLiteral("--db"), path, QStringLiteral("demo")}).code, 0);
    app.reset();
    store.reset();
    const bool root = ::geteuid() == 0;
    if (root && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        GTEST_SKIP() << "running as root without setpriv to drop privileges";
    const auto runAsUser = [&](const QStringList &args) {
        return root ? runTool(QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                          QStringLiteral("--clear-groups"), tool()} + args,
                              QString(), QStringLiteral("setpriv"))
                    : runTool(args);
    };
    const QString folder = dir.path();
    // QFile permission flags: 0x7777 grants read, write and execute to owner, user, group and
    // others, 0x5555 read and execute, 0x6666 read and write, and an empty set nothing. The first
    // case closes the file itself, the second only takes write access away from the folder.
    const struct
    {
        QFile::Permissions folderMode;
        QFile::Permissions fileMode;
        const char *command;
        const char *cause;
    } cases[] = {
        {QFile::Permissions(0x7777), QFile::Permissions(), "tasks", "permission denied"},
        {QFile::Permissions(0x5555), QFile::Permissions(0x6666), "tasks", "read-only folder"},
    };
    const QByteArray before = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    for (const auto &c : cases) {
        ASSERT_TRUE(QFile::setPermissions(path, c.fileMode));
        ASSERT_TRUE(QFile::setPermissions(folder, c.folderMode));
        const ToolRun r = runAsUser({QStringLiteral("--db"), path, QStringLiteral("list"), QString::fromUtf8(c.command)});
        // Permissions are restored before any assertion, so a failing ASSERT cannot leave the
        // folder unwritable and keep the temporary folder from being removed, and the next case
        // and the byte check can read the file.
        QFile::setPermissions(folder, QFile::Permissions(0x7700));
        QFile::setPermissions(path, QFile::Permissions(0x6600));
        EXPECT_EQ(r.code, 2) << c.cause;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.cause))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("left untouched"))) << r.err.toStdString();
        // The file must keep the bytes it had before any case ran.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before) << c.cause;
    }
}

TEST_F(StoreTest, ProcessesWritingAtOnceLoseNothing)
{
    // Four import processes of 400 events each, with disjoint numbers, plus 60 saves from this
    // process: 1660 items with 1660 distinct oids and subjects if nothing is lost or overwritten.
    constexpr int kProcesses = 4;
    constexpr int kPerFile = 400;
    std::vector<std::unique_ptr<QProcess>> running;
    // All processes are started before this process saves anything, so the single saves overlap
    // the imports.
    for (int p = 0; p < kProcesses; ++p) {
        const QString file = dir.filePath(QStringLiteral("part%1.ics").arg(p));
        writeText(file, eventsFile(p * kPerFile, kPerFile));
        auto proc = std::make_unique<QProcess>();
        proc->start(tool(), {QStringLiteral("--db"), path, QStringLiteral("import"), file});
        running.push_back(std::move(proc));
    }
    // Single saves from this process in between.
    for (int i = 0; i < 60; ++i)
        ASSERT_GT(addAppt(QStringLiteral("mine %1").arg(i), local(2026, 4, 2, 12), 10), 0);
    for (auto &proc : running) {
        ASSERT_TRUE(proc->waitForFinished(120000));
        EXPECT_EQ(proc->exitCode(), 0) << proc->readAllStandardError().toStdString();
    }
    auto items = app->defaultFolder(StoreFolder::Calendar)->items();
    ASSERT_EQ(items->count(), kProcesses * kPerFile + 60);
    QSet<ObjectId> ids;
    QSet<QString> subjects;
    // Items are indexed from 1.
    for (int i = 1; i <= items->count(); ++i) {
        auto it = items->item(i);
        ids.insert(it->oid());
        subjects.insert(it->property(PimProp::Subject).toString());
    }
    EXPECT_EQ(ids.size(), kProcesses * kPerFile + 60);
    EXPECT_EQ(subjects.size(), kProcesses * kPerFile + 60);
}

TEST_F(StoreTest, WatchPrintsWhatOtherProcessesChangeWithinASecond)
{
    QProcess watch;
    watch.start(tool(), {QStringLiteral("--db"), path, QStringLiteral("watch")});
    ASSERT_TRUE(watch.waitForStarted());
    // Waits up to ten seconds for the "watching" notice on stderr before changing anything, so the
    // changes are not made before the watcher is ready.
    QElapsedTimer started;
    started.start();
    while (!watch.readAllStandardError().contains("watching") && started.elapsed() < 10000)
        watch.waitForReadyRead(100);

    const ToolRun added = runTool({QStringLiteral("--db"), path, QStringLiteral("add"), QStringLiteral("task"),
                               QStringLiteral("--subject"), QStringLiteral("Watched"), QStringLiteral("--due"),
                               QStringLiteral("2026-05-01")});
    ASSERT_EQ(added.code, 0);
    // The oid is the second space-separated word of the add command's output.
    const QString oid = added.out.trimmed().section(QLatin1Char(' '), 1);
    ASSERT_EQ(runTool({QStringLiteral("--db"), path, QStringLiteral("delete"), oid}).code, 0);

    QElapsedTimer waited;
    waited.start();
    QString seen;
    // Both events must arrive within one second, in this order and with the same oid.
    const QString expected = QStringLiteral("created tasks %1\ndeleted tasks %1\n").arg(oid);
    while (!seen.contains(expected) && waited.elapsed() < 1000) {
        watch.waitForReadyRead(50);
        seen += QString::fromUtf8(watch.readAllStandardOutput());
    }
    EXPECT_TRUE(seen.contains(expected)) << seen.toStdString();
    // SIGINT ends the watcher, which must then exit with 0.
    const qint64 pid = watch.processId();
    if (pid > 0)
        ::kill(pid_t(pid), SIGINT);
    EXPECT_TRUE(watch.waitForFinished(5000));
    EXPECT_EQ(watch.exitCode(), 0);
}

TEST_F(StoreTest, MonthListingEqualsAnIndependentExpansionOfGeneratedData)
{
    // KORV_DATA_GENERATOR is a path fixed at build time; an empty one skips the test.
    const QString generator = QStringLiteral(KORV_DATA_GENERATOR);
    if (generator.isEmpty())
        GTEST_SKIP() << "no data generator configured (CMake cache variable KORV_DATA_GENERATOR)";
    ASSERT_TRUE(QFileInfo(generator).isFile()) << "KORV_DATA_GENERATOR names a missing file: " << generator.toStdString();
    const QString gen = QFileInfo(generator).absolutePath();
    const QString out = dir.filePath(QStringLiteral("gen"));
    // Import and listing run with TZ=UTC, so the listed times compare directly with the zone-less
    // datetimes of the script below.
    ASSERT_EQ(QProcess::execute(QStringLiteral("python3"), {generator,
                                                             QStringLiteral("3000"), QStringLiteral("-m"),
                                                             QStringLiteral("10"), QStringLiteral("-k"),
                                                             QStringLiteral("10"), QStringLiteral("--out"), out}),
              0);
    ASSERT_EQ(runTool({QStringLiteral("--db"), path, QStringLiteral("import"), out + QStringLiteral("/events.ics")},
                      QStringLiteral("UTC"))
                  .code,
              0);
    // The second window crosses the year end.
    for (const auto &[from, to] : {std::pair{"2026-03-01", "2026-04-01"}, {"2025-12-25", "2026-01-08"}}) {
        const ToolRun listed = runTool({QStringLiteral("--db"), path, QStringLiteral("list"), QStringLiteral("appointments"),
                                    QStringLiteral("--from"), QString::fromUtf8(from), QStringLiteral("--to"),
                                    QString::fromUtf8(to)},
                                   QStringLiteral("UTC"));
        ASSERT_EQ(listed.code, 0);
        // Keeps fields 1 and 2 of each listed line, start and minutes, e.g.
        // "2026-03-04T09:00\t30", dropping oid and subject, then sorts them.
        QStringList mine;
        for (const QString &line : listed.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            mine << line.section(QLatin1Char('\t'), 1, 2);
        mine.sort();

        // The script rebuilds 3000 events from the generator module with a Random seeded from
        // 20250101, expands each with its occurrences(), keeps starts in [from, to) and prints the
        // same two fields sorted; the comparison holds only while that seed and count match what
        // produced events.ics. arg() replaces only %1 to %5, so the Python %s, %d and strftime
        // markers pass through.
        const QString script = QStringLiteral(
            "import sys, random, datetime as dt\n"
            "sys.path.insert(0, '%1')\n"
            "import %5 as g\n"
            "rng = random.Random('%2-events')\n"
            "evs = [g.make_event(rng, i) for i in range(3000)]\n"
            "lo = dt.datetime.fromisoformat('%3'); hi = dt.datetime.fromisoformat('%4')\n"
            "out = ['%s\\t%d' % (s.strftime('%Y-%m-%dT%H:%M'), (e - s).total_seconds() // 60)\n"
            "       for ev in evs for s, e in g.occurrences(ev) if lo <= s < hi]\n"
            "print('\\n'.join(sorted(out)))\n")
                                   .arg(gen)
                                   .arg(20250101)
                                   .arg(QString::fromUtf8(from), QString::fromUtf8(to), QFileInfo(generator).completeBaseName());
        QProcess py;
        py.start(QStringLiteral("python3"), {QStringLiteral("-c"), script});
        ASSERT_TRUE(py.waitForFinished(60000));
        QStringList expected = QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // More than 50 expected lines keeps both sides from matching when empty, as when the
        // script fails, and shows its stderr.
        ASSERT_GT(expected.size(), 50) << py.readAllStandardError().toStdString();
        EXPECT_EQ(mine, expected) << from;
    }
}

TEST_F(StoreTest, DemoFillsASampleAroundToday)
{
    ASSERT_EQ(runTool({QStringLiteral("--db"), path, QStringLiteral("demo")}).code, 0);
    // The window runs from 14 days before to 21 days after today, since the demo places its sample
    // around the current date.
    const QDate today = QDate::currentDate();
    const ToolRun appts = runTool({QStringLiteral("--db"), path, QStringLiteral("list"), QStringLiteral("appointments"),
                                   QStringLiteral("--from"), today.addDays(-14).toString(Qt::ISODate),
                                   QStringLiteral("--to"), today.addDays(21).toString(Qt::ISODate)});
    EXPECT_GT(appts.out.count(QLatin1Char('\n')), 25);
    EXPECT_TRUE(appts.out.contains(QStringLiteral("\t240\tNight flight to Lisbon")));
    // 2880 minutes is two whole days starting at midnight.
    EXPECT_TRUE(appts.out.contains(QStringLiteral("T00:00\t2880\tTrade fair")));
    EXPECT_GT(appts.out.count(QStringLiteral("Team stand-up")), 5);
    const ToolRun tasks = runTool({QStringLiteral("--db"), path, QStringLiteral("list"), QStringLiteral("tasks")});
    // Tasks must include a done one and an open one with "low" after a "-" field; contacts must
    // give exactly six lines.
    EXPECT_TRUE(tasks.out.contains(QStringLiteral("\tdone\t")));
    EXPECT_TRUE(tasks.out.contains(QStringLiteral("\t-\tlow\topen\t")));
    const ToolRun contacts = runTool({QStringLiteral("--db"), path, QStringLiteral("list"), QStringLiteral("contacts")});
    EXPECT_EQ(contacts.out.count(QLatin1Char('\n')), 6);
}
