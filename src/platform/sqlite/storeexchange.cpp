// Import and export between exchange files and the store (see storeexchange.h).
#include "platform/sqlite/storeexchange.h"

#include "platform/exchange/icalendarformat.h"
#include "platform/exchange/vcalendarwriter.h"
#include "platform/exchange/vcardformat.h"
#include "platform/filereplacer.h"
#include "platform/sqlite/sqlitepimitem.h"
#include "platform/sqlite/sqlitepimitems.h"
#include "platform/store/pimprops.h"

#include <QFile>
#include <QFileInfo>

namespace {
// The extension decides first, compared in lower case so ".VCF" counts as vCard and ".ICS" or
// ".VCS" as calendar. Only for any other extension is the text sniffed: the first 200 bytes are
// upper-cased and searched for BEGIN:VCARD. For example, "people.txt" beginning "begin:vcard" is
// read as vCard, while "notes.ics" is read as a calendar whatever it holds.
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
    // Every early return below is a refusal of the file itself, so the status is preset to
    // BadInput; importText builds its own Result.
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
        // kMaxImportSize >> 20 turns the byte limit into MiB for the message (128 here).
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
    // A read error, or more bytes than the limit arriving after the size check, refuses the file
    // before anything is parsed.
    if (f.error() != QFileDevice::NoError || text.size() > kMaxImportSize) {
        r.message = QStringLiteral("%1: cannot read the file (%2)").arg(path, f.errorString());
        return r;
    }
    return importText(text, path);
}

// The whole text is parsed before the store is touched, so a parse error adds nothing and opens no
// transaction. All items then go into one transaction. Any failure rolls it back and zeroes the
// counts, so a Result whose status is not Done reports zero items stored. Warnings gathered before
// a failure stay in the Result.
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
    // A false begin() opens nothing, so this path calls neither commit() nor rollback().
    if (!m_connection->begin()) {
        result.status = Status::StoreError;
        result.message = QStringLiteral("%1: store busy or failing: %2").arg(fileName, m_connection->lastError());
        return result;
    }
    // Detached occurrences last, so that their series are stored whatever the file's order.
    QList<const CExchangeItem *> order;
    // The two passes keep the file's order within each group: first all items that are not
    // detached occurrences, then the detached ones.
    for (const CExchangeItem &item : read.items)
        if (!isDetached(item))
            order << &item;
    for (const CExchangeItem &item : read.items)
        if (isDetached(item))
            order << &item;
    CSeriesLinks links;
    for (const CExchangeItem *each : std::as_const(order)) {
        const CExchangeItem &item = *each;
        if (!store(item, &links, &result)) {
            m_connection->rollback();
            // store() sets the status. A BadInput reason gets the file name and the item's line in
            // front; a store error takes the connection's reason instead, because store() leaves
            // the message empty in that case.
            if (result.status == Status::BadInput)
                result.message = QStringLiteral("%1:%2: %3").arg(fileName).arg(item.line).arg(result.message);
            else
                result.message = QStringLiteral("%1: %2").arg(fileName, m_connection->lastError());
            result.appointments = result.tasks = result.contacts = 0;
            return result;
        }
    }
    // A failed commit also stores nothing, so the counts are zeroed as on rollback.
    if (!m_connection->commit()) {
        result.status = Status::StoreError;
        result.message = QStringLiteral("%1: %2").arg(fileName, m_connection->lastError());
        result.appointments = result.tasks = result.contacts = 0;
    }
    return result;
}

// An item counts as a detached occurrence only when it is an appointment that carries both a UID
// and the start of the occurrence it replaces.
bool CStoreExchange::isDetached(const CExchangeItem &item)
{
    return item.kind == ItemKind::Appointment && item.properties.contains(CICalendarFormat::Uid) &&
           item.properties.contains(PimProp::OccurrenceStart);
}

// A new item is created without a default date. Every property is copied except the identifier,
// the recurrence-link fields and the UID: the store assigns the first, linkToSeries sets the link,
// and the UID is used only for matching. The first value the item refuses stops the file with
// BadInput naming that property.
bool CStoreExchange::store(const CExchangeItem &item, CSeriesLinks *links, Result *result)
{
    auto created = CSqlitePimItem::create(m_connection, item.kind, QDateTime());
    static const QStringList notSet{PimProp::Oid, PimProp::IsRecurring, PimProp::SeriesOid, PimProp::OccurrenceStart,
                                    CICalendarFormat::Uid};
    for (auto it = item.properties.begin(); it != item.properties.end(); ++it) {
        if (notSet.contains(it.key()))
            continue;
        if (!created->setProperty(it.key(), it.value())) {
            result->status = Status::BadInput;
            result->message = QStringLiteral("value of %1 not accepted").arg(it.key());
            return false;
        }
    }
    // A detached occurrence joins the series of its UID read from the same file, once per
    // occurrence; one whose series is not there is kept as a single appointment.
    const QString uid = item.properties.value(CICalendarFormat::Uid).toString();
    // The "UID start" key lets a second occurrence with the same UID and the same replaced start
    // be stored only as a single appointment. An occurrence whose series is not in the links, or
    // that linkToSeries refuses, is also stored unlinked.
    if (isDetached(item)) {
        const QDateTime replaced = item.properties.value(PimProp::OccurrenceStart).toDateTime();
        const ObjectId series = links->series.value(uid, kNoObject);
        const QString key = uid + QLatin1Char(' ') + replaced.toString(Qt::ISODate);
        if (series != kNoObject && !links->detached.contains(key) && created->linkToSeries(series, replaced))
            links->detached.insert(key);
    }
    // The message is left empty here; importText fills it from the connection's last error.
    if (!created->save()) {
        result->status = Status::StoreError;
        return false;
    }
    // Only recurring appointments with a non-empty UID become series targets. Because detached
    // occurrences are stored last, every series of the file is already recorded when they arrive.
    // A later series with the same UID replaces the earlier one in the hash.
    if (!uid.isEmpty() && created->property(PimProp::IsRecurring).toBool() && item.kind == ItemKind::Appointment)
        links->series.insert(uid, created->oid());
    if (item.kind == ItemKind::Appointment)
        ++result->appointments;
    else if (item.kind == ItemKind::Task)
        ++result->tasks;
    else
        ++result->contacts;
    return true;
}

// Only columns that have a property name are copied, and only when the value is valid. Internal
// columns have no property, so the exception list and the detached-occurrence fields are added
// explicitly. Contacts get no RecurrenceExceptions entry.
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
    if (item.isDetachedOccurrence()) {
        out.properties[PimProp::SeriesOid] = item.property(PimProp::SeriesOid);
        out.properties[PimProp::OccurrenceStart] = item.property(PimProp::OccurrenceStart);
    }
    return out;
}

QByteArray CStoreExchange::itemText(const IPimItem &item, const QDateTime &stamp)
{
    const QList<CExchangeItem> items{toExchange(item)};
    return item.kind() == ItemKind::Contact ? CVCardFormat::write(items) : CVCalendarWriter::write(items, stamp);
}

// Every table is read in full, in oid order, before anything is written. A failed read returns
// StoreError with the file untouched. The ok flag is what tells an empty table apart from a failed
// read.
CStoreExchange::Result CStoreExchange::exportFile(const QString &path, const QDateTime &stamp)
{
    Result result;
    const QString suffix = QFileInfo(path).suffix();
    const bool vcard = suffix.compare(QLatin1String("vcf"), Qt::CaseInsensitive) == 0;
    // The extension names the version: .vcs is vCalendar 1.0, anything else iCalendar 2.0.
    const bool vcalendar = suffix.compare(QLatin1String("vcs"), Qt::CaseInsensitive) == 0;
    QList<CExchangeItem> items;
    const QList<const CTableDef *> tables = vcard ? QList<const CTableDef *>{&CStoreSchema::contacts()}
                                                  : QList<const CTableDef *>{&CStoreSchema::appointments(),
                                                                             &CStoreSchema::tasks()};
    for (const CTableDef *def : tables) {
        bool read = true;
        const QList<CStoreRow> rows = m_connection->selectRows(*def, QStringLiteral("ORDER BY oid"), {}, &read);
        if (!read) {
            result.status = Status::StoreError;
            result.message = QStringLiteral("%1: nothing written: %2").arg(path, m_connection->lastError());
            return result;
        }
        // Detached occurrences are collected first, keyed by their series, so that each series'
        // exception list can be trimmed when the series row is converted below.
        QHash<ObjectId, QVariantList> replaced; // detached occurrences' starts by series
        for (const CStoreRow &row : rows) {
            const CSqlitePimItem item(m_connection, row);
            if (item.isDetachedOccurrence())
                replaced[item.seriesOid()] << item.occurrenceStart();
        }
        for (const CStoreRow &row : rows) {
            items << toExchange(CSqlitePimItem(m_connection, row));
            // A detached occurrence travels as its own event: no EXDATE, which would delete it.
            if (replaced.contains(row.oid)) {
                QVariantList exdates = items.last().properties.value(PimProp::RecurrenceExceptions).toList();
                for (const QVariant &at : replaced.value(row.oid))
                    exdates.removeAll(at);
                items.last().properties[PimProp::RecurrenceExceptions] = exdates;
            }
            if (def == &CStoreSchema::appointments())
                ++result.appointments;
            else if (def == &CStoreSchema::tasks())
                ++result.tasks;
            else
                ++result.contacts;
        }
    }
    QString error;
    // .vcf gives vCard, .vcs gives vCalendar 1.0, and any other extension gives iCalendar 2.0; all
    // three are matched case-insensitively.
    const QByteArray text = vcard       ? CVCardFormat::write(items)
                            : vcalendar ? CVCalendarWriter::write(items, stamp)
                                        : CICalendarFormat::write(items, stamp);
    // If writing fails, the counts are zeroed so that the Result reports nothing exported.
    if (!CFileReplacer::replace(path, text, &error)) {
        result.status = Status::BadInput;
        result.message = QStringLiteral("%1: cannot write the file, nothing written (%2)").arg(path, error);
        result.appointments = result.tasks = result.contacts = 0;
    }
    return result;
}
