// Infrared as file exchange: beaming writes an item as vCalendar (.vcs) or vCard (.vcf) into
// the outbox folder; receiving imports every .vcs, .ics and .vcf file waiting in the inbox
// folder, one transaction per file, and moves each handled file into "received" beside it
// (a file that cannot be read goes to "rejected").
#pragma once

#include "platform/sqlite/storeconnection.h"

#include <QString>
#include <memory>

class CInfraredExchange
{
public:
    CInfraredExchange(std::shared_ptr<CStoreConnection> connection, QString inbox, QString outbox);

    struct Result
    {
        bool ok = true;
        int files = 0;   // files handled
        int items = 0;   // items added
        QString message; // first problem, naming the file
    };
    Result receive();
    // Writes the item with that identifier into the outbox; false when there is none or the
    // file cannot be written.
    bool beam(ObjectId id);

private:
    std::shared_ptr<CStoreConnection> m_connection;
    QString m_inbox;
    QString m_outbox;
};
