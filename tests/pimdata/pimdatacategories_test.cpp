// The view's category tables over their side files: the start-up load merges cgyinfo.kpd and
// CustomIcons.kpd, a category reload saves the colours of this run first, and an exit while
// the category database cannot be opened leaves the stored file as it was.
#include "fakestore.h"

#include "pimdata/pimdata.h"
#include "platform/clock.h"
#include "settings/area.h"
#include "sidefiles/sidefilefolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class CNoHost : public IApptCommandHost
{
public:
    void refresh(int) override {}
    void reloadTasks() override {}
    void reloadCategories() override {}
};

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

class PimDataCategories : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        qputenv("XDG_DATA_HOME", dir.path().toLocal8Bit());
        store.categories = {{7, QStringLiteral("Work"), 1}, {8, QStringLiteral("Home"), 2}};
        // What an earlier run stored.
        CCategoryTable earlier;
        std::unique_ptr<IRecordDatabase> db = store.open(StoreDb::Categories, 0, nullptr);
        earlier.readDatabase(db.get(), false, [](const QString &) {});
        earlier.loadStored(folder);
        earlier.items()[0].m_colour = 0x00ABCDEF;
        earlier.items()[0].m_icon = CCategoryItem::kCustomIcon;
        ASSERT_TRUE(earlier.save(folder));
        CCustomIconTable icons;
        icons.load(folder);
        icons.upsert({QStringLiteral("/pictures/work.png"), 7});
        ASSERT_TRUE(icons.save(folder));
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", savedData); }
    // A CPimData after its start-up load.
    std::unique_ptr<CPimData> started()
    {
        auto data = std::make_unique<CPimData>(store, store, ui, clock, [] { return Area::Schedule; }, host);
        data->setMyDocs(&myDocs);
        std::unique_ptr<CLoadDBsThread> loader = data->makeLoader(Area::Schedule);
        loader->begin();
        bool ready = false;
        for (int i = 0; i < 50 && !ready; ++i)
            ready = loader->waitForDataReady(200);
        EXPECT_TRUE(ready);
        QCoreApplication::processEvents(); // the loader's messages reach the interface thread
        return data;
    }
    QString path() const { return folder.path(CCategoryTable::fileName()); }

    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    QTemporaryDir dir;
    int myDocs = 0;
    CSideFileFolder folder{&myDocs};
    FakeStore store;
    CScriptedUi ui;
    CFixedClock clock{QDateTime(QDate(2026, 3, 12), QTime(8, 0))};
    CNoHost host;
};
} // namespace

TEST_F(PimDataCategories, StartUpLoadsBothFilesAndAReloadKeepsThisRunsColours)
{
    std::unique_ptr<CPimData> data = started();
    ASSERT_EQ(data->categories().count(), 2);
    EXPECT_EQ(data->categories().at(0).m_colour, 0x00ABCDEFu);
    EXPECT_EQ(data->customIcons().pathFor(7), QStringLiteral("/pictures/work.png"));

    data->categories().items()[1].m_colour = 0x00010203; // set on the options page
    data->categories().markChanged();
    data->reloadCategoryTable(); // a category notification
    EXPECT_EQ(data->categories().at(1).m_colour, 0x00010203u);
}

TEST_F(PimDataCategories, ExitWithTheCategoryDatabaseUnopenableKeepsTheFile)
{
    const QByteArray before = fileBytes(path());
    store.failOpen << StoreDb::Categories;
    std::unique_ptr<CPimData> data = started();
    EXPECT_EQ(data->categories().count(), 0);
    EXPECT_TRUE(ui.messages().contains(QStringLiteral("Unable To open Category db")));
    EXPECT_FALSE(data->saveCategories());
    EXPECT_EQ(fileBytes(path()), before);
}
