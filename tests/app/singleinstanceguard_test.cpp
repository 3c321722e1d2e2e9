// The single-instance socket against other local users: only a private folder is used, and a
// connection from another user is closed unread.
#include "app/singleinstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// User and group id given to folders and to the forked child to stand for another local user;
// giving anything this id needs root.
constexpr uid_t kOtherUser = 65534;

// Sets or clears an environment variable for one scope and restores the earlier state when
// destroyed, so one test's TMPDIR or XDG_RUNTIME_DIR does not carry into the next.
class EnvironmentVariable
{
public:
    // m_had is taken before the change, so a variable that was set to an empty value is restored
    // as set rather than removed.
    EnvironmentVariable(const char *name, const QByteArray &value) : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        // A null QByteArray means unset; an empty but non-null one would set the variable to an
        // empty string.
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    ~EnvironmentVariable() { m_had ? qputenv(m_name, m_old) : qunsetenv(m_name); }

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char *m_name;
    QByteArray m_old;
    bool m_had;
};
} // namespace

TEST(SingleInstanceGuard, OnlyPrivateFoldersCount)
{
    QTemporaryDir dir;
    // Each case gives the folder's mode, whether to give it to the other user, and the expected
    // answer; only the 0700 folder owned by the current user counts as private.
    const struct
    {
        const char *name;
        mode_t mode;
        bool otherOwner;
        bool isPrivate;
    } cases[] = {{"own", 0700, false, true}, {"open", 0755, false, false}, {"group", 0770, false, false},
                 {"foreign", 0700, true, false}};
    for (const auto &c : cases) {
        const QByteArray path = QFile::encodeName(dir.filePath(QLatin1String(c.name)));
        ASSERT_EQ(mkdir(path.constData(), c.mode), 0);
        // chmod follows mkdir because the process umask may clear bits from the mode passed to
        // mkdir.
        chmod(path.constData(), c.mode);
        if (c.otherOwner && (geteuid() != 0 || chown(path.constData(), kOtherUser, kOtherUser) != 0))
            continue; // needs root to give a folder away
        EXPECT_EQ(CSingleInstance::isPrivateFolder(QString::fromLocal8Bit(path)), c.isPrivate) << c.name;
    }
    // A symbolic link to the private folder is refused, and so is a path that does not exist.
    ASSERT_TRUE(QFile::link(dir.filePath("own"), dir.filePath("link")));
    EXPECT_FALSE(CSingleInstance::isPrivateFolder(dir.filePath("link")));
    EXPECT_FALSE(CSingleInstance::isPrivateFolder(dir.filePath("missing")));
}

TEST(SingleInstanceGuard, WithoutARuntimeFolderTheSocketStaysPrivate)
{
    QTemporaryDir tmp;
    // The null value unsets XDG_RUNTIME_DIR, so the name must come from the temporary folder that
    // TMPDIR points at.
    const EnvironmentVariable runtime("XDG_RUNTIME_DIR", QByteArray());
    const EnvironmentVariable temp("TMPDIR", QFile::encodeName(tmp.path()));
    const QString name = CSingleInstance::defaultServerName();
    ASSERT_FALSE(name.isEmpty());
    // The folder chosen for the socket must pass the same private-folder check as above.
    EXPECT_TRUE(CSingleInstance::isPrivateFolder(QFileInfo(name).path())) << name.toStdString();
    EXPECT_TRUE(name.startsWith(tmp.path()));

    // Another user took every folder name first: no socket rather than theirs.
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to create folders of another user";
    QTemporaryDir hostile;
    const EnvironmentVariable temp2("TMPDIR", QFile::encodeName(hostile.path()));
    // Each of these three folder names is created in advance, world-writable and owned by the
    // other user, so none of them can pass as private.
    for (const QString &leaf : {QStringLiteral("runtime-%1").arg(QString::fromLocal8Bit(qgetenv("USER"))),
                                QStringLiteral("runtime-root"), QStringLiteral("korvpim-%1").arg(getuid())}) {
        const QByteArray path = QFile::encodeName(hostile.filePath(leaf));
        mkdir(path.constData(), 0777);
        chmod(path.constData(), 0777);
        ASSERT_EQ(chown(path.constData(), kOtherUser, kOtherUser), 0);
    }
    // With no usable folder the name is empty, and a wake-up sent to an empty name fails.
    EXPECT_EQ(CSingleInstance::defaultServerName(), QString());
    EXPECT_FALSE(CSingleInstance::sendWakeUp(1, QString(), 200));
}

TEST(SingleInstanceGuard, WakeUpFromAnotherUserIsIgnored)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to connect as another user";
    QTemporaryDir dir;
    // The folder at 0755 and the socket at 0777 let the other user reach and connect, so only the
    // organizer's own check can keep the line out.
    chmod(QFile::encodeName(dir.path()).constData(), 0755);
    const QString name = dir.filePath("korvpim.sock");
    CSingleInstance organizer(name);
    ASSERT_TRUE(organizer.listen());
    chmod(QFile::encodeName(name).constData(), 0777);
    QList<int> areas;
    QObject::connect(&organizer, &CSingleInstance::wakeUp, [&](int area) { areas << area; });

    // The child switches to the other user before connecting; exit code 2, 3 or 4 names the step
    // that failed, and 0 means the line was written.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Another local user sends a wake-up.
        if (setgid(kOtherUser) != 0 || setuid(kOtherUser) != 0)
            _exit(2);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, QFile::encodeName(name).constData(), sizeof address.sun_path - 1);
        if (connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
            _exit(3);
        const char line[] = "1055 2\n";
        // sizeof line - 1 leaves out the terminating null.
        _exit(write(fd, line, sizeof line - 1) == sizeof line - 1 ? 0 : 4);
    }
    QElapsedTimer clock;
    clock.start();
    int status = 0;
    // The event loop keeps running until the child has exited and at least 500 ms have passed, so
    // the organizer has a chance to read the connection before areas is checked.
    while (waitpid(child, &status, WNOHANG) == 0 || clock.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The line is well formed, so an empty list shows it was dropped because it came from another
    // user.
    EXPECT_TRUE(areas.isEmpty());
}
