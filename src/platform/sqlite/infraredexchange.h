// Infrared as file exchange: beaming writes an item as vCalendar (.vcs) or vCard (.vcf) into
// the outbox folder; receiving imports every .vcs, .ics and .vcf file waiting in the inbox
// folder, one transaction per file. Each file leaves the inbox for "processing" beside it
// before it is read, then goes to "received", or to "rejected" with a "<name>.reason.txt"
// saying why (a file found in "processing" at the next receive stopped an earlier import).
#pragma once

#include "platform/sqlite/storeconnection.h"

#include <QDir>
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
    static void reject(const QString &path, const QDir &rejected, const QString &name, const QString &reason);
    std::shared_ptr<CStoreConnection> m_connection;
    QString m_inbox;
    QString m_outbox;
};
