// CContactListBuilder and the ABC bar's cycle: the rows of each grouping under the letter
// filter and the type search.
#include "sidefiles/categorytable.h"
#include "settings/viewcommands.h"
#include "views/contacts/contactlistbuilder.h"
#include "views/contacts/contacttreebuilder.h"

#include <gtest/gtest.h>

namespace {
// The first name, last name and company are UTF-8 texts; the company defaults to empty and the
// categories to none.
CContactItem contact(ObjectId id, const char *first, const char *last, const char *company = "",
                     QStringList categories = {})
{
    CContactItem c;
    c.oid = id;
    c.firstName = QString::fromUtf8(first);
    c.lastName = QString::fromUtf8(last);
    c.company = QString::fromUtf8(company);
    c.categories = std::move(categories);
    return c;
}

// Rows as short texts: the identifier, or "rule", "-" (spacer), "[Header]", "{Swapped}", "none".
QStringList shown(const QList<CPimListRow> &rows)
{
    QStringList out;
    for (const CPimListRow &r : rows) {
        switch (r.value) {
        case PimRow::Rule: out << QStringLiteral("rule"); break;
        case PimRow::Spacer: out << QStringLiteral("-"); break;
        case PimRow::Header: out << QLatin1Char('[') + r.text + QLatin1Char(']'); break;
        case PimRow::HeaderSwapped: out << QLatin1Char('{') + r.text + QLatin1Char('}'); break;
        case PimRow::Empty: out << QStringLiteral("none"); break;
        default: out << QString::number(r.value); break;
        }
    }
    return out;
}

// Each category's id is its position in the list.
CCategoryTable table(const QStringList &names)
{
    CCategoryTable t;
    for (int i = 0; i < names.size(); ++i) {
        CCategoryItem item(names[i]);
        item.m_categoryId = i;
        t.items().append(item);
    }
    return t;
}

// J. J. matches J in both name parts; "jim" and "lower" are lower case and match no capital
// letter.
const QList<CContactItem> kPeople = {
    contact(1, "Jane", "Adams"), contact(2, "Bob", "Jones"), contact(3, "J.", "J."),
    contact(4, "jim", "lower"), contact(5, "Ann", "Jackson"), contact(6, "Kim", "Kent"),
    contact(7, "Smita", "Rao"), contact(8, "Al", "Smith"),
};
} // namespace

TEST(ContactListBuilder, ByName)
{
    const CCategoryTable none;
    const struct { const char *name; int format; char letter; const char *search; QStringList rows; } cases[] = {
        // First name pass, a rule, then the last name pass; J. J. in both; "jim" is not "J".
        {"first last J", NameFormat::FirstLast, 'J', "", {"3", "1", "rule", "5", "2", "3"}},
        // Last name first: the early stop after the J's keeps every match.
        {"last first J", NameFormat::LastFirst, 'J', "", {"3", "5", "2", "rule", "1", "3"}},
        {"K in both parts of one contact", NameFormat::FirstLast, 'K', "", {"6", "rule", "6"}},
        {"only last names", NameFormat::FirstLast, 'A', "", {"8", "5", "rule", "1"}},
        {"nothing", NameFormat::FirstLast, 'Q', "", {"none"}},
        {"three letters in first and last names", NameFormat::FirstLast, 0, "smi", {"8", "7"}},
        {"search finds nobody", NameFormat::FirstLast, 0, "zzz", {"none"}},
        {"all, by shown name", NameFormat::LastFirst, 0, "", {"1", "3", "5", "2", "6", "4", "7", "8"}},
    };
    for (const auto &c : cases) {
        CContactFilter f;
        f.contactSort = ContactSort::Name;
        f.nameFormat = c.format;
        // A zero letter stands for no letter filter, which is a null QChar.
        f.letter = c.letter ? QChar(QLatin1Char(c.letter)) : QChar();
        f.search = QString::fromLatin1(c.search);
        EXPECT_EQ(shown(CContactListBuilder::build(kPeople, f, none)), c.rows) << c.name;
    }
    CContactFilter f;
    f.contactSort = ContactSort::Name;
    f.letter = QLatin1Char('A');
    // An empty contact list still gives one "none" row.
    EXPECT_EQ(shown(CContactListBuilder::build({}, f, none)), QStringList{"none"});
}

TEST(ContactListBuilder, ByCompanyHeadersAfterTheFirstAreSwapped)
{
    const QList<CContactItem> inCompanyOrder = {
        contact(1, "A", "A", ""), contact(2, "B", "B", ""), contact(3, "C", "C", "Acme"),
        contact(4, "D", "D", "acme"), contact(5, "E", "E", "Globex")};
    CContactFilter f;
    f.contactSort = ContactSort::Company;
    // "acme" joins "Acme"'s group. Each header after the first is preceded by a spacer and drawn
    // swapped.
    EXPECT_EQ(shown(CContactListBuilder::build(inCompanyOrder, f, {})),
              (QStringList{"[<No Company>]", "1", "2", "-", "{Acme}", "3", "4", "-", "{Globex}", "5"}));
}

TEST(ContactListBuilder, ByCategoryInTableOrder)
{
    const QList<CContactItem> people = {
        contact(1, "A", "A", "", {"Home"}), contact(2, "B", "B", "", {"work", "Home"}), contact(3, "C", "C")};
    // Work, Empty and Home get ids 0, 1 and 2, and groups follow this order.
    const CCategoryTable categories = table({"Work", "Empty", "Home"});
    CContactFilter f;
    f.contactSort = ContactSort::Category;
    // Contact 2's "work" matches "Work", so contact 2 appears under both Work and Home; the Empty
    // group is hidden, and contacts without a category come last.
    EXPECT_EQ(shown(CContactListBuilder::build(people, f, categories)),
              (QStringList{"[Work]", "2", "-", "[Home]", "1", "2", "-", "[<No Category>]", "3"}));
    // With empty groups shown, [Empty] appears as a header followed directly by a spacer.
    f.hideEmptyCat = false;
    EXPECT_EQ(shown(CContactListBuilder::build(people, f, categories)).mid(0, 5),
              (QStringList{"[Work]", "2", "-", "[Empty]", "-"}));
}

TEST(ContactFilter, LetterButtonsCycleThroughTheirGroup)
{
    using namespace ViewCommand;
    // LetterFirst cycles A, B, then no letter; LetterFirst + 1 goes to C from no letter, from E,
    // or from a letter outside its group; LetterLast cycles X, Y, Z, and any other command clears
    // the letter.
    const struct { int command; QString from; QString to; } cases[] = {
        {LetterFirst, "", "A"}, {LetterFirst, "A", "B"}, {LetterFirst, "B", ""},
        {LetterFirst + 1, "", "C"}, {LetterFirst + 1, "E", "C"}, {LetterFirst + 1, "A", "C"},
        {LetterLast, "X", "Y"}, {LetterLast, "Z", "X"}, {LetterLast, "M", "X"}, {SortName, "A", ""}};
    for (const auto &c : cases) {
        const QChar from = c.from.isEmpty() ? QChar() : c.from.at(0);
        const QChar to = CContactFilter::nextLetter(c.command, from);
        EXPECT_EQ(to.isNull() ? QString() : QString(to), c.to) << c.command << " from " << c.from.toStdString();
    }
}

TEST(ContactTreeBuilder, GroupsFollowTheListRules)
{
    // A group with a nonzero data value is a contact leaf and is shown as its number; any other
    // group is shown as "text:member,member".
    auto outline = [](const CTaskTreeNode &root) {
        QStringList out;
        for (const CTaskTreeNode &group : root.children) {
            QStringList members;
            for (const CTaskTreeNode &leaf : group.children)
                members << QString::number(leaf.data);
            out << (group.data ? QString::number(group.data) : group.text + QLatin1Char(':') + members.join(QLatin1Char(',')));
        }
        return out;
    };
    CContactFilter f;
    f.contactSort = ContactSort::Name;
    f.letter = QLatin1Char('J');
    // Letter J gives two groups in the same order as the list's two passes.
    EXPECT_EQ(outline(CContactTreeBuilder::build(kPeople, f, {}, true)),
              (QStringList{"First Name:3,1", "Last Name:5,2,3"}));
    f.letter = QLatin1Char('Q');
    EXPECT_TRUE(CContactTreeBuilder::build(kPeople, f, {}, true).children.isEmpty());
    f.letter = QChar();
    f.search = QStringLiteral("smi");
    // A type search gives contacts straight under the root, without groups.
    EXPECT_EQ(outline(CContactTreeBuilder::build(kPeople, f, {}, true)), (QStringList{"8", "7"}));

    const QList<CContactItem> inCompanyOrder = {contact(1, "A", "A", ""), contact(2, "B", "B", "Acme"),
                                                contact(3, "C", "C", "ACME")};
    f = CContactFilter();
    // With the default filter the contacts are grouped by company, and "ACME" joins "Acme".
    const CTaskTreeNode root = CContactTreeBuilder::build(inCompanyOrder, f, {}, false);
    EXPECT_EQ(root.text, QStringLiteral("Contacts"));
    EXPECT_TRUE(root.expanded);
    EXPECT_EQ(outline(root), (QStringList{"<No Company>:1", "Acme:2,3"}));
    // The root is expanded but its groups start collapsed.
    EXPECT_FALSE(root.children.first().expanded);
}
