// The organizer started as a real program on a bad --db: a missing folder and a file that is
// not a store are named on standard error, the run fails and nothing is created.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sqlite3.h>

namespace {
// The exit code, or -1 for a crash or timeout, together with what was written to standard error.
struct Outcome
{
    int code = -1;
    QString errors;
};

// Runs the KorvPIM binary next to the test with its home, config, data and runtime folders all
// under home, so the user's own settings are neither read nor changed; the offscreen platform lets
// it run without a display.
Outcome organizer(const QTemporaryDir &home, const QStringList &arguments)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/KorvPIM"), arguments);
    // A run longer than 30 seconds is killed and keeps the default code of -1.
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    // A crash counts as -1 even if an exit code is present.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardError())};
}

// A store file as the store writes it, then marked as written by a later version.
bool markNewer(const QString &path)
{
    sqlite3 *db = nullptr;
    // user_version is SQLite's header field for the version number, and this value marks the file
    // as coming from a later version.
    const bool ok = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK
        && sqlite3_exec(db, "PRAGMA user_version = 9999", nullptr, nullptr, nullptr) == SQLITE_OK;
    // sqlite3_close accepts a null handle, so it is called whether or not the open succeeded.
    sqlite3_close(db);
    return ok;
}
} // namespace

TEST(Startup, MissingDatabaseFolderIsRefusedWithStatusTwo)
{
    QTemporaryDir home;
    const QString missing = home.filePath(QStringLiteral("no/such/folder"));
    // With --screenshot the program finishes by itself after the picture, so no user input is
    // needed.
    const Outcome run = organizer(home, {QStringLiteral("--db"), missing + QStringLiteral("/pim.db"),
                                     QStringLiteral("--screenshot"), home.filePath(QStringLiteral("shot.png"))});
    // Status 2 is the refusal for a database folder that does not exist.
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.errors.contains(missing + QStringLiteral(" does not exist"))) << qPrintable(run.errors);
    // Neither the folders nor the screenshot are made, because the run stops before any window is
    // drawn.
    EXPECT_FALSE(QDir(home.filePath(QStringLiteral("no"))).exists()) << "no folder is made";
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("shot.png"))));
}

TEST(Startup, NewStoreInAnExistingFolderIsCreated)
{
    QTemporaryDir home;
    const QString db = home.filePath(QStringLiteral("new.db"));
    // A store that does not exist yet, in a folder that does, is created, and the run exits with 0
    // and its screenshot.
    const Outcome run = organizer(home, {QStringLiteral("--db"), db, QStringLiteral("--screenshot"),
                                     home.filePath(QStringLiteral("shot.png"))});
    EXPECT_EQ(run.code, 0) << qPrintable(run.errors);
    EXPECT_TRUE(QFile::exists(db));
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("shot.png"))));
}

TEST(Startup, FileThatIsNoStoreIsNamedOnceAndTheScreenshotRunFails)
{
    QTemporaryDir home;
    const QString text = home.filePath(QStringLiteral("notes.txt"));
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("shopping list\nmilk\n");
    }
    const QString newer = home.filePath(QStringLiteral("newer.db"));
    {
        // A fresh store from a first run, then a later version's mark.
        ASSERT_EQ(organizer(home, {QStringLiteral("--db"), newer, QStringLiteral("--screenshot"),
                                   home.filePath(QStringLiteral("first.png"))}).code, 0);
        ASSERT_TRUE(markNewer(newer));
    }
    // Each bad file is paired with the message expected for it.
    const struct { QString file; QString says; } cases[] = {
        {text, text + QStringLiteral(" is not a KorvPIM store")},
        {newer, newer + QStringLiteral(" was written by a newer version")},
    };
    for (const auto &c : cases) {
        const QString shot = home.filePath(QStringLiteral("shot.png"));
        const Outcome run = organizer(home, {QStringLiteral("--db"), c.file, QStringLiteral("--screenshot"), shot});
        EXPECT_NE(run.code, 0) << qPrintable(c.file);
        // The message must appear exactly once, not repeated by each step that touches the file.
        EXPECT_EQ(run.errors.count(c.says), 1) << qPrintable(run.errors);
        EXPECT_FALSE(QFile::exists(shot));
    }
    // The failed opening must not have turned the text file into a store or truncated it.
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("shopping list\nmilk\n")) << "left untouched";
}

TEST(Startup, ScreenshotRunPrintsARegistrationFailureInsteadOfWaiting)
{
    QTemporaryDir home;
    // The file-type package cannot be written where a folder of that name stands.
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("data/mime/packages/korvpim.xml"))));
    const QString shot = home.filePath(QStringLiteral("shot.png"));
    // A file-type registration that fails is printed to standard error instead of waiting on a
    // dialog, and the run still succeeds with its screenshot.
    const Outcome run = organizer(home, {QStringLiteral("--db"), home.filePath(QStringLiteral("pim.db")),
                                         QStringLiteral("--screenshot"), shot});
    EXPECT_EQ(run.code, 0);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("Registry Error - Unable to Register"))) << qPrintable(run.errors);
    EXPECT_TRUE(QFile::exists(shot));
}
