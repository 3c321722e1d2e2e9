// The loading screen: the logo files beside the program, their size limit and the picture
// used without one.
#include "platform/recordingcanvas.h"
#include "views/loadingscreen.h"
#include "views/viewpictures.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Loader handed to CLoadingScreen. It scales down, keeping the aspect ratio, only when either side
// is over the maximum. An undecodable file gives a null image, returned unchanged.
QImage readScaled(const QString &path, QSize maximum)
{
    QImageReader reader(path);
    QImage image = reader.read();
    if (!image.isNull() && (image.width() > maximum.width() || image.height() > maximum.height()))
        image = image.scaled(maximum, Qt::KeepAspectRatio);
    return image;
}

// Fills the picture with one colour so a pixel can be checked later. A name ending in ".gif" is
// saved as PNG; other names let Qt choose the format from the suffix.
void writePicture(const QString &path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 30));
    ASSERT_TRUE(image.save(path, path.endsWith(QStringLiteral(".gif")) ? "PNG" : nullptr));
}
} // namespace

TEST(LoadingScreen, LogoBelowTheLimitIsShownWithTheStripAbove)
{
    QTemporaryDir folder;
    // 175 x 175 is accepted; the next test shows a 176-pixel width is refused.
    writePicture(folder.filePath(QStringLiteral("kplogo.bmp")), QSize(175, 175));
    CViewPictures pictures;
    CLoadingScreen screen(pictures, folder.path(), readScaled);
    CRecordingCanvas canvas(QSize(240, 320));
    screen.paint(canvas, QSize(240, 320));
    const auto drawn = canvas.ops(CanvasOp::Kind::Picture);
    ASSERT_EQ(drawn.size(), 2);
    // Centred: (240 - 175) / 2 = 32 and (320 - 175) / 2 = 72 with integer division.
    EXPECT_EQ(drawn[0].rect, QRect(32, 72, 175, 175));
    // The 100 x 11 strip is centred across, (240 - 100) / 2 = 70, and sits 14 pixels above the
    // logo's top.
    EXPECT_EQ(drawn[1].rect, QRect(70, 72 - 14, 100, 11));
    EXPECT_TRUE(screen.customLogo());
    // A pixel inside the logo carries the fill colour written by writePicture.
    EXPECT_EQ(canvas.colourAt(100, 100), kRgb(10, 20, 30));
}

TEST(LoadingScreen, LargeLogoIsIgnoredAndEndsTheSearch)
{
    // A 176 x 100 "kplogo.bmp" is refused, and the ".jpg" after it is not tried.
    QTemporaryDir folder;
    writePicture(folder.filePath(QStringLiteral("kplogo.bmp")), QSize(176, 100));
    writePicture(folder.filePath(QStringLiteral("kplogo.jpg")), QSize(50, 50));
    CViewPictures pictures;
    CLoadingScreen screen(pictures, folder.path(), readScaled);
    CRecordingCanvas canvas(QSize(240, 320));
    screen.paint(canvas, QSize(240, 320));
    const auto drawn = canvas.ops(CanvasOp::Kind::Picture);
    ASSERT_EQ(drawn.size(), 1);
    // The built-in 125 x 100 picture, centred: (240 - 125) / 2 = 57, (320 - 100) / 2 = 110.
    EXPECT_EQ(drawn[0].rect, QRect(57, 110, 125, 100));
    EXPECT_FALSE(screen.customLogo());
}

TEST(LoadingScreen, UndecodableFileGivesWayToTheNextName)
{
    QTemporaryDir folder;
    QFile broken(folder.filePath(QStringLiteral("kplogo.bmp")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    // This ".gif" holds PNG data, as writePicture saves it; reading it still succeeds.
    writePicture(folder.filePath(QStringLiteral("kplogo.gif")), QSize(40, 30));
    CViewPictures pictures;
    CLoadingScreen screen(pictures, folder.path(), readScaled);
    // The unreadable ".bmp" does not end the search, unlike an oversized one.
    EXPECT_EQ(screen.findLogo().size(), QSize(40, 30));
}

TEST(ViewPictures, StripsAndMarkersHaveTheirSizes)
{
    CViewPictures pictures;
    EXPECT_EQ(pictures.smallStrip().size(), QSize(CViewPictures::kSmallCount * 8, 8));
    EXPECT_EQ(pictures.largeStrip().height(), 16);
    EXPECT_EQ(pictures.leftMarker().size(), QSize(4, 8));
    EXPECT_EQ(pictures.loadingPicture().size(), QSize(125, 100));
    EXPECT_EQ(pictures.logoStrip().size(), QSize(100, 11));
    // The magenta corner pixel marks the strip's transparent colour.
    EXPECT_EQ(pictures.smallStrip().pixelColor(0, 0), QColor(255, 0, 255)); // transparent corner
}
