// The hostile-file corpus (tests/data/hostile, large files made by its make_large.py) imported
// by the real korvpim-store, each in a process of its own under a time and memory limit: every
// file ends with exit 0 or 1 within 5 s and 256 MB, the items already in the store stay, and a
// month listing afterwards is still quick.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define KORV_SANITIZED 1 // the sanitizer reserves far more address space and runs slower
#endif

namespace {
constexpr int kTimeLimitMs = 5000;
constexpr rlim_t kMemoryLimit = 256u << 20;

// Files whose import time is bound by the store's category table rather than the readers;
// listed here until that table is read in linear time.

QString tool() { return QCoreApplication::applicationDirPath() + QStringLiteral("/korvpim-store"); }

struct Outcome
{
    bool finished = false; // ended by itself within the time limit
    int code = -1;         // exit code, -1 when killed by a signal
    long maxRssKb = 0;
    qint64 ms = 0;
};

// Runs the tool with an address-space limit, killing it at the time limit.
Outcome runLimited(const QStringList &args, int timeLimitMs)
{
    QList<QByteArray> store{QFile::encodeName(tool())};
    for (const QString &a : args)
        store << a.toLocal8Bit();
    std::vector<char *> argv;
    for (QByteArray &a : store)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    QElapsedTimer clock;
    clock.start();
    const pid_t child = fork();
    if (child == 0) {
#ifndef KORV_SANITIZED
        const rlimit limit{kMemoryLimit, kMemoryLimit};
        setrlimit(RLIMIT_AS, &limit);
#endif
        const int null = ::open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    Outcome out;
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        if (clock.elapsed() > timeLimitMs) {
            kill(child, SIGKILL);
            wait4(child, &status, 0, &usage);
            out.ms = clock.elapsed();
            return out;
        }
        usleep(5000);
    }
    out.ms = clock.elapsed();
    out.finished = true;
    out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    out.maxRssKb = usage.ru_maxrss;
    return out;
}

QString runTool(const QStringList &args, int *code)
{
    QProcess p;
    p.start(tool(), args);
    p.waitForFinished(60000);
    *code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput());
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

TEST(HostileCorpus, EveryFileEndsInTimeAndLeavesTheStoreWhole)
{
    const QString source = qEnvironmentVariable("KORV_SOURCE_DIR", QStringLiteral("."));
    const QDir corpus(source + QStringLiteral("/tests/data/hostile"));
    ASSERT_TRUE(corpus.exists()) << corpus.path().toStdString();
    QTemporaryDir work;
    const QString db = work.filePath(QStringLiteral("pim.db"));
    const QString large = work.filePath(QStringLiteral("large"));

    // Made at test time: the large files, a pipe and a link to an endless device.
    QProcess make;
    make.start(QStringLiteral("python3"), {corpus.filePath(QStringLiteral("make_large.py")), large});
    ASSERT_TRUE(make.waitForFinished(60000) && make.exitCode() == 0) << make.readAllStandardError().toStdString();
    ASSERT_EQ(mkfifo(QFile::encodeName(work.filePath(QStringLiteral("pipe.ics"))).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), work.filePath(QStringLiteral("zero.ics"))));

    // The baseline every import must leave alone.
    writeFile(work.filePath(QStringLiteral("baseline.ics")),
              "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTSTART:20250610T100000\r\nDURATION:PT1H\r\n"
              "SUMMARY:Baseline meeting\r\nEND:VEVENT\r\nBEGIN:VTODO\r\nSUMMARY:Baseline task\r\nEND:VTODO\r\n"
              "END:VCALENDAR\r\n");
    int code = -1;
    runTool({QStringLiteral("--db"), db, QStringLiteral("import"), work.filePath(QStringLiteral("baseline.ics"))},
            &code);
    ASSERT_EQ(code, 0);
    auto baselineIntact = [&] {
        int a = -1, t = -1;
        const QString appts = runTool({QStringLiteral("--db"), db, QStringLiteral("list"), QStringLiteral("appointments"),
                                       QStringLiteral("--from"), QStringLiteral("2025-06-10"), QStringLiteral("--to"),
                                       QStringLiteral("2025-06-11")},
                                      &a);
        const QString tasks = runTool({QStringLiteral("--db"), db, QStringLiteral("list"), QStringLiteral("tasks")}, &t);
        return a == 0 && t == 0 && appts.contains(QLatin1String("Baseline meeting")) &&
               tasks.contains(QLatin1String("Baseline task"));
    };

    QStringList files;
    for (const QString &name : corpus.entryList(QDir::Files, QDir::Name))
        if (!name.endsWith(QLatin1String(".py")))
            files << corpus.filePath(name);
    for (const QString &name : QDir(large).entryList(QDir::Files, QDir::Name))
        files << large + QLatin1Char('/') + name;
    files << work.filePath(QStringLiteral("pipe.ics")) << work.filePath(QStringLiteral("zero.ics"))
          << QStringLiteral("/dev/zero");

#ifdef KORV_SANITIZED
    const int limitMs = 4 * kTimeLimitMs;
    const long limitKb = 3 * long(kMemoryLimit >> 10); // the sanitizer's shadow and quarantine
#else
    const int limitMs = kTimeLimitMs;
    const long limitKb = long(kMemoryLimit >> 10);
#endif
    for (const QString &file : files) {
        const QString name = QFileInfo(file).fileName();
        const Outcome o = runLimited({QStringLiteral("--db"), db, QStringLiteral("import"), file}, limitMs);
        EXPECT_TRUE(o.finished) << name.toStdString() << ": still running after " << o.ms << " ms";
        EXPECT_TRUE(o.code == 0 || o.code == 1) << name.toStdString() << ": exit " << o.code;
        EXPECT_LE(o.maxRssKb, limitKb) << name.toStdString();
        EXPECT_TRUE(baselineIntact()) << "after " << name.toStdString();
    }

    QElapsedTimer clock;
    clock.start();
    const QString month = runTool({QStringLiteral("--db"), db, QStringLiteral("list"), QStringLiteral("appointments"),
                                   QStringLiteral("--from"), QStringLiteral("2026-03-01"), QStringLiteral("--to"),
                                   QStringLiteral("2026-04-01")},
                                  &code);
    EXPECT_EQ(code, 0);
    EXPECT_LT(clock.elapsed(), limitMs);
    EXPECT_TRUE(month.contains(QLatin1String("2026-03-31T23:59\t1\ttick"))) << "the minute series reaches the month's end";
}
