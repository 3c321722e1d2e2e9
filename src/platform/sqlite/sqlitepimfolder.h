// A default folder of the object model: the calendar (9), contacts (10) and tasks (13) give
// their items; the infrared folder (102) collects items and beams them on send().
#pragma once

#include "platform/sqlite/storeconnection.h"
#include "platform/store/objectmodel.h"

namespace StoreFolderExtra {
constexpr int Contacts = 10;
constexpr int Tasks = 13;
} // namespace StoreFolderExtra

class CSqlitePimFolder : public IPimFolder
{
public:
    // def null: the infrared folder.
    CSqlitePimFolder(std::shared_ptr<CStoreConnection> connection, const CTableDef *def, QString outbox);

    std::unique_ptr<IPimItems> items() override;
    bool addItem(IPimItem &item, ItemKind asKind) override;
    bool send() override;

private:
    std::shared_ptr<CStoreConnection> m_connection;
    const CTableDef *m_def;
    QString m_outbox;
    QList<ObjectId> m_beam; // items added to the infrared folder, sent on send()
    QList<ItemKind> m_beamKinds;
};
