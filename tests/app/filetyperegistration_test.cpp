// File types registered the freedesktop way, and a failed write reported.
#include "app/artwork.h"
#include "app/filetyperegistration.h"
#include "platform/scriptedui.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Both file-type icons at 32 pixels, as handed to the registration it writes out.
CFileTypeRegistration::Icons icons()
{
    return {CArtwork::dataFileIcon(32), CArtwork::themeFileIcon(32)};
}
// Gives an empty array when the file cannot be opened, so a missing file simply fails the contains
// checks that follow.
QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// A stale package file is written first to show that registration replaces it. The 16x16 size
// check on the theme icon shows icons are written at a size other than the 32 pixels supplied.
TEST(FileTypeRegistration, WritesPackageIconsAndDesktopEntry)
{
    QTemporaryDir dir;
    CFileTypeRegistration reg(dir.path(), "/opt/korv/bin/KorvPIM", icons());
    // Whatever was there before is replaced.
    QDir().mkpath(dir.filePath("mime/packages"));
    QFile old(reg.mimePackagePath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("stale");
    old.close();

    CScriptedUi ui;
    EXPECT_TRUE(reg.registerTypes(ui));
    EXPECT_TRUE(ui.messages().isEmpty());

    const QByteArray mime = read(reg.mimePackagePath());
    for (const char *text : {"application/x-kpdatafile", "<comment>KPData</comment>", "*.kpd",
                             "application/x-kpthemefile", "<comment>KPTheme</comment>", "*.kpt"})
        EXPECT_TRUE(mime.contains(text)) << text;
    const QByteArray desktop = read(reg.desktopEntryPath());
    EXPECT_TRUE(desktop.contains("Exec=\"/opt/korv/bin/KorvPIM\" %f"));
    EXPECT_TRUE(desktop.contains("MimeType=application/x-kpdatafile;application/x-kpthemefile;"));
    for (const QString &file : reg.targetFiles()) {
        ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
        if (file.endsWith(".png")) {
            EXPECT_FALSE(QImage(file).isNull()) << file.toStdString();
        }
    }
    EXPECT_EQ(QImage(dir.filePath("icons/hicolor/16x16/mimetypes/application-x-kpthemefile.png")).size(),
              QSize(16, 16));
}

TEST(FileTypeRegistration, FailedWriteShowsTheMessageAndStops)
{
    QTemporaryDir dir;
    CFileTypeRegistration reg(dir.path(), "/usr/bin/KorvPIM", icons());
    // A folder where the package file should go: the write fails.
    QDir().mkpath(reg.mimePackagePath());
    CScriptedUi ui;
    // On that failure registerTypes returns false and shows one message under the application
    // caption. No desktop entry exists afterwards, because the steps stop at the first failed
    // write.
    EXPECT_FALSE(reg.registerTypes(ui));
    EXPECT_EQ(ui.messages(), QStringList{"Registry Error - Unable to Register"});
    EXPECT_EQ(ui.shown().at(0).caption, "Korv-Planner");
    EXPECT_FALSE(QFile::exists(reg.desktopEntryPath())); // stopped at that step
}

TEST(FileTypeRegistration, FolderThatCannotBeMadeIsSkippedSilently)
{
    QTemporaryDir dir;
    CFileTypeRegistration reg(dir.path(), "/usr/bin/KorvPIM", icons());
    // A plain file named like the icons folder: its icons are skipped, the rest is written.
    QFile blocker(dir.filePath("icons"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    CScriptedUi ui;
    EXPECT_FALSE(reg.registerTypes(ui));
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_TRUE(QFile::exists(reg.mimePackagePath()));
    EXPECT_TRUE(QFile::exists(reg.desktopEntryPath()));
}
