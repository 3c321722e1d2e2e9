// CContactTreeBuilder: the nodes of the Contact Tree for each CTSSORT grouping, with the same
// letter filter passes and company and category groups as the Contact List. Node data is the
// contact's object identifier for contact nodes and 0 for the root and group nodes.
#pragma once

#include "pimdata/contactitem.h"
#include "views/contacts/contactfilter.h"
#include "views/tasks/tasktreebuilder.h"

class CCategoryTable;

class CContactTreeBuilder
{
public:
    // The root "Contacts" with everything below it; groups expanded by EXPANDTREES.
    static CTaskTreeNode build(const QList<CContactItem> &contacts, const CContactFilter &filter,
                               const CCategoryTable &categories, bool expandTrees);
};
