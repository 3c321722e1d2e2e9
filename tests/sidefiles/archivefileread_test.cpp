// Side-file reading takes only regular files, whole: a pipe or a device never keeps it waiting.
#include "sidefiles/archivefile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

// read returns nullopt for a FIFO, a symlink to /dev/zero, the device itself, a folder and a
// missing path. All five must finish within a second, so none may block waiting for a writer or
// read without end.
TEST(ArchiveFileRead, RegularFilesOnly)
{
    QTemporaryDir dir;
    const QString theme = dir.filePath("small.kpt");
    QFile f(theme);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(58, 't'));
    f.close();
    const QString pipe = dir.filePath("pipe.kpt");
    // Nothing ever opens this FIFO for writing, so a plain open for reading would block.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString link = dir.filePath("zero.kpt");
    ASSERT_TRUE(QFile::link("/dev/zero", link));

    EXPECT_EQ(CArchiveFile::read(theme), QByteArray(58, 't'));
    QElapsedTimer clock;
    clock.start();
    for (const QString &path : {pipe, link, QStringLiteral("/dev/zero"), dir.path(), dir.filePath("missing")})
        EXPECT_EQ(CArchiveFile::read(path), std::nullopt) << path.toStdString();
    EXPECT_LT(clock.elapsed(), 1000);
}
