// CContactListBuilder: the rows of the Contact List for a CTSSORT grouping: by name (narrowed
// by the letter filter's two passes or by the type search), by company with its headers, or
// by category in the table's order. Rows hold contact identifiers or special-row codes.
#pragma once

#include "pimdata/contactitem.h"
#include "views/contacts/contactfilter.h"
#include "views/tasks/pimlistrow.h"

#include <QList>

class CCategoryTable;

class CContactListBuilder
{
public:
    static inline const QString kNoCompany = QStringLiteral("<No Company>");
    static inline const QString kNoCategory = QStringLiteral("<No Category>");

    static QList<CPimListRow> build(const QList<CContactItem> &contacts, const CContactFilter &filter,
                                    const CCategoryTable &categories);

    // Indexes of the contacts in the name view's order: by the shown name, case ignored;
    // equal names keep the array's order.
    static QList<int> nameOrder(const QList<CContactItem> &contacts, int nameFormat);
    // The letter filter's passes as index lists: the primary part (the first name for "First
    // Last", else the last name), then the secondary part. `sortedByLast` allows the early
    // stop of a last-name pass at the first last name past the letter.
    static QList<int> letterPass(const QList<CContactItem> &contacts, const QList<int> &order, QChar letter,
                                 int which, bool sortedByLast);
};
