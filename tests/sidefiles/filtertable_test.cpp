// The category filters: the filter test, the member test by name, and Filters.kpd's round trip
// and damaged-file load.
#include "sidefiles/archivewriter.h"
#include "sidefiles/filtertable.h"
#include "sidefiles/sidefilefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
CFilterCategoryItem filter(const QString &name, const QStringList &categories)
{
    CFilterCategoryItem f;
    f.m_name = name;
    for (const QString &c : categories)
        f.m_categories.append(CCategoryItem(c));
    return f;
}

CFilterTable table(const QList<CFilterCategoryItem> &items)
{
    CFilterTable t;
    t.replace(items);
    return t;
}
} // namespace

TEST(FilterTable, FilterTest)
{
    const CFilterTable t = table({filter("Home only", {"home"}), filter("Empty", {})});
    struct Case { int current; QStringList categories; bool shown; };
    const QList<Case> cases = {
        {-1, {}, true},                    // no filter shows an item without categories
        {-1, {"Work"}, true},
        {0, {"Work", "Home"}, true},       // any name in common, ignoring case
        {0, {"Work"}, false},
        {0, {}, false},                    // no categories: hidden by any filter
        {1, {"Work", "Home"}, false},      // a filter with no categories hides everything
        {2, {}, true},                     // a number past the list is no filter
        {99, {"Work"}, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(t.passes(c.current, c.categories), c.shown) << c.current << " " << c.categories.join(',').toStdString();
}

class FilterFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(data.isValid());
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", savedData); }

    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    QTemporaryDir data;
    CSideFileFolder folder;
};

TEST_F(FilterFile, RoundTripKeepsOrderNamesAndCategories)
{
    CFilterTable missing;
    EXPECT_FALSE(missing.save(folder)); // never written before it was loaded
    missing.load(folder);
    EXPECT_EQ(missing.count(), 0);

    CFilterTable t = table({filter("Büro", {"Work", "Calls"}), filter("Nothing", {})});
    t.load(folder);
    t.replace({filter("Büro", {"Work", "Calls"}), filter("Nothing", {})});
    ASSERT_TRUE(t.save(folder));
    CFilterTable back;
    back.load(folder);
    EXPECT_EQ(back.items(), t.items());
    EXPECT_EQ(back.names(), QStringList({"Büro", "Nothing"}));
}

TEST_F(FilterFile, DamagedFileKeepsWholeFiltersAndIsNotOverwritten)
{
    CArchiveWriter out;
    out.writeCount(3);
    filter("Whole", {"Work"}).write(out);
    filter("Cut", {"A", "B"}).write(out);
    QByteArray bytes = out.bytes();
    bytes.chop(3); // the second filter's last category ends early
    const QString path = folder.path(CFilterTable::fileName());
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    CFilterTable t;
    t.load(folder);
    ASSERT_EQ(t.count(), 1);
    EXPECT_EQ(t.items().first(), filter("Whole", {"Work"}));
    EXPECT_FALSE(t.save(folder)); // the damaged file stays until the user changes the filters
    t.replace(t.items());
    EXPECT_TRUE(t.save(folder));
}
