// A program killed while it saves cgyinfo.kpd: a child process saves two different tables in
// turn without pause and is killed at random moments; every time the file left behind is one
// of the two tables whole, never a mix, a part or nothing.
#include "sidefiles/categorytable.h"
#include "sidefiles/archivewriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
CArchiveWriter tableBytes(int categories, std::uint32_t colour)
{
    CArchiveWriter out;
    out.writeCount(categories);
    for (int i = 0; i < categories; ++i) {
        CCategoryItem item(QStringLiteral("Category number %1").arg(i));
        item.m_colour = colour;
        item.write(out);
    }
    return out;
}
} // namespace

TEST(KillDuringSave, FileIsAlwaysOneWholeVersion)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A file of its own, written the way every side file is.
    const QString path = dir.filePath(CCategoryTable::fileName());
    // Big enough that a save takes a while; the two versions differ in length and content.
    const CArchiveWriter versions[2] = {tableBytes(3000, 0x00112233), tableBytes(2000, 0x00445566)};
    ASSERT_TRUE(versions[0].saveTo(path));

    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> delay(0, 20000); // microseconds
    for (int round = 0; round < 60; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; i = 1 - i)
                versions[i].saveTo(path);
        }
        usleep(useconds_t(delay(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "round " << round;
        const QByteArray bytes = file.readAll();
        ASSERT_TRUE(bytes == versions[0].bytes() || bytes == versions[1].bytes())
            << "round " << round << ": " << bytes.size() << " bytes";
    }
}
