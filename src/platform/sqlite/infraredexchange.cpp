// Infrared file exchange (see infraredexchange.h).
#include "platform/sqlite/infraredexchange.h"

#include "platform/clock.h"
#include "platform/filereplacer.h"
#include "platform/sqlite/sqlitepimitem.h"
#include "platform/sqlite/storeexchange.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// A free name for `fileName` in `folder` (adds "-2", "-3" ... before the extension).
QString freeName(const QDir &folder, const QString &fileName)
{
    // If "a.vcs" exists, the name tries "a-2.vcs", then "a-3.vcs", and so on until a free one is
    // found.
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
    const QDir processing(m_inbox + QStringLiteral("/../processing"));
    const QDir received(m_inbox + QStringLiteral("/../received"));
    const QDir rejected(m_inbox + QStringLiteral("/../rejected"));
    // The processing, received and rejected folders are siblings of the inbox and are created when
    // missing.
    for (const QDir &d : {processing, received, rejected})
        QDir().mkpath(d.absolutePath());
    // Every problem clears ok, but only the first message is kept.
    auto problem = [&result](const QString &message) {
        result.ok = false;
        if (result.message.isEmpty())
            result.message = message;
    };
    // A file still in "processing" was being imported when the program stopped (a crash or a
    // kill): it is not tried again.
    for (const QString &name : processing.entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name)) {
        problem(QStringLiteral("%1: its import did not finish").arg(name));
        reject(processing.filePath(name), rejected, name, QStringLiteral("its import did not finish"));
    }
    CStoreExchange exchange(m_connection);
    // Files are taken in name order. System and hidden entries are listed so that special files
    // reach the regular-file check and get rejected rather than lingering.
    const QStringList files = in.entryList({QStringLiteral("*.vcs"), QStringLiteral("*.ics"), QStringLiteral("*.vcf"),
                                            QStringLiteral("*.VCS"), QStringLiteral("*.ICS"), QStringLiteral("*.VCF")},
                                           QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    for (const QString &name : files) {
        const QString path = in.filePath(name);
        ++result.files;
        const QFileInfo info(path);
        // Symlinks, pipes and devices are counted in files but never opened.
        if (info.isSymLink() || !info.isFile()) {
            problem(QStringLiteral("%1: not a regular file").arg(name));
            reject(path, rejected, name, QStringLiteral("not a regular file"));
            continue;
        }
        // Out of the inbox before reading, so that a file is never imported twice. (QDir's
        // rename never falls back to copying, which could block on a pipe.)
        const QString work = processing.filePath(name);
        // A failed move leaves the file in the inbox, so the next receive() tries it again.
        if (!QDir().rename(path, work)) {
            problem(QStringLiteral("%1: cannot move it out of the inbox, not imported").arg(name));
            continue;
        }
        const CStoreExchange::Result r = exchange.importFile(work);
        if (r.status == CStoreExchange::Status::StoreError) {
            // Back into the inbox: the store may answer next time.
            problem(r.message);
            // If the file cannot go back to the inbox, it goes to rejected, so nothing stays in
            // processing to be reported as unfinished next time.
            if (!QDir().rename(work, path))
                reject(work, rejected, name, r.message);
            continue;
        }
        // Items are added for every non-store-error status, so a file that was partly imported
        // still counts what it imported.
        result.items += r.appointments + r.tasks + r.contacts;
        if (r.status != CStoreExchange::Status::Done) {
            problem(r.message);
            reject(work, rejected, name, r.message);
        } else if (!QDir().rename(work, freeName(received, name))) {
            problem(QStringLiteral("%1: imported, but cannot be moved to received").arg(name));
        }
    }
    return result;
}

void CInfraredExchange::reject(const QString &path, const QDir &rejected, const QString &name, const QString &reason)
{
    // The reason file sits beside the moved file, as in "a-2.vcs.reason.txt", and is written only
    // when the move worked. A failed move leaves the file where it was.
    const QString target = freeName(rejected, name);
    if (QDir().rename(path, target))
        CFileReplacer::replace(target + QStringLiteral(".reason.txt"), reason.toUtf8() + '\n');
}

bool CInfraredExchange::beam(ObjectId id)
{
    const CTableDef *tables[] = {&CStoreSchema::appointments(), &CStoreSchema::tasks(), &CStoreSchema::contacts()};
    // The first of appointments, tasks and contacts that holds the id is written. An id found in
    // none of them returns false.
    for (const CTableDef *def : tables) {
        std::optional<CStoreRow> row = m_connection->readRow(*def, id);
        if (!row)
            continue;
        const CSqlitePimItem item(m_connection, *row);
        if (!QDir().mkpath(m_outbox))
            return false;
        const QString ext = item.kind() == ItemKind::Contact ? QStringLiteral(".vcf") : QStringLiteral(".vcs");
        // The connection's clock is used when it is set, so the written time follows it. Otherwise
        // the system time is used, passed as UTC.
        const QDateTime now = m_connection->clock ? m_connection->clock->now() : QDateTime::currentDateTime();
        return CFileReplacer::replace(freeName(QDir(m_outbox), QStringLiteral("item-%1").arg(id) + ext),
                                      CStoreExchange::itemText(item, now.toUTC()));
    }
    return false;
}
