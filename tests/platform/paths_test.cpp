// Folder mapping follows the XDG variables in force at each call.
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Sets an environment variable for its lifetime. On destruction it puts back the earlier value, or
// removes the variable if it was not set before.
struct EnvGuard
{
    QByteArray name, old;
    bool had;
    EnvGuard(const char *n, const QString &value) : name(n), old(qgetenv(n)), had(qEnvironmentVariableIsSet(n))
    {
        qputenv(n, value.toLocal8Bit());
    }
    ~EnvGuard() { had ? qputenv(name, old) : qunsetenv(name); }
};
} // namespace

TEST(Paths, FoldersFollowTheXdgVariables)
{
    QTemporaryDir dir;
    const QString root = QDir(dir.path()).canonicalPath();
    EnvGuard config("XDG_CONFIG_HOME", root + "/cfg");
    EnvGuard data("XDG_DATA_HOME", root + "/data");
    EnvGuard docs("XDG_DOCUMENTS_DIR", root + "/Docs");

    // Each folder comes back with a trailing slash. The config folder is taken from
    // XDG_CONFIG_HOME as it is set at this call.
    EXPECT_EQ(CPaths::configFolder(), root + "/cfg/Halvorix/");
    EXPECT_EQ(CPaths::settingsFile(), root + "/cfg/Halvorix/KorvPIM.conf");
    EXPECT_EQ(CPaths::dataFolder(), root + "/data/KorvPIM/");
    EXPECT_EQ(CPaths::documentsFolder(), root + "/Docs/");
    // Place 0 gives the data folder and place 1 gives the documents folder.
    EXPECT_EQ(CPaths::sideFilePath(0, "cgyinfo.kpd"), root + "/data/KorvPIM/cgyinfo.kpd");
    EXPECT_EQ(CPaths::sideFilePath(1, "cgyinfo.kpd"), root + "/Docs/cgyinfo.kpd");
    // A negative place also gives the documents folder.
    EXPECT_EQ(CPaths::sideFileFolder(-5), root + "/Docs/");
    EXPECT_EQ(CPaths::programFolder(), QCoreApplication::applicationDirPath() + "/");
    EXPECT_TRUE(CPaths::homeFolder().endsWith('/'));
    // ensureFolder creates the data folder, which does not exist yet under the fresh temporary
    // root.
    EXPECT_TRUE(CPaths::ensureFolder(CPaths::dataFolder()));
    EXPECT_TRUE(QDir(root + "/data/KorvPIM").exists());
}
