// Infrared file exchange (see infraredexchange.h).
#include "platform/sqlite/infraredexchange.h"

#include "platform/clock.h"
#include "platform/sqlite/sqlitepimitem.h"
#include "platform/sqlite/storeexchange.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {
// A free name for `fileName` in `folder` (adds "-2", "-3" ... before the extension).
QString freeName(const QDir &folder, const QString &fileName)
{
    QString name = fileName;
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    for (int n = 2; folder.exists(name); ++n)
        name = fileName.left(dot) + QStringLiteral("-%1").arg(n) + fileName.mid(dot);
    return folder.filePath(name);
}
} // namespace

CInfraredExchange::CInfraredExchange(std::shared_ptr<CStoreConnection> connection, QString inbox, QString outbox)
    : m_connection(std::move(connection)), m_inbox(std::move(inbox)), m_outbox(std::move(outbox))
{
}

CInfraredExchange::Result CInfraredExchange::receive()
{
    Result result;
    QDir in(m_inbox);
    if (!in.exists())
        return result;
    const QDir received(m_inbox + QStringLiteral("/../received"));
    const QDir rejected(m_inbox + QStringLiteral("/../rejected"));
    QDir().mkpath(received.absolutePath());
    QDir().mkpath(rejected.absolutePath());
    CStoreExchange exchange(m_connection);
    const QStringList files = in.entryList({QStringLiteral("*.vcs"), QStringLiteral("*.ics"), QStringLiteral("*.vcf"),
                                            QStringLiteral("*.VCS"), QStringLiteral("*.ICS"), QStringLiteral("*.VCF")},
                                           QDir::Files, QDir::Name);
    for (const QString &name : files) {
        const QString path = in.filePath(name);
        const CStoreExchange::Result r = exchange.importFile(path);
        ++result.files;
        if (r.status == CStoreExchange::Status::StoreError) {
            // Leave the file waiting: the store may answer next time.
            result.ok = false;
            if (result.message.isEmpty())
                result.message = r.message;
            continue;
        }
        const bool good = r.status == CStoreExchange::Status::Done;
        result.items += r.appointments + r.tasks + r.contacts;
        if (!good) {
            result.ok = false;
            if (result.message.isEmpty())
                result.message = r.message;
        }
        QFile::rename(path, freeName(good ? received : rejected, name));
    }
    return result;
}

bool CInfraredExchange::beam(ObjectId id)
{
    const CTableDef *tables[] = {&CStoreSchema::appointments(), &CStoreSchema::tasks(), &CStoreSchema::contacts()};
    for (const CTableDef *def : tables) {
        std::optional<CStoreRow> row = m_connection->readRow(*def, id);
        if (!row)
            continue;
        const CSqlitePimItem item(m_connection, *row);
        if (!QDir().mkpath(m_outbox))
            return false;
        const QString ext = item.kind() == ItemKind::Contact ? QStringLiteral(".vcf") : QStringLiteral(".vcs");
        QSaveFile f(freeName(QDir(m_outbox), QStringLiteral("item-%1").arg(id) + ext));
        if (!f.open(QIODevice::WriteOnly))
            return false;
        const QDateTime now = m_connection->clock ? m_connection->clock->now() : QDateTime::currentDateTime();
        f.write(CStoreExchange::itemText(item, now.toUTC()));
        return f.commit();
    }
    return false;
}
