// The settings rules over the real INI file: hand-edited out-of-range values are rewritten,
// a damaged file gives the defaults.
#include "platform/qt/settingsprofilestore.h"
#include "settings/areasettings.h"
#include "settings/viewsettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Returns empty bytes when the file cannot be opened, so a missing file fails the contains checks
// instead of crashing the test.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

TEST(SettingsFile, OutOfRangeAreaAndScheduleViewAreRewrittenAsZero)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("KorvPIM.conf");
    // VIEWTYPE 6 and SCHEDVIEW 9 are out of range, while TASKSORT 4 is there to show that other
    // keys are left untouched.
    writeAll(path, "[Settings]\nVIEWTYPE=6\nSCHEDVIEW=9\nTASKSORT=4\n");
    CSettingsProfileStore store(path);
    EXPECT_EQ(CAreaSettings::readViewType(store), 0);
    EXPECT_EQ(CAreaSettings::readSchedView(store), 0);
    // Reading the raw file after both reads shows that the zero rewrite reached the INI file on
    // disk, not just the values returned.
    const QByteArray text = readAll(path);
    EXPECT_TRUE(text.contains("VIEWTYPE=0")) << text.constData();
    EXPECT_TRUE(text.contains("SCHEDVIEW=0")) << text.constData();
    EXPECT_TRUE(text.contains("TASKSORT=4")) << text.constData();
}

TEST(SettingsFile, DamagedFileGivesDefaults)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("KorvPIM.conf");
    // A broken section header, control and high bytes, and 3000 zero bytes together leave nothing
    // readable. Every field must then match a default-built CViewSettings, and CURFILTER must be
    // -1.
    QByteArray garbage("[Settings\n\x01\x02\xff\xfe=VIEWTYPE\n[[[\n=\n");
    garbage.append(QByteArray(3000, '\0'));
    writeAll(path, garbage);
    const CViewSettings s = CViewSettings::load(CSettingsProfileStore(path));
    const CViewSettings defaults;
    EXPECT_EQ(s.viewType, defaults.viewType);
    EXPECT_EQ(s.titlePrimary, defaults.titlePrimary);
    EXPECT_EQ(s.fontHeight, defaults.fontHeight);
    EXPECT_EQ(s.curFilter, -1);
}
