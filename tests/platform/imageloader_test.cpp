// Image loading: fit within the maximum keeping the aspect, 24-bit result, none for bad files.
#include "platform/qt/imageloader.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Saves a solid RGB32 picture of the given size and format into the temporary folder and returns
// its path. A failed save is recorded as a test failure, but the path is still returned.
QString savePicture(const QTemporaryDir &dir, const QString &name, QSize size, const char *format,
                    QColor colour = QColor(200, 10, 30))
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    const QString path = dir.filePath(name);
    EXPECT_TRUE(img.save(path, format));
    return path;
}
} // namespace

TEST(ImageLoader, FitsWithinTheMaximumKeepingTheAspect)
{
    QTemporaryDir dir;
    // Each case gives the picture's own size, the format it is saved in, the bounds passed to
    // load, and the size load must give back.
    struct Case { QSize natural; const char *format; int maxW, maxH; QSize expected; };
    // Each bound is applied so the aspect is kept. For 400 x 200 into 100 x 100 the smaller ratio
    // is 100/400 = 0.25, which gives 100 x 50. For 2000 x 1 into 10 x 10 the height would scale
    // below one pixel and stays at 1.
    const Case cases[] = {
        {{400, 200}, "PNG", 100, 100, {100, 50}},
        {{200, 400}, "BMP", 500, 100, {50, 100}},
        {{8, 8}, "BMP", 500, 500, {8, 8}},         // never scaled up
        {{3000, 10}, "PNG", 500, 500, {500, 1}},
        {{2000, 1}, "PNG", 10, 10, {10, 1}},        // at least one pixel high
        {{160, 120}, "JPG", 2000, 2000, {160, 120}},
    };
    int n = 0;
    for (const Case &c : cases) {
        // Names come from the counter and the lowered format (p0.png, p1.bmp, p2.bmp and so on).
        // The colour check after the loop reopens p2.bmp, the unscaled 8 x 8 BMP.
        const QString path = savePicture(dir, QString("p%1.%2").arg(n++).arg(c.format).toLower(), c.natural, c.format);
        const QImage img = CImageLoader::load(path, c.maxW, c.maxH);
        ASSERT_FALSE(img.isNull()) << c.format;
        EXPECT_EQ(img.size(), c.expected) << c.natural.width() << "x" << c.natural.height();
        EXPECT_EQ(img.format(), QImage::Format_RGB888);
    }
    const QImage red = CImageLoader::load(dir.filePath("p2.bmp"), 500, 500);
    // BMP is stored without loss and this picture is not scaled, so the pixel must keep the exact
    // fill colour.
    EXPECT_EQ(red.pixelColor(3, 3), QColor(200, 10, 30));
}

TEST(ImageLoader, MissingUndecodableOrMislabelledFiles)
{
    QTemporaryDir dir;
    // A missing file, bytes that decode as no image, and a directory each give a null image.
    EXPECT_TRUE(CImageLoader::load(dir.filePath("none.bmp"), 500, 500).isNull());
    QFile junk(dir.filePath("junk.jpg"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(512, '\x5a'));
    junk.close();
    EXPECT_TRUE(CImageLoader::load(junk.fileName(), 500, 500).isNull());
    EXPECT_TRUE(CImageLoader::load(dir.path(), 500, 500).isNull()); // a folder

    // A PNG named .gif is decoded by its content; transparent parts turn white.
    QImage clear(4, 4, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    clear.setPixelColor(0, 0, QColor(0, 0, 255));
    ASSERT_TRUE(clear.save(dir.filePath("really-png.gif"), "PNG"));
    const QImage img = CImageLoader::load(dir.filePath("really-png.gif"), 500, 500);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.format(), QImage::Format_RGB888);
    EXPECT_EQ(img.pixelColor(0, 0), QColor(0, 0, 255));
    // The far corner was left transparent. It must come back as opaque white in the 24-bit result.
    EXPECT_EQ(img.pixelColor(3, 3), QColor(255, 255, 255));
}
