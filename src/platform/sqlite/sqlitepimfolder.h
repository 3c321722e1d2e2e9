// A default folder of the object model (StoreFolder): the calendar, contacts and tasks give
// their items; the infrared folder collects items and beams them on send().
#pragma once

#include "platform/sqlite/sqlitepimitem.h"
#include "platform/sqlite/storeconnection.h"
#include "platform/store/objectmodel.h"

class CSqlitePimFolder : public IPimFolder
{
public:
    // def null: the infrared folder.
    CSqlitePimFolder(std::shared_ptr<CStoreConnection> connection, const CTableDef *def, QString outbox,
                     ItemDialogsRef dialogs);

    std::unique_ptr<IPimItems> items() override;
    bool addItem(IPimItem &item, ItemKind asKind) override;
    bool send() override;

private:
    std::shared_ptr<CStoreConnection> m_connection;
    const CTableDef *m_def;
    QString m_outbox;
    ItemDialogsRef m_dialogs;
    QList<ObjectId> m_beam; // items added to the infrared folder, sent on send()
    QList<ItemKind> m_beamKinds;
};
