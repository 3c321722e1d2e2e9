// Writes onto a full disk (a small tmpfs, where this machine lets the test mount one): every
// way of replacing a file fails and leaves the old file as it was, never an empty one.
#include "platform/filereplacer.h"
#include "settings/themefile.h"
#include "sidefiles/archivefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/mount.h>
#include <unistd.h>

namespace {
class FullDisk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The tmpfs is mounted over the temporary directory itself, so every path() lands on the
        // 64 KiB disk. Without root, or when the mount fails, the whole fixture is skipped rather
        // than failed.
        if (geteuid() != 0 || mount("tmpfs", dir.path().toLocal8Bit().constData(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "cannot mount a small tmpfs here (needs root and mount rights); full-disk cases not run";
        mounted = true;
    }
    void TearDown() override
    {
        // TearDown also runs after a skip, so the flag keeps it from unmounting a directory that
        // was never mounted. MNT_DETACH detaches the mount even while a file on it is still open.
        if (mounted)
            umount2(dir.path().toLocal8Bit().constData(), MNT_DETACH);
    }
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    static QByteArray contents(const QString &file)
    {
        QFile f(file);
        // A file that cannot be opened reads as a marker text, so a missing target shows up as a
        // mismatch against the old contents instead of as empty bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    // Fills the rest of the disk.
    void fill() const
    {
        QFile filler(path("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        // Writes 4 KiB blocks until a write comes up short or a flush fails, which happens once
        // the disk is full. The filler file stays behind, so the writers that follow find no room.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

    QTemporaryDir dir;
    bool mounted = false;
};
} // namespace

TEST_F(FullDisk, ReplacingKeepsTheOldFile)
{
    const QByteArray old = "the old contents, still wanted";
    const struct
    {
        const char *what;
        std::function<bool(const QString &)> write;
    } writers[] = {
        {"file replacer", [](const QString &p) { return CFileReplacer::replace(p, QByteArray(492, 'x')); }},
        {"side file", [](const QString &p) { return CArchiveFile::write(p, QByteArray(58, 's')); }},
        {"theme", [](const QString &p) { return CThemeFile::save(p, CThemeValues()); }},
        {"large file", [](const QString &p) { return CFileReplacer::replace(p, QByteArray(1 << 20, 'L')); }},
    };
    for (const auto &w : writers) {
        const QString target = path(w.what);
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
        f.close();
    }
    fill();
    for (const auto &w : writers) {
        EXPECT_FALSE(w.write(path(w.what))) << w.what;
        EXPECT_EQ(contents(path(w.what)), old) << w.what;
    }
    // No temporary file left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), int(std::size(writers)) + 1);
    QString error;
    // The third argument receives a message, and a failed replace must fill it in.
    EXPECT_FALSE(CFileReplacer::replace(path("file replacer"), "x", &error));
    EXPECT_FALSE(error.isEmpty());
}
