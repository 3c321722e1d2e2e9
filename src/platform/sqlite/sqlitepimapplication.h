// The object model's application object over the SQLite store. Logging on checks that the
// store answers; every other call works on the shared connection of the store object. It
// holds the object model's item dialogs and hands them to its folders and items.
#pragma once

#include "platform/sqlite/sqlitepimitem.h"
#include "platform/sqlite/storeconnection.h"
#include "platform/store/objectmodel.h"

class CSqlitePimApplication : public IPimApplication
{
public:
    // `dialogs`: the item dialogs behind IPimItem::display (may be null).
    CSqlitePimApplication(std::shared_ptr<CStoreConnection> connection, QString inbox, QString outbox,
                          ItemDialogsRef dialogs);

    bool logOn() override;
    void logOff() override;
    std::unique_ptr<IPimFolder> defaultFolder(int folderNumber) override;
    std::unique_ptr<IPimItem> createItem(ItemKind kind) override;
    std::unique_ptr<IPimItem> itemFromOid(ObjectId id) override;
    std::unique_ptr<IPimItem> occurrence(ObjectId series, const QDateTime &start) override;
    // Imports every waiting file of the inbox (see CInfraredExchange).
    CInfraredReceipt receiveInfrared() override;

private:
    std::shared_ptr<CStoreConnection> m_connection;
    QString m_inbox;
    QString m_outbox;
    ItemDialogsRef m_dialogs;
    bool m_loggedOn = false;
};
