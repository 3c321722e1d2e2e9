// The "Categories" page: its rules over copies of the tables (commit, custom pictures and their
// checks, Cancel leaving the tables alone) and the page fitting both screens.
#include "platform/scriptedui.h"
#include "sidefiles/categorytable.h"
#include "views/categoryartwork.h"
#include "views/categorypictures.h"
#include "views/categorysetupmodel.h"
#include "views/listcolor/ui/listcolorctrl.h"
#include "views/ui/categorysetupprop.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class CategorySetup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without a usable scratch folder the picture paths built later would point nowhere, so
        // the test stops here.
        ASSERT_TRUE(dir.isValid());
        for (int i = 0; i < 3; ++i) {
            CCategoryItem item(QStringLiteral("Cat%1").arg(i));
            item.m_recordId = 10 + i;
            // Only Cat1 starts with a built-in picture (4); -1 is the "no picture" value, shown as
            // picture row 0. The record ids 10, 11 and 12 are the keys the custom picture table
            // uses.
            item.m_icon = i == 1 ? 4 : -1;
            table.items().append(item);
        }
    }
    // A picture file of that size (magenta corner) in the scratch folder.
    QString picture(int side, const char *name)
    {
        QImage image(side, side, QImage::Format_RGB32);
        // The blue fill with one magenta corner pixel lets a test check that magenta becomes
        // transparent after loading.
        image.fill(qRgb(0, 0, 200));
        image.setPixel(0, 0, qRgb(255, 0, 255));
        // The file is written under the given name; the "not a picture" case below uses a name
        // that is never written.
        const QString path = dir.filePath(QLatin1String(name));
        image.save(path);
        return path;
    }

    QTemporaryDir dir;
    CCategoryTable table;
    CCustomIconTable icons;
    CScriptedUi ui;
};
} // namespace

TEST_F(CategorySetup, CommitChangesOnlyWhatTheUserChanged)
{
    CCategorySetupModel model(table, icons, ui);
    model.open();
    // Opening selects Cat0, whose icon -1 maps to row 0.
    EXPECT_EQ(model.pictureRow(), 0);
    model.select(1);
    EXPECT_EQ(model.pictureRow(), 5) << "row = icon + 1";
    EXPECT_FALSE(model.modified()) << "looking changes nothing";

    model.setColour(kRgb(255, 0, 0));
    // Row 8 is stored as icon 7, since row = icon + 1.
    model.setPictureRow(8);
    // Changes apply to the model's copy; selecting another category afterwards still leaves them
    // recorded there.
    model.select(2);
    EXPECT_TRUE(model.modified());
    EXPECT_EQ(model.categories().at(1).m_colour, kRgb(255, 0, 0));
    EXPECT_EQ(model.categories().at(1).m_icon, 7);
    EXPECT_EQ(table.at(1).m_icon, 4) << "the program's table waits for OK";
}

TEST_F(CategorySetup, CustomPictureMustDecodeAndBe8By8)
{
    // Each case gives the path the file dialog returns, whether browse keeps it for Cat0, and the
    // messages expected from the UI.
    const struct
    {
        const char *what;
        QString path;
        bool stored;
        QStringList messages;
    } cases[] = {
        {"8 x 8", picture(8, "ok.png"), true, {}},
        {"16 x 16", picture(16, "big.png"), false, {"Custom Icon Incorrect Size(8x8)."}},
        {"not a picture", dir.filePath("none.png"), false, {}},
        {"cancelled", QString(), false, {}},
    };
    for (const auto &c : cases) {
        // A fresh script and model per case keep queued answers and messages from leaking between
        // cases.
        CScriptedUi script;
        CCategorySetupModel model(table, icons, script);
        model.open();
        // In custom mode the Browse button is on and the built-in picture list is off.
        model.setCustom(true);
        EXPECT_TRUE(model.browseEnabled());
        EXPECT_FALSE(model.pictureListEnabled());
        // The queued name answers browse's file dialog; an empty QString plays the cancelled
        // dialog.
        script.queueFileName(c.path);
        EXPECT_EQ(model.browse(), c.stored) << c.what;
        EXPECT_EQ(script.messages(), c.messages) << c.what;
        model.commit();
        // Record id 10 is Cat0's, so the custom table holds the path only when browse accepted the
        // file.
        EXPECT_EQ(model.icons().pathFor(10), c.stored ? c.path : QString()) << c.what;
        if (c.stored) {
            EXPECT_EQ(model.customPicture().size(), QSize(8, 8));
            EXPECT_EQ(qAlpha(model.customPicture().pixel(0, 0)), 0) << "magenta is transparent";
            // A picture lookup built from the committed custom table finds one for Cat0.
            CCategoryPictures pictures(model.icons());
            EXPECT_NE(pictures.picture(model.categories().at(0)), nullptr);
        }
    }
}

TEST_F(CategorySetup, CustomPictureThatNoLongerLoadsIsReportedAndDrawsNothing)
{
    // Both Cat0 and Cat2 ask for a custom picture, but only record 10 (Cat0) has an entry, and its
    // file was never written.
    table.items()[0].m_icon = CCategoryItem::kCustomIcon;
    table.items()[2].m_icon = CCategoryItem::kCustomIcon;
    icons.upsert({dir.filePath("gone.png"), 10});
    CCategorySetupModel model(table, icons, ui);
    model.open();
    model.select(2);
    // Two reports are expected, whose texts differ only in the final full stop.
    EXPECT_EQ(ui.messages(), QStringList({"Unable to Load Custom Icon.", "Unable to Load Custom Icon"}));
    EXPECT_EQ(CCategoryPictures(icons).picture(table.at(0)), nullptr);
    EXPECT_EQ(icons.pathFor(10), dir.filePath("gone.png")) << "the entry stays";
}

TEST_F(CategorySetup, PageFitsBothScreensAndShowsTheCategories)
{
    for (const bool landscape : {false, true}) {
        // The page is built once in portrait and once in landscape.
        CCategorySetupProp page(table, icons, ui, landscape);
        const QSize screen = landscape ? QSize(320, 240) : QSize(240, 320);
        // The page must leave at least 8 pixels of the screen width free.
        EXPECT_LE(page.minimumWidth(), screen.width() - 8) << landscape;
        ASSERT_EQ(page.categoryList()->topLevelItemCount(), 3);
        EXPECT_EQ(page.categoryList()->rowData(1).picture, 4);
        // The picture list shows all 108 built-in pictures.
        EXPECT_EQ(page.pictureList()->topLevelItemCount(), 108);
    }
    // With no categories the model has no current row, and OK must leave it unmodified.
    CCategorySetupProp empty(CCategoryTable(), icons, ui, false);
    EXPECT_EQ(empty.model().current(), -1);
    empty.commit();
    EXPECT_FALSE(empty.model().modified()) << "an empty database: OK changes nothing";
}

TEST(CategoryArtwork, StripHoldsDistinctPicturesWithTransparentMagenta)
{
    const QImage strip = CCategoryArtwork::strip();
    // 864 x 8 holds 108 pictures of 8 x 8 placed side by side.
    EXPECT_EQ(strip.size(), QSize(864, 8));
    const QList<QImage> &pictures = CCategoryPictures::builtIn();
    ASSERT_EQ(pictures.size(), 108);
    QSet<QByteArray> seen;
    for (int i = 0; i < pictures.size(); ++i) {
        const QImage &p = pictures[i];
        ASSERT_EQ(p.size(), QSize(8, 8)) << i;
        int clear = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                clear += qAlpha(p.pixel(x, y)) == 0;
        // Of a picture's 64 pixels, at least one and fewer than 60 must be transparent.
        EXPECT_GT(clear, 0) << "picture " << i << " has no transparent pixel";
        EXPECT_LT(clear, 60) << "picture " << i << " is nearly empty";
        // The raw pixel bytes are the set key, so identical pictures collapse into one entry and
        // the count below drops.
        seen.insert(QByteArray(reinterpret_cast<const char *>(p.constBits()), int(p.sizeInBytes())));
    }
    EXPECT_EQ(seen.size(), 108) << "two pictures are the same";
}
