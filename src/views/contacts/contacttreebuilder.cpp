// CContactTreeBuilder: groups from the list's rules, contacts as leaves.
#include "views/contacts/contacttreebuilder.h"

#include "views/contacts/contactlistbuilder.h"

namespace {
// Contact nodes carry the object identifier as their data and have no children.
CTaskTreeNode contactNode(const CContactItem &c, int nameFormat)
{
    return {c.displayName(nameFormat), TaskTreeImage::Contact, c.oid, false, {}};
}

// Group nodes carry 0 as their data, which tells them apart from contacts.
CTaskTreeNode group(const QString &title, bool expanded)
{
    return {title, TaskTreeImage::Folder, 0, expanded, {}};
}

// The list's rows turned into groups: every header opens one, item rows fill it.
void fromRows(const QList<CPimListRow> &rows, const QList<CContactItem> &contacts, const CContactFilter &f,
              bool expand, CTaskTreeNode *root)
{
    // QHash::insert replaces an existing key, so with duplicate identifiers the later contact
    // wins.
    QHash<ObjectId, int> index;
    for (int i = 0; i < contacts.size(); ++i)
        index.insert(contacts[i].oid, i);
    for (const CPimListRow &row : rows) {
        // Item rows that come before the first header, or whose identifier matches no contact, are
        // dropped. Rules and message rows add nothing to the tree.
        if (row.value == PimRow::Header || row.value == PimRow::HeaderSwapped)
            root->children.append(group(row.text, expand));
        else if (row.isItem() && !root->children.isEmpty() && index.contains(row.value))
            root->children.last().children.append(contactNode(contacts[index.value(row.value)], f.nameFormat));
    }
}
} // namespace

CTaskTreeNode CContactTreeBuilder::build(const QList<CContactItem> &contacts, const CContactFilter &filter,
                                         const CCategoryTable &categories, bool expandTrees)
{
    CTaskTreeNode root{QStringLiteral("Contacts"), TaskTreeImage::Root, 0, true, {}};
    // Company and category groupings reuse the list's rows, so the tree's groups match the list's
    // headers.
    if (filter.contactSort != ContactSort::Name) {
        fromRows(CContactListBuilder::build(contacts, filter, categories), contacts, filter, expandTrees, &root);
        return root;
    }
    const QList<int> order = CContactListBuilder::nameOrder(contacts, filter.nameFormat);
    // Without a letter the tree is flat: every contact in name order goes straight under the root,
    // narrowed by the search when one is given.
    if (filter.letter.isNull()) {
        for (int i : order)
            if (filter.search.isEmpty() || contacts[i].nameContains(filter.search))
                root.children.append(contactNode(contacts[i], filter.nameFormat));
        return root;
    }
    // Two groups named by the part tested, the primary part first; each only when it gets a contact.
    const bool firstLast = filter.nameFormat == NameFormat::FirstLast;
    // Only the "Last, First" order sorts by last name, which is what lets the last-name pass stop
    // early.
    const bool sortedByLast = filter.nameFormat == NameFormat::LastFirst;
    // `which` 1 is paired with the "First Name" title and 0 with "Last Name". The first entry is
    // always the primary part.
    const struct { int which; const char *title; } parts[] = {
        {firstLast ? 1 : 0, firstLast ? "First Name" : "Last Name"},
        {firstLast ? 0 : 1, firstLast ? "Last Name" : "First Name"}};
    for (const auto &part : parts) {
        const QList<int> members = CContactListBuilder::letterPass(contacts, order, filter.letter, part.which, sortedByLast);
        if (members.isEmpty())
            continue;
        // These groups are always created expanded, whatever `expandTrees` says.
        CTaskTreeNode node = group(QString::fromLatin1(part.title), true);
        for (int i : members)
            node.children.append(contactNode(contacts[i], filter.nameFormat));
        root.children.append(node);
    }
    return root;
}
