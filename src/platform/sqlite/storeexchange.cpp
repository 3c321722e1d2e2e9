// Import and export between exchange files and the store (see storeexchange.h).
#include "platform/sqlite/storeexchange.h"

#include "platform/exchange/icalendarformat.h"
#include "platform/exchange/vcardformat.h"
#include "platform/filereplacer.h"
#include "platform/sqlite/sqlitepimitem.h"
#include "platform/sqlite/sqlitepimitems.h"
#include "platform/store/pimprops.h"

#include <QFile>
#include <QFileInfo>

namespace {
bool isVCard(const QByteArray &text, const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("vcf"))
        return true;
    if (suffix == QLatin1String("ics") || suffix == QLatin1String("vcs"))
        return false;
    return text.left(200).toUpper().contains("BEGIN:VCARD");
}
} // namespace

CStoreExchange::CStoreExchange(std::shared_ptr<CStoreConnection> connection) : m_connection(std::move(connection))
{
}

CStoreExchange::Result CStoreExchange::importFile(const QString &path)
{
    Result r;
    r.status = Status::BadInput;
    // Only regular files (a symbolic link to one is fine): a device or a pipe may never end,
    // and opening a pipe alone waits for a writer.
    const QFileInfo info(path);
    if (!info.exists()) {
        r.message = QStringLiteral("%1: no such file").arg(path);
        return r;
    }
    if (!info.isFile()) {
        r.message = QStringLiteral("%1: not a regular file, not read").arg(path);
        return r;
    }
    if (info.size() > kMaxImportSize) {
        r.message = QStringLiteral("%1: larger than %2 MiB, not read").arg(path).arg(kMaxImportSize >> 20);
        return r;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        r.message = QStringLiteral("%1: cannot read the file (%2)").arg(path, f.errorString());
        return r;
    }
    // Read what the size promised plus one byte, to see a file that grew meanwhile.
    const QByteArray text = f.read(f.size() + 1);
    if (f.error() != QFileDevice::NoError || text.size() > kMaxImportSize) {
        r.message = QStringLiteral("%1: cannot read the file (%2)").arg(path, f.errorString());
        return r;
    }
    return importText(text, path);
}

CStoreExchange::Result CStoreExchange::importText(const QByteArray &text, const QString &fileName)
{
    Result result;
    const CExchangeResult read = isVCard(text, fileName) ? CVCardFormat::read(text) : CICalendarFormat::read(text);
    if (!read.ok) {
        result.status = Status::BadInput;
        result.message = QStringLiteral("%1:%2: %3").arg(fileName).arg(read.line).arg(read.message);
        return result;
    }
    for (const QString &w : read.warnings)
        result.warnings << fileName + QLatin1Char(':') + w;
    if (!m_connection->begin()) {
        result.status = Status::StoreError;
        result.message = QStringLiteral("%1: store busy or failing: %2").arg(fileName, m_connection->lastError());
        return result;
    }
    for (const CExchangeItem &item : read.items) {
        if (!store(item, &result)) {
            m_connection->rollback();
            if (result.status == Status::BadInput)
                result.message = QStringLiteral("%1:%2: %3").arg(fileName).arg(item.line).arg(result.message);
            else
                result.message = QStringLiteral("%1: %2").arg(fileName, m_connection->lastError());
            result.appointments = result.tasks = result.contacts = 0;
            return result;
        }
    }
    if (!m_connection->commit()) {
        result.status = Status::StoreError;
        result.message = QStringLiteral("%1: %2").arg(fileName, m_connection->lastError());
        result.appointments = result.tasks = result.contacts = 0;
    }
    return result;
}

bool CStoreExchange::store(const CExchangeItem &item, Result *result)
{
    auto created = CSqlitePimItem::create(m_connection, item.kind, QDateTime());
    for (auto it = item.properties.begin(); it != item.properties.end(); ++it) {
        if (it.key() == PimProp::Oid || it.key() == PimProp::IsRecurring)
            continue;
        if (!created->setProperty(it.key(), it.value())) {
            result->status = Status::BadInput;
            result->message = QStringLiteral("value of %1 not accepted").arg(it.key());
            return false;
        }
    }
    if (!created->save()) {
        result->status = Status::StoreError;
        return false;
    }
    if (item.kind == ItemKind::Appointment)
        ++result->appointments;
    else if (item.kind == ItemKind::Task)
        ++result->tasks;
    else
        ++result->contacts;
    return true;
}

CExchangeItem CStoreExchange::toExchange(const IPimItem &item)
{
    CExchangeItem out;
    out.kind = item.kind();
    const CTableDef &def = CStoreSchema::forKind(item.kind());
    for (const CColumnDef &c : def.columns) {
        if (c.property.isEmpty())
            continue;
        const QVariant v = item.property(c.property);
        if (v.isValid())
            out.properties[c.property] = v;
    }
    out.properties[PimProp::Oid] = item.oid();
    if (item.kind() != ItemKind::Contact)
        out.properties[PimProp::RecurrenceExceptions] = item.property(PimProp::RecurrenceExceptions);
    return out;
}

QByteArray CStoreExchange::itemText(const IPimItem &item, const QDateTime &stamp)
{
    const QList<CExchangeItem> items{toExchange(item)};
    return item.kind() == ItemKind::Contact ? CVCardFormat::write(items) : CICalendarFormat::write(items, stamp);
}

CStoreExchange::Result CStoreExchange::exportFile(const QString &path, const QDateTime &stamp)
{
    Result result;
    const bool vcard = QFileInfo(path).suffix().compare(QLatin1String("vcf"), Qt::CaseInsensitive) == 0;
    QList<CExchangeItem> items;
    const QList<const CTableDef *> tables = vcard ? QList<const CTableDef *>{&CStoreSchema::contacts()}
                                                  : QList<const CTableDef *>{&CStoreSchema::appointments(),
                                                                             &CStoreSchema::tasks()};
    for (const CTableDef *def : tables) {
        for (const CStoreRow &row : m_connection->selectRows(*def, QStringLiteral("ORDER BY oid"), {})) {
            items << toExchange(CSqlitePimItem(m_connection, row));
            if (def == &CStoreSchema::appointments())
                ++result.appointments;
            else if (def == &CStoreSchema::tasks())
                ++result.tasks;
            else
                ++result.contacts;
        }
    }
    QString error;
    if (!CFileReplacer::replace(path, vcard ? CVCardFormat::write(items) : CICalendarFormat::write(items, stamp),
                                &error)) {
        result.status = Status::BadInput;
        result.message = QStringLiteral("%1: cannot write the file, nothing written (%2)").arg(path, error);
        result.appointments = result.tasks = result.contacts = 0;
    }
    return result;
}
