// Archive forms of date items and categories: exact bytes, round trip, short archives.
#include "pimdata/dateitemarray.h"
#include "sidefiles/archivereader.h"
#include "sidefiles/archivewriter.h"
#include "sidefiles/categoryitem.h"

#include <gtest/gtest.h>

TEST(DateItemArchive, BytesAndRoundTrip)
{
    CDateItemArray a;
    a.insertSorted(CDateItem(QStringLiteral("Bo"), QDateTime(QDate(1980, 2, 29), QTime(0, 0)), CDateItem::kBirthday, 42));
    a.insertSorted(CDateItem(QStringLiteral("Élodie"), QDateTime(QDate(1999, 7, 4), QTime(0, 0)), CDateItem::kAnniversary, -1));
    CArchiveWriter out;
    a.write(out);
    // Count, then "Bo": FF FFFE 02 'B' 0 'o' 0, kind 0, id 42, 1980-02-(Friday)-29 00:00:00.000.
    const QByteArray expectedFirst = QByteArray::fromHex("02000000" "fffeff02" "42006f00" "00000000" "2a000000"
                                                         "bc070200" "05001d00" "00000000" "00000000");
    EXPECT_EQ(out.bytes().left(expectedFirst.size()).toHex(), expectedFirst.toHex());

    CDateItemArray back;
    back.insertSorted(CDateItem(QStringLiteral("stale"), QDateTime(QDate(2000, 1, 1), QTime(0, 0)), 0, 1));
    CArchiveReader in(out.bytes());
    ASSERT_TRUE(back.read(in));
    EXPECT_EQ(back.items(), a.items());
    EXPECT_TRUE(in.atEnd());

    // A short archive keeps what was whole and reports the failure.
    CArchiveReader cut(out.bytes().left(out.bytes().size() - 3));
    EXPECT_FALSE(back.read(cut));
    EXPECT_EQ(back.count(), 1);
    // A hostile count allocates nothing and reads nothing.
    CArchiveReader hostile(QByteArray::fromHex("ffffff7f00"));
    EXPECT_FALSE(back.read(hostile));
    EXPECT_EQ(back.count(), 0);
}

TEST(CategoryItemArchive, FieldOrder)
{
    CCategoryItem c(QStringLiteral("W"));
    c.m_categoryId = 3;
    c.m_icon = 5000;
    c.m_colour = 0x00112233;
    c.m_recordId = 77;
    c.m_reserved = 9;
    CArchiveWriter out;
    c.write(out);
    EXPECT_EQ(out.bytes().toHex(), QByteArray("fffeff015700" "03000000" "88130000" "33221100" "4d000000" "09000000"));
    CCategoryItem back;
    CArchiveReader in(out.bytes());
    ASSERT_TRUE(back.read(in));
    EXPECT_EQ(back, c);
}
