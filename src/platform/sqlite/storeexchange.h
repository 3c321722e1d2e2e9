// Import of exchange files into the store and export of the store into them: iCalendar and
// vCalendar (.ics, .vcs: appointments and tasks) and vCard (.vcf: contacts). Each imported
// file is one transaction: a file with a fault adds nothing.
#pragma once

#include "platform/exchange/exchangeitem.h"
#include "platform/sqlite/storeconnection.h"
#include "platform/store/objectmodel.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

class CStoreExchange
{
public:
    explicit CStoreExchange(std::shared_ptr<CStoreConnection> connection);

    // Larger files are refused before reading: no calendar or address book comes near it.
    static constexpr qint64 kMaxImportSize = 128 * 1024 * 1024;

    enum class Status { Done, BadInput, StoreError };
    struct Result
    {
        Status status = Status::Done;
        QString message; // "FILE:LINE: what" for bad input, "FILE: what" otherwise
        QStringList warnings; // "FILE:LINE: what" for values taken differently (unknown zones)
        int appointments = 0;
        int tasks = 0;
        int contacts = 0;
    };
    Result importFile(const QString &path);
    // Items of a text already read (kind of content from `fileName`'s extension or the text).
    Result importText(const QByteArray &text, const QString &fileName);
    // .ics (iCalendar 2.0) and .vcs (vCalendar 1.0): every appointment and task; .vcf: every
    // contact. `stamp`: the DTSTAMP.
    Result exportFile(const QString &path, const QDateTime &stamp);

    // An item with every property it has, for writing.
    static CExchangeItem toExchange(const IPimItem &item);
    // The text of one beamed item: vCalendar 1.0 for appointments and tasks (the .vcs form),
    // vCard for contacts.
    static QByteArray itemText(const IPimItem &item, const QDateTime &stamp);

private:
    // Links made while one file is imported: recurring appointments by their UID, and the
    // detached occurrences attached so far ("UID start").
    struct CSeriesLinks
    {
        QHash<QString, ObjectId> series;
        QSet<QString> detached;
    };
    static bool isDetached(const CExchangeItem &item);
    bool store(const CExchangeItem &item, CSeriesLinks *links, Result *result);
    std::shared_ptr<CStoreConnection> m_connection;
};
