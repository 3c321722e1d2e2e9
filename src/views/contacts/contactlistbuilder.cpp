// CContactListBuilder: one pass per grouping over the contact array.
#include "views/contacts/contactlistbuilder.h"

#include "sidefiles/categorytable.h"

#include <QHash>

#include <algorithm>

namespace {
// These are passed as `which` to startsWith, and byName takes the other part as 1 - primary, so
// they must stay 0 and 1.
constexpr int kLastName = 0, kFirstName = 1;

// A contact row carries only the contact's identifier.
CPimListRow itemRow(const CContactItem &c) { return {c.oid, {}, {}}; }

// a to z count as A to Z for the early stop; everything else as it is.
QChar upperAscii(QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? QChar(c.unicode() - 32) : c; }

QList<CPimListRow> byName(const QList<CContactItem> &contacts, const CContactFilter &f)
{
    QList<CPimListRow> rows;
    const QList<int> order = CContactListBuilder::nameOrder(contacts, f.nameFormat);
    // While a letter filter is set, the type search is not applied. With FirstLast and the letter
    // "M", the first pass lists contacts whose first names start with M, then a Rule row, then
    // those whose last names do.
    if (!f.letter.isNull()) {
        const int primary = f.nameFormat == NameFormat::FirstLast ? kFirstName : kLastName;
        const bool sortedByLast = f.nameFormat == NameFormat::LastFirst;
        const QList<int> first = CContactListBuilder::letterPass(contacts, order, f.letter, primary, sortedByLast);
        const QList<int> second = CContactListBuilder::letterPass(contacts, order, f.letter, 1 - primary, sortedByLast);
        for (int i : first)
            rows.append(itemRow(contacts[i]));
        // The Rule row appears only when both passes found contacts.
        if (!first.isEmpty() && !second.isEmpty())
            rows.append({PimRow::Rule, {}, {}});
        for (int i : second)
            rows.append(itemRow(contacts[i]));
        return rows;
    }
    for (int i : order) {
        if (f.search.isEmpty() || contacts[i].nameContains(f.search))
            rows.append(itemRow(contacts[i]));
    }
    return rows;
}

// Groups follow the array's own order, not a sort. A new group starts whenever a company differs,
// ignoring case, from the current header, so companies X, Y, X give three groups. The first header
// is Header; each later one is a Spacer followed by HeaderSwapped.
QList<CPimListRow> byCompany(const QList<CContactItem> &contacts)
{
    QList<CPimListRow> rows;
    if (contacts.isEmpty())
        return rows;
    auto title = [](const QString &company) { return company.isEmpty() ? CContactListBuilder::kNoCompany : company; };
    QString header = title(contacts.first().company);
    rows.append({PimRow::Header, header, {}});
    for (const CContactItem &c : contacts) {
        const bool same = c.company.compare(header, Qt::CaseInsensitive) == 0 ||
                          (c.company.isEmpty() && header == CContactListBuilder::kNoCompany);
        if (!same) {
            header = title(c.company);
            rows.append({PimRow::Spacer, {}, {}});
            rows.append({PimRow::HeaderSwapped, header, {}});
        }
        rows.append(itemRow(c));
    }
    return rows;
}

QList<CPimListRow> byCategory(const QList<CContactItem> &contacts, const CContactFilter &f,
                              const CCategoryTable &categories)
{
    // Names are case-folded so "Work" and "work" collect into one group.
    QHash<QString, QList<int>> members; // case-folded name -> contact indexes
    QList<int> none;
    for (int i = 0; i < contacts.size(); ++i) {
        if (contacts[i].categories.isEmpty())
            none.append(i);
        for (const QString &name : contacts[i].categories) {
            QList<int> &list = members[name.toCaseFolded()];
            // A contact that lists the same category twice is added only once, since its index is
            // always the list's last entry at that point.
            if (list.isEmpty() || list.last() != i)
                list.append(i);
        }
    }
    QList<CPimListRow> rows;
    auto group = [&](const QString &title, const QList<int> &list) {
        // With HIDEEMPTYCAT on, empty groups are left out. A Spacer goes before every group except
        // the first.
        if (list.isEmpty() && f.hideEmptyCat)
            return;
        if (!rows.isEmpty())
            rows.append({PimRow::Spacer, {}, {}});
        rows.append({PimRow::Header, title, {}});
        for (int i : list)
            rows.append(itemRow(contacts[i]));
    };
    // Groups follow the category table's order. A category found only on contacts gets no group.
    // The no-category group always comes last.
    for (const CCategoryItem &category : categories.items())
        group(category.m_name, members.value(category.m_name.toCaseFolded()));
    group(CContactListBuilder::kNoCategory, none);
    return rows;
}
} // namespace

// Display names are computed once, then the indexes are sorted by them ignoring case. The stable
// sort keeps equal names in array order.
QList<int> CContactListBuilder::nameOrder(const QList<CContactItem> &contacts, int nameFormat)
{
    QList<QString> keys;
    keys.reserve(contacts.size());
    for (const CContactItem &c : contacts)
        keys.append(c.displayName(nameFormat));
    QList<int> order(contacts.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&keys](int a, int b) { return keys[a].compare(keys[b], Qt::CaseInsensitive) < 0; });
    return order;
}

QList<int> CContactListBuilder::letterPass(const QList<CContactItem> &contacts, const QList<int> &order,
                                           QChar letter, int which, bool sortedByLast)
{
    QList<int> out;
    const bool earlyStop = sortedByLast && which == kLastName;
    for (int i : order) {
        const CContactItem &c = contacts[i];
        // Only when the order is by last name and last names are being checked: once a non-empty
        // last name starts above the letter (a–z taken as A–Z), no later contact can match. With
        // the letter "M", the pass stops at "Nash". Empty last names never stop it.
        if (earlyStop && !c.lastName.isEmpty() && upperAscii(c.lastName.at(0)) > letter)
            break;
        if (c.startsWith(letter, which))
            out.append(i);
    }
    return out;
}

QList<CPimListRow> CContactListBuilder::build(const QList<CContactItem> &contacts, const CContactFilter &filter,
                                              const CCategoryTable &categories)
{
    QList<CPimListRow> rows;
    switch (filter.contactSort) {
    case ContactSort::Company:
        rows = byCompany(contacts);
        break;
    case ContactSort::Category:
        rows = byCategory(contacts, filter, categories);
        break;
    // Any sort other than Company or Category lists by name.
    default:
        rows = byName(contacts, filter);
        break;
    }
    // An empty result becomes one Empty row, so the list always has at least one row.
    if (rows.isEmpty())
        rows.append({PimRow::Empty, {}, {}});
    return rows;
}
