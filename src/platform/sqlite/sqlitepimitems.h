// An item collection of the object model: every item of one store table, or of the calendar
// with recurrence instances and a start-time restriction. The rows are read on first use;
// appointments come in start order, tasks and contacts in store order.
#pragma once

#include "platform/sqlite/restrictionparser.h"
#include "platform/sqlite/sqlitepimitem.h"
#include "platform/sqlite/storeconnection.h"
#include "platform/store/objectmodel.h"

class CSqlitePimItems : public IPimItems
{
public:
    CSqlitePimItems(std::shared_ptr<CStoreConnection> connection, const CTableDef *def, ItemDialogsRef dialogs);

    void setIncludeRecurrences(bool include) override;
    std::unique_ptr<IPimItems> restrict(const QString &restriction) override;
    int count() override;
    std::unique_ptr<IPimItem> item(int oneBasedIndex) override;

private:
    void load();
    bool matches(const CStoreRow &row) const;

    std::shared_ptr<CStoreConnection> m_connection;
    const CTableDef *m_def; // null: an empty collection (the infrared folder)
    ItemDialogsRef m_dialogs;
    bool m_includeRecurrences = false;
    std::optional<CRestriction> m_restriction;
    bool m_loaded = false;
    bool m_readFailed = false; // the last load could not read the store
    QList<CStoreRow> m_rows;
};
