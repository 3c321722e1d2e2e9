// Archive encoding: exact bytes of each value kind, round trips, and short or hostile input
// stopping with a failed read.
#include "sidefiles/archivefile.h"
#include "sidefiles/archivereader.h"
#include "sidefiles/archivewriter.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}
// Encodes one string on its own, so the result is just the length prefix followed by the text.
QByteArray stringBytes(const QString &s)
{
    CArchiveWriter w;
    w.writeString(s);
    return w.bytes();
}
} // namespace

TEST(Archive, IntegersAndTimesAreLittleEndian)
{
    CArchiveWriter w;
    w.writeInt32(-1);
    w.writeUInt32(0x0082004B);
    w.writeInt16(-2);
    w.writeUInt16(0x1234);
    const ArchiveSystemTime t{2004, 1, 1, 12, 9, 30, 15, 250};
    w.writeSystemTime(t);
    // Each integer is written low byte first, and the system time is its eight fields, each as a
    // 16-bit value in declaration order.
    EXPECT_EQ(w.bytes(), hex("ffffffff" "4b008200" "feff" "3412" "d407010001000c0009001e000f00fa00"));

    CArchiveReader r(w.bytes());
    EXPECT_EQ(r.readInt32(), -1);
    EXPECT_EQ(r.readUInt32(), 0x0082004Bu);
    EXPECT_EQ(r.readInt16(), -2);
    EXPECT_EQ(r.readUInt16(), 0x1234);
    EXPECT_EQ(r.readSystemTime(), t);
    EXPECT_TRUE(r.ok());
    // ok and atEnd together show the reads used exactly the bytes written, with nothing left over
    // or missing.
    EXPECT_TRUE(r.atEnd());
    // toDateTime uses year, month, day and time but not the third field; fromDateTime computes
    // that field from the date, so the round trip gives t back.
    EXPECT_EQ(t.toDateTime(), QDateTime(QDate(2004, 1, 12), QTime(9, 30, 15, 250)));
    EXPECT_EQ(ArchiveSystemTime::fromDateTime(t.toDateTime()), t); // 12 Jan 2004 is a Monday
}

TEST(Archive, StringsUseTheThreeLengthForms)
{
    struct Case { qsizetype length; QByteArray prefix; };
    // The prefix is 4 bytes for lengths up to 254, 6 bytes from 255 to 65533, and 10 bytes from
    // 65534 up; the cases sit on each boundary.
    const Case cases[] = {
        {0, hex("fffeff00")},
        {9, hex("fffeff09")},
        {254, hex("fffefffe")},
        {255, hex("fffeffffff00")},
        {65533, hex("fffefffffdff")},
        {65534, hex("fffeffffffff" "feff0000")},
        {70000, hex("fffeffffffff" "70110100")},
    };
    for (const Case &c : cases) {
        // Every unit is above 0xFF, so checking the first four text bytes catches text that is
        // written as single bytes or high byte first.
        QString s(c.length, QChar(u'\u00e9'));
        if (c.length > 0) {
            s[0] = QChar(u'\u4e2d');
        }
        const QByteArray bytes = stringBytes(s);
        EXPECT_EQ(bytes.left(c.prefix.size()), c.prefix) << c.length;
        // After the prefix there must be exactly two bytes per UTF-16 unit; for 70000 that is 10 +
        // 140000 bytes.
        EXPECT_EQ(bytes.size(), c.prefix.size() + 2 * c.length) << c.length;
        if (c.length > 0) {
            EXPECT_EQ(bytes.mid(c.prefix.size(), 4), hex("2d4ee900")) << c.length;
        }
        CArchiveReader r(bytes);
        EXPECT_EQ(r.readString(), s) << c.length;
        EXPECT_TRUE(r.ok() && r.atEnd()) << c.length;
    }
    // A character outside the basic plane counts as two UTF-16 units.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    EXPECT_EQ(stringBytes(emoji), hex("fffeff02" "3dd800de"));
    // Single-byte strings of older archives: length byte then Latin-1 text.
    CArchiveReader ansi(hex("03414243" "ff0400" "57786d7a"));
    // Both strings are read from one buffer, so a wrong prefix size on the first would misplace
    // the second.
    EXPECT_EQ(ansi.readString(), "ABC");
    EXPECT_EQ(ansi.readString(), "Wxmz");
    EXPECT_TRUE(ansi.ok());
}

TEST(Archive, ShortOrHostileInputFailsAtThatPointAndStaysFailed)
{
    CArchiveWriter w;
    w.writeString("Work");
    w.writeInt32(7);
    // The fields are year, month, the third field, day, then the time, in the order
    // ArchiveSystemTime declares them.
    w.writeSystemTime({2024, 2, 4, 29, 23, 59, 59, 999});
    w.writeString(QString(300, 'x'));
    const QByteArray full = w.bytes();
    // Every cut ends at least one byte before the end, so the 300-character string is never
    // complete and the reader must be failed with that string empty.
    for (qsizetype cut = 0; cut < full.size(); ++cut) {
        CArchiveReader r(full.left(cut));
        r.readString();
        r.readInt32();
        r.readSystemTime();
        const QString last = r.readString();
        EXPECT_TRUE(r.failed()) << cut;
        EXPECT_TRUE(last.isEmpty()) << cut;
    }

    struct Case { const char *name; QByteArray bytes; };
    const Case hostile[] = {
        {"32-bit length far past the end", hex("fffeffffffff" "ffffff7f" "4100")},
        {"32-bit length of four billion", hex("fffeffffffff" "ffffffff")},
        {"16-bit length past the end", hex("fffeffff1000" "41004200")},
        {"byte length past the end", hex("fffeff05" "4100")},
        {"two Unicode tags", hex("fffefffffe" "00")},
        {"tag without length", hex("fffeff")},
    };
    // Each case must fail inside readString and return an empty string, without reading past the
    // buffer.
    for (const Case &c : hostile) {
        CArchiveReader r(c.bytes);
        EXPECT_TRUE(r.readString().isEmpty()) << c.name;
        EXPECT_TRUE(r.failed()) << c.name;
        EXPECT_EQ(r.readInt16(), 0) << c.name; // sticky even where bytes remain
        EXPECT_TRUE(r.failed()) << c.name;
    }

    CArchiveReader counts(hex("ffffffff"));
    // readCount reads a 32-bit count and fails when count times the record size exceeds the bytes
    // left; with eight bytes left, 2 records fit exactly.
    EXPECT_EQ(counts.readCount(4), 0);
    EXPECT_TRUE(counts.failed());
    CArchiveReader tooMany(hex("03000000" "0000000000000000"));
    EXPECT_EQ(tooMany.readCount(4), 0); // 3 records of 4 bytes need 12
    EXPECT_TRUE(tooMany.failed());
    CArchiveReader fits(hex("02000000" "0000000000000000"));
    EXPECT_EQ(fits.readCount(4), 2);
    EXPECT_TRUE(fits.ok());
}

TEST(Archive, RandomBytesEndWithoutCrashOrHang)
{
    // The fixed seed makes all 300 rounds repeat identically. Every third round is given the three
    // bytes that open each written string, so the Unicode length paths are reached.
    QRandomGenerator gen(1234);
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes(int(gen.bounded(64)), Qt::Uninitialized);
        for (char &b : bytes)
            b = char(gen.bounded(256));
        if (round % 3 == 0 && bytes.size() > 3)
            bytes[0] = char(0xFF), bytes[1] = char(0xFE), bytes[2] = char(0xFF);
        CArchiveReader r(bytes);
        int reads = 0;
        // The cap of 1000 reads ends the loop even if the reader never fails, and the checks below
        // then report it.
        while (r.ok() && reads < 1000) {
            r.readString();
            r.readCount(8);
            ++reads;
        }
        EXPECT_TRUE(r.failed());
        // position must never pass the buffer size, whatever the bytes claimed.
        EXPECT_LE(r.position(), bytes.size());
    }
}

TEST(ArchiveFile, ReplacesWholeOrNotAtAll)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("new/sub/LinkList.kpd");
    EXPECT_FALSE(CArchiveFile::read(path));
    // write creates the missing new/sub folders before writing the file.
    EXPECT_TRUE(CArchiveFile::write(path, "first contents"));
    EXPECT_EQ(CArchiveFile::read(path), QByteArray("first contents"));

    // The fault is reset to -1 straight after, so later writes in the test are not cut short.
    CArchiveFile::setWriteFaultAfter(3); // the disk fills up during the next write
    EXPECT_FALSE(CArchiveFile::write(path, "second, longer contents"));
    CArchiveFile::setWriteFaultAfter(-1);
    EXPECT_EQ(CArchiveFile::read(path), QByteArray("first contents"));
    // After the failed write the old contents are intact and the folder holds only the target
    // file, with no partial or temporary file left.
    EXPECT_EQ(QDir(dir.filePath("new/sub")).entryList(QDir::Files), QStringList({"LinkList.kpd"}));

    CArchiveWriter w;
    w.writeInt32(0);
    // saveTo replaces the longer earlier contents entirely rather than overwriting the start of
    // the file.
    EXPECT_TRUE(w.saveTo(path));
    EXPECT_EQ(CArchiveFile::read(path), hex("00000000"));
    EXPECT_FALSE(CArchiveFile::write(dir.path(), "a folder is in the way"));
}
