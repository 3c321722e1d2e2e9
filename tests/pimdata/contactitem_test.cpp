// CContactItem: name formats, the predicates and the archive form.
#include "pimdata/contactitem.h"
#include "sidefiles/archivereader.h"
#include "sidefiles/archivewriter.h"

#include <gtest/gtest.h>

namespace {
// Sets only the name fields; fileAs stays empty unless given.
CContactItem person(const QString &first, const QString &last, const QString &fileAs = QString())
{
    CContactItem c;
    c.firstName = first;
    c.lastName = last;
    c.fileAs = fileAs;
    return c;
}
} // namespace

TEST(ContactItem, DisplayNameInEachFormat)
{
    // The separator follows the leading part only when that part is non-empty. LastFirst gives
    // "Lee, " with no first name but plain "Ann" with no last name. FirstLast gives "Ann " and
    // "Lee".
    const struct { const char *first, *last; int format; const char *shown; } cases[] = {
        {"Ann", "Lee", NameFormat::LastFirst, "Lee, Ann"},
        {"Ann", "Lee", NameFormat::FirstLast, "Ann Lee"},
        {"", "Lee", NameFormat::LastFirst, "Lee, "}, // the separator stays
        {"", "Lee", NameFormat::FirstLast, "Lee"},
        {"Ann", "", NameFormat::LastFirst, "Ann"},
        {"Ann", "", NameFormat::FirstLast, "Ann "},
        {"", "", NameFormat::LastFirst, ""},
        {"", "", NameFormat::FirstLast, ""},
        {"Ann", "Lee", NameFormat::FileAs, "Filed"},
    };
    // Every case carries fileAs "Filed", which appears only in the FileAs format.
    for (const auto &c : cases)
        EXPECT_EQ(person(c.first, c.last, QStringLiteral("Filed")).displayName(c.format), QString::fromUtf8(c.shown))
            << c.first << "/" << c.last << " format " << c.format;
}

TEST(ContactItem, Predicates)
{
    CContactItem c = person(QStringLiteral("Jo"), QStringLiteral("Smith"), QStringLiteral("Smith, Jo"));
    c.company = QStringLiteral("Acme");
    c.mainNumber = QStringLiteral("555-0100");
    c.categories = {QStringLiteral("Business")};

    // Category names compare without case; startsWith compares the letter exactly.
    EXPECT_TRUE(c.hasCategory(QStringLiteral("business")));
    EXPECT_FALSE(c.hasCategory(QStringLiteral("Personal")));
    EXPECT_TRUE(c.nameContains(QStringLiteral("SMI")));
    EXPECT_TRUE(c.nameContains(QStringLiteral("h jo"))); // "last first"
    // The second argument picks which name's first letter is checked: here 0 matches 'S' and 1
    // matches 'J'.
    EXPECT_TRUE(c.startsWith(QLatin1Char('S'), 0));
    EXPECT_TRUE(c.startsWith(QLatin1Char('J'), 1));
    EXPECT_FALSE(c.startsWith(QLatin1Char('s'), 0)); // compared as stored
    EXPECT_FALSE(person({}, {}).startsWith(QLatin1Char('A'), 0));
    // The search text is found, regardless of case, in the name, the main number or the company.
    for (const char *text : {"smith", "jo", "0100", "acme"})
        EXPECT_TRUE(c.matches(QString::fromLatin1(text))) << text;
    EXPECT_FALSE(c.matches(QStringLiteral("globex")));
}

TEST(ContactItem, ArchiveRoundTrip)
{
    CContactItem c = person(QStringLiteral("Eva"), QStringLiteral("Müller"), QStringLiteral("Müller, Eva"));
    c.company = QStringLiteral("Globex");
    c.mainNumber = QStringLiteral("+49 171");
    c.mainNumberKind = NumberKind::Mobile;
    c.oid = 42;
    c.hasNote = 1;
    c.categories = {QStringLiteral("Family"), QStringLiteral("Personal")};
    CArchiveWriter out;
    c.serialize(out);
    CArchiveReader in(out.bytes());
    CContactItem back;
    // The stale category must be replaced by the read, not added to.
    back.categories = {QStringLiteral("stale")};
    ASSERT_TRUE(back.serialize(in));
    EXPECT_EQ(back.displayName(NameFormat::FileAs), c.fileAs);
    EXPECT_EQ(back.firstName, c.firstName);
    EXPECT_EQ(back.lastName, c.lastName);
    EXPECT_EQ(back.company, c.company);
    EXPECT_EQ(back.mainNumber, c.mainNumber);
    EXPECT_EQ(back.mainNumberKind, c.mainNumberKind);
    EXPECT_EQ(back.oid, c.oid);
    EXPECT_EQ(back.hasNote, 1);
    EXPECT_EQ(back.categories, c.categories);

    // Cutting three bytes off the archive makes the read report failure.
    CArchiveReader cut(out.bytes().left(out.bytes().size() - 3));
    EXPECT_FALSE(back.serialize(cut));
}
