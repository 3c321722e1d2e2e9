// Object-model items over store rows (see sqlitepimitem.h).
#include "platform/sqlite/sqlitepimitem.h"

#include "platform/recurrence/recurrence.h"
#include "platform/store/pimprops.h"

#include <algorithm>
#include <cstring>

namespace {
// These are column names of the store rows used directly here, not property names.
const QString kStart = QStringLiteral("start_utc");
const QString kDuration = QStringLiteral("duration");
const QString kRule = QStringLiteral("rrule");
const QString kExceptions = QStringLiteral("exdates");
const QString kTz = QStringLiteral("tzid");
const QString kSeries = QStringLiteral("series_oid");
const QString kOccurrence = QStringLiteral("occurrence_t");

// Reads a local wall-clock time as if it were UTC, giving seconds that encode the clock reading
// without any zone. For example, 10:00 local on 2026-03-01 gives the seconds of 2026-03-01T10:00Z
// whatever the machine's offset. localFromWall reverses it.
qint64 wallSecs(const QDateTime &local) { return QDateTime(local.date(), local.time(), Qt::UTC).toSecsSinceEpoch(); }

QDateTime localFromWall(qint64 secs)
{
    const QDateTime w = QDateTime::fromSecsSinceEpoch(secs, Qt::UTC);
    return QDateTime(w.date(), w.time(), Qt::LocalTime);
}

// The wall seconds of PimProp::NoDate at midnight, stored in due_t when a task has no due date.
const qint64 kNoDateSecs = QDateTime(PimProp::NoDate, QTime(0, 0), Qt::UTC).toSecsSinceEpoch();

// Splits on commas, trims each name, drops empty names and case-insensitive duplicates (keeping
// the first spelling), and rejoins with ", ". For example, " Work,home, work ,," becomes "Work,
// home".
QString normaliseCategories(const QString &text)
{
    QStringList names;
    for (const QString &part : text.split(QLatin1Char(','))) {
        const QString n = part.trimmed();
        if (!n.isEmpty() && !names.contains(n, Qt::CaseInsensitive))
            names << n;
    }
    return names.join(QStringLiteral(", "));
}
// The canonical spelling of the properties handled apart from the columns, or empty.
QString special(const QString &name)
{
    // An exact match is tried before a case-insensitive one, so a correctly spelled name costs
    // only plain comparisons. The size check skips the costlier comparison for names that cannot
    // match.
    static const QStringList specials{PimProp::Oid,          PimProp::IsRecurring, PimProp::Start,
                                      PimProp::End,          PimProp::RecurrenceExceptions, PimProp::SeriesOid,
                                      PimProp::OccurrenceStart};
    for (const QString &s : specials)
        if (name == s)
            return s;
    for (const QString &s : specials)
        if (name.size() == s.size() && name.compare(s, Qt::CaseInsensitive) == 0)
            return s;
    return QString();
}

// What a property name stands for on one table: a property handled apart, or a column
// index (-1: not a property of the table).
struct CResolvedName
{
    // The canonical name when the property is handled apart; in that case column stays -1.
    QString special;
    int column = -1;
};

// Special names win: a special name is never looked up among the table's columns, even if a column
// carries the same property name.
CResolvedName resolveName(const CTableDef &def, const QString &name)
{
    CResolvedName r;
    r.special = special(name);
    if (r.special.isEmpty())
        r.column = def.indexOfProperty(name);
    return r;
}

// Readers ask for the same few names item after item, mostly through the shared name
// constants, so the latest resolutions are kept by the name's text address (its text is
// compared too, so a reused address never gives a stale answer).
const CResolvedName &resolved(const CTableDef &def, const QString &name)
{
    // One cached resolution, keyed by the table, the QString's data address and a private copy of
    // its text.
    struct Entry
    {
        const CTableDef *def = nullptr;
        const QChar *address = nullptr;
        QString text; // own copy
        CResolvedName name;
    };
    // Each thread has 48 entries, replaced round robin. Being thread_local, no locking is needed.
    // A returned reference stays valid until this thread misses 48 more times and reuses its slot.
    constexpr int kEntries = 48;
    thread_local Entry cache[kEntries];
    thread_local int next = 0;
    thread_local int hint = 0; // the entry after the last one found: readers ask in a fixed order
    const QChar *address = name.constData();
    const qsizetype size = name.size();
    // The address and the table must match, and the text must be equal character for character. A
    // different string later placed at a freed address is therefore a miss.
    const auto matches = [&](const Entry &e) {
        return e.address == address && e.def == &def && e.text.size() == size
               && std::memcmp(address, e.text.constData(), size_t(size) * sizeof(QChar)) == 0;
    };
    // Fast path for readers asking the same names in the same order: the hinted entry hits, and
    // the hint moves to the entry after it.
    if (matches(cache[hint])) {
        const Entry &e = cache[hint];
        hint = (hint + 1) % kEntries;
        return e.name;
    }
    // Otherwise a linear scan over all entries; a hit anywhere moves the hint just past it.
    for (int i = 0; i < kEntries; ++i) {
        if (matches(cache[i])) {
            hint = (i + 1) % kEntries;
            return cache[i].name;
        }
    }
    // On a miss, the slot in round-robin order is overwritten and the hint points at the following
    // slot. For example, filling slot 5 sets both next and hint to 6, where the next name of a
    // repeated sequence will land.
    Entry &e = cache[next];
    next = (next + 1) % kEntries;
    hint = next;
    e.def = &def;
    e.address = address;
    // A deep copy, so the comparison text survives changes to or destruction of the caller's
    // string.
    e.text = QString(address, size);
    e.name = resolveName(def, name);
    return e.name;
}
} // namespace

// An instance records its start here in m_occurrenceUtc, so later moves of Start do not change
// which occurrence it stands for. Other rows get 0.
CSqlitePimItem::CSqlitePimItem(std::shared_ptr<CStoreConnection> connection, CStoreRow row,
                               ItemDialogsRef dialogs)
    : m_connection(std::move(connection)), m_row(std::move(row)), m_dialogs(dialogs),
      m_occurrenceUtc(m_row.isInstance ? m_row.instanceStart : 0)
{
}

// Fills per-kind defaults into a fresh row of the kind's table; contacts keep the row's defaults
// unchanged.
std::unique_ptr<CSqlitePimItem> CSqlitePimItem::create(std::shared_ptr<CStoreConnection> connection, ItemKind kind,
                                                       const QDateTime &now, ItemDialogsRef dialogs)
{
    CStoreRow row = CStoreConnection::newRow(CStoreSchema::forKind(kind));
    switch (kind) {
    case ItemKind::Appointment:
        if (now.isValid()) {
            // The next full hour, for one hour.
            const QDateTime hour(now.date(), QTime(now.time().hour(), 0), Qt::LocalTime);
            row.setValue(kStart, hour.addSecs(3600).toSecsSinceEpoch());
        }
        row.setValue(kDuration, 60);
        row.setValue(QStringLiteral("busy"), 2);
        row.setValue(QStringLiteral("reminder_min"), 15);
        row.setValue(QStringLiteral("reminder_set"), 0);
        row.setValue(QStringLiteral("all_day"), 0);
        row.setValue(QStringLiteral("sensitivity"), 0);
        break;
    case ItemKind::Task:
        row.setValue(QStringLiteral("importance"), 1);
        row.setValue(QStringLiteral("complete"), 0);
        // A new task gets the no-date sentinel rather than a null due date.
        row.setValue(QStringLiteral("due_t"), kNoDateSecs);
        row.setValue(QStringLiteral("sensitivity"), 0);
        row.setValue(QStringLiteral("reminder_set"), 0);
        break;
    case ItemKind::Contact:
        break;
    }
    return std::make_unique<CSqlitePimItem>(std::move(connection), std::move(row), dialogs);
}

// Any row whose table is neither tasks nor contacts counts as an appointment.
ItemKind CSqlitePimItem::kind() const
{
    if (m_row.def == &CStoreSchema::tasks())
        return ItemKind::Task;
    if (m_row.def == &CStoreSchema::contacts())
        return ItemKind::Contact;
    return ItemKind::Appointment;
}

// An instance gives its own start; any other row gives start_utc, with null read as 0.
qint64 CSqlitePimItem::startUtc() const
{
    return m_row.isInstance ? m_row.instanceStart : m_row.value(kStart).toLongLong();
}

// Resolves the name through the per-thread cache. Plain columns are converted by columnProperty.
// Special names are answered below only for the kinds they apply to, and anything else, such as
// Start on a task, gives a null QVariant.
QVariant CSqlitePimItem::property(const QString &name) const
{
    const CResolvedName &what = resolved(*m_row.def, name);
    if (what.special.isEmpty())
        return columnProperty(what.column);
    const QString &sp = what.special;
    const auto is = [&](const QString &p) { return sp == p; };
    if (is(PimProp::Oid))
        return m_row.oid;
    const bool appt = kind() == ItemKind::Appointment;
    // Recurring exactly when a rule is stored. An instance carries its series' row, so it reports
    // recurring too.
    if (kind() != ItemKind::Contact && is(PimProp::IsRecurring))
        return !m_row.value(kRule).toString().isEmpty();
    if (appt && is(PimProp::Start)) {
        // An unsaved appointment without a start has no Start and no End; an instance always has
        // both.
        if (!m_row.isInstance && !m_row.value(kStart).isValid())
            return QVariant();
        return QDateTime::fromSecsSinceEpoch(startUtc(), Qt::LocalTime);
    }
    if (appt && is(PimProp::End)) {
        if (!m_row.isInstance && !m_row.value(kStart).isValid())
            return QVariant();
        // End is derived as start plus duration minutes: a 15:00 start with duration 90 gives
        // 16:30.
        return QDateTime::fromSecsSinceEpoch(startUtc() + 60 * m_row.value(kDuration).toLongLong(), Qt::LocalTime);
    }
    // These answer only for a detached occurrence and are null for an instance, although
    // seriesOid() itself answers for an instance.
    if (appt && is(PimProp::SeriesOid))
        return isDetachedOccurrence() ? QVariant(seriesOid()) : QVariant();
    if (appt && is(PimProp::OccurrenceStart))
        return isDetachedOccurrence() ? QVariant(occurrenceStart()) : QVariant();
    if (kind() != ItemKind::Contact && is(PimProp::RecurrenceExceptions)) {
        QVariantList list;
        // Exceptions are stored as wall times; each is returned with the same date and clock
        // reading, stamped as local time.
        for (const QDateTime &w : CRecurrence::parseExceptions(m_row.value(kExceptions).toString()))
            list << QDateTime(w.date(), w.time(), Qt::LocalTime);
        return list;
    }
    return QVariant();
}

// The value of column `i` as its property (null for -1).
QVariant CSqlitePimItem::columnProperty(int i) const
{
    // A column of -1 means the name is not a property of this table.
    if (i < 0)
        return QVariant();
    const CColumnDef &col = m_row.def->columns[i];
    const QVariant &v = m_row.values[i];
    const bool isNull = !v.isValid() || v.isNull();
    switch (col.kind) {
    case ColKind::Text:
    case ColKind::Categories:
    case ColKind::Blob:
        // Text-like columns always give a string, empty for null.
        return v.typeId() == QMetaType::QString ? v : QVariant(v.toString());
    case ColKind::Int:
    case ColKind::Importance:
        return isNull ? QVariant() : QVariant(int(v.toLongLong()));
    case ColKind::Bool:
    case ColKind::AllDay:
        // A null boolean reads as false.
        return v.toLongLong() != 0;
    case ColKind::UtcTime:
        // UTC columns hold epoch seconds. Wall columns hold wallSecs values and come back as that
        // clock reading in local time.
        return isNull ? QVariant() : QVariant(QDateTime::fromSecsSinceEpoch(v.toLongLong(), Qt::LocalTime));
    case ColKind::WallTime:
        // A null due_t reads as the no-date sentinel, so every task without a due date reports
        // NoDate at midnight.
        if (isNull)
            return col.column == QLatin1String("due_t") ? QVariant(localFromWall(kNoDateSecs)) : QVariant();
        return localFromWall(v.toLongLong());
    // Internal columns never appear as properties.
    case ColKind::Internal:
        break;
    }
    return QVariant();
}

// Resolves without the cache. Start, End and RecurrenceExceptions are written here. Other special
// names are refused, while Start or End on a kind without them falls through to a plain column
// lookup.
bool CSqlitePimItem::setProperty(const QString &name, const QVariant &value)
{
    const QString sp = special(name);
    const auto is = [&](const QString &p) { return sp == p; };
    const bool appt = kind() == ItemKind::Appointment;
    if (appt && is(PimProp::Start)) {
        const QDateTime at = value.toDateTime();
        if (!at.isValid())
            return false;
        const qint64 utc = at.toSecsSinceEpoch();
        const bool hadStart = m_row.isInstance || m_row.value(kStart).isValid();
        // Measured from the old start, which is 0 when none was set.
        const qint64 delta = utc - startUtc();
        // Example: an instance at 10:00 moved to 11:30 gives a delta of 5400. The series'
        // start_utc gains 5400, so every occurrence moves by 90 minutes.
        if (m_row.isInstance) {
            // Moving one instance moves the series by the same amount.
            m_row.setValue(kStart, m_row.value(kStart).toLongLong() + delta);
            m_row.instanceStart = utc;
        } else {
            m_row.setValue(kStart, utc);
        }
        // Excluded instances move with their series.
        if (hadStart && delta != 0) {
            QList<QDateTime> walls = CRecurrence::parseExceptions(m_row.value(kExceptions).toString());
            for (QDateTime &w : walls)
                w = w.addSecs(delta);
            if (!walls.isEmpty())
                m_row.setValue(kExceptions, CRecurrence::formatExceptions(walls));
        }
        return true;
    }
    if (appt && is(PimProp::End)) {
        const QDateTime at = value.toDateTime();
        // End needs a start to measure from.
        if (!at.isValid() || (!m_row.isInstance && !m_row.value(kStart).isValid()))
            return false;
        // Counts whole minutes with the remainder dropped: an end 90 seconds after the start gives
        // a duration of 1.
        const qint64 minutes = (at.toSecsSinceEpoch() - startUtc()) / 60;
        if (minutes < 0)
            return false;
        m_row.setValue(kDuration, minutes);
        return true;
    }
    // Replaces the whole list. Invalid entries are dropped, and each clock reading is kept as a
    // UTC-stamped wall time, the form property() reads back.
    if (kind() != ItemKind::Contact && is(PimProp::RecurrenceExceptions)) {
        QList<QDateTime> walls;
        for (const QVariant &v : value.toList()) {
            const QDateTime t = v.toDateTime();
            if (t.isValid())
                walls << QDateTime(t.date(), t.time(), Qt::UTC);
        }
        m_row.setValue(kExceptions, CRecurrence::formatExceptions(walls));
        return true;
    }
    // Start and End reach this point only on a kind without them, and then try the columns.
    if (!sp.isEmpty() && sp != PimProp::Start && sp != PimProp::End)
        return false; // read only, or not a property of this kind
    const int i = m_row.def->indexOfProperty(name);
    if (i < 0)
        return false;
    return setColumn(m_row.def->columns[i], i, value);
}

// Converts the value to its stored form for the column's kind. On false the column is left
// unchanged.
bool CSqlitePimItem::setColumn(const CColumnDef &col, int i, const QVariant &value)
{
    bool ok = true;
    switch (col.kind) {
    case ColKind::Text:
        m_row.values[i] = value.toString();
        return true;
    case ColKind::Blob:
        // For the rule column, an optional "RRULE:" prefix is stripped, case-insensitively. An
        // empty rule clears the column to null. A non-empty rule must pass isValidRule and is
        // refused on a detached occurrence.
        if (col.column == kRule) {
            QString rule = value.toString().trimmed();
            if (rule.startsWith(QLatin1String("RRULE:"), Qt::CaseInsensitive))
                rule = rule.mid(6);
            if (!rule.isEmpty() && (!CRecurrence::isValidRule(rule) || isDetachedOccurrence()))
                return false; // a detached occurrence stands for one occurrence only
            m_row.values[i] = rule.isEmpty() ? QVariant() : QVariant(rule);
            return true;
        }
        m_row.values[i] = value.toString();
        return true;
    case ColKind::Categories:
        m_row.values[i] = normaliseCategories(value.toString());
        return true;
    case ColKind::Int: {
        // Any integer is accepted except a negative duration; values that are not numbers are
        // refused.
        const qlonglong n = value.toLongLong(&ok);
        if (!ok || (col.column == kDuration && n < 0))
            return false;
        m_row.values[i] = n;
        return true;
    }
    case ColKind::Importance: {
        const int n = value.toInt(&ok);
        // Importance takes only 0, 1 or 2.
        if (!ok || n < 0 || n > 2)
            return false;
        m_row.values[i] = qlonglong(n);
        return true;
    }
    case ColKind::Bool:
    case ColKind::AllDay:
        // Stored as 1 or 0.
        m_row.values[i] = qlonglong(value.toBool() ? 1 : 0);
        return true;
    case ColKind::UtcTime: {
        const QDateTime at = value.toDateTime();
        // An invalid time clears the column to null.
        m_row.values[i] = at.isValid() ? QVariant(at.toSecsSinceEpoch()) : QVariant();
        return true;
    }
    case ColKind::WallTime: {
        const QDateTime at = value.toDateTime();
        const bool due = col.column == QLatin1String("due_t");
        // An invalid time clears the column, except due_t, which takes the sentinel. A date equal
        // to NoDate is stored at midnight whatever its time, so every no-date value is stored the
        // same.
        if (!at.isValid())
            m_row.values[i] = due ? QVariant(kNoDateSecs) : QVariant();
        else
            m_row.values[i] = wallSecs(at.date() == PimProp::NoDate ? QDateTime(at.date(), QTime(0, 0)) : at);
        return true;
    }
    case ColKind::Internal:
        // Internal columns cannot be set.
        break;
    }
    return false;
}

bool CSqlitePimItem::display(bool openOnEditPage)
{
    // Both the shared reference and the dialogs pointer it holds may be null; then nothing is
    // shown and the result is false.
    return m_dialogs && *m_dialogs && (*m_dialogs)->showItem(*this, openOnEditPage);
}

bool CSqlitePimItem::save()
{
    // Cleared so that lastError reports the connection's error for this save.
    m_error.clear();
    return m_connection->saveRow(m_row);
}

QString CSqlitePimItem::lastError() const
{
    // A refusal recorded here takes precedence over the connection's last error.
    return m_error.isEmpty() ? m_connection->lastError() : m_error;
}

bool CSqlitePimItem::refuse(const QString &why)
{
    m_error = why;
    return false;
}

// An unsaved item cannot be removed. On success the oid is cleared.
bool CSqlitePimItem::remove()
{
    m_error.clear();
    if (m_row.oid == kNoObject || !m_connection->deleteRow(*m_row.def, m_row.oid))
        return false;
    m_row.oid = kNoObject;
    return true;
}

// The copy is saved at once, and null is returned if that save fails. It drops the instance flag,
// the series link and the original occurrence, but keeps any rule.
std::unique_ptr<IPimItem> CSqlitePimItem::copy()
{
    CStoreRow row = m_row;
    row.oid = kNoObject;
    row.isInstance = false;
    row.setValue(kSeries, QVariant()); // a copy replaces no occurrence
    row.setValue(kOccurrence, QVariant());
    auto item = std::make_unique<CSqlitePimItem>(m_connection, std::move(row), m_dialogs);
    if (!item->save())
        return nullptr;
    return item;
}

bool CSqlitePimItem::isDetachedOccurrence() const
{
    // A detached occurrence is an appointment whose series_oid is set.
    return kind() == ItemKind::Appointment && m_row.value(kSeries).isValid();
}

ObjectId CSqlitePimItem::seriesOid() const
{
    // An instance carries its series' row, so its own oid is the series' oid.
    if (m_row.isInstance)
        return m_row.oid;
    return isDetachedOccurrence() ? ObjectId(m_row.value(kSeries).toLongLong()) : kNoObject;
}

QDateTime CSqlitePimItem::occurrenceStart() const
{
    // An instance reports the start it was read with, not its current Start.
    if (m_row.isInstance)
        return QDateTime::fromSecsSinceEpoch(m_occurrenceUtc, Qt::LocalTime);
    return isDetachedOccurrence() ? localFromWall(m_row.value(kOccurrence).toLongLong()) : QDateTime();
}

// Expands the rule in the series' zone with its all-day flag and exceptions, over the one-second
// window starting at utc's wall time. Any result means an occurrence starts at that second. A
// missing rule or start gives false.
bool CSqlitePimItem::occursAt(const CStoreRow &series, qint64 utc)
{
    const QString rule = series.value(kRule).toString();
    const QVariant start = series.value(kStart);
    if (rule.isEmpty() || !start.isValid())
        return false;
    const QString tz = series.value(kTz).toString();
    const QDateTime wall = CStoreConnection::utcToWall(utc, tz);
    return !CRecurrence::expand(rule, CStoreConnection::utcToWall(start.toLongLong(), tz),
                                series.value(QStringLiteral("all_day")).toInt() != 0,
                                CRecurrence::parseExceptions(series.value(kExceptions).toString()), wall,
                                wall.addSecs(1), 1)
                .isEmpty();
}

bool CSqlitePimItem::removeOccurrence()
{
    m_error.clear();
    // Refusals set m_error, so lastError explains them.
    if (!m_row.isInstance)
        return refuse(QStringLiteral("this is not an occurrence of a recurring appointment"));
    // The series as stored now, read and written in one transaction: this item's own
    // unsaved changes stay out, and no other change is overwritten.
    if (!m_connection->begin())
        return false;
    std::optional<CStoreRow> series = m_connection->readRow(CStoreSchema::appointments(), m_row.oid);
    // A missing row or an emptied rule means the series is gone or no longer recurring, so the
    // transaction is rolled back.
    if (!series || series->value(kRule).toString().isEmpty()) {
        m_connection->rollback();
        return refuse(QStringLiteral("the recurring appointment no longer exists"));
    }
    // The exception is the occurrence's original start, not its current Start, as a wall time in
    // the series' zone.
    const QDateTime wall = CStoreConnection::utcToWall(m_occurrenceUtc, series->value(kTz).toString());
    QList<QDateTime> walls = CRecurrence::parseExceptions(series->value(kExceptions).toString());
    // If the time is already excluded, nothing is written and the commit still runs, so repeating
    // the call is harmless.
    if (!walls.contains(wall)) {
        walls.append(wall);
        // Exceptions are kept in sorted order.
        std::sort(walls.begin(), walls.end());
        series->setValue(kExceptions, CRecurrence::formatExceptions(walls));
        if (!m_connection->saveRow(*series)) {
            m_connection->rollback();
            return false;
        }
    }
    // This item's own row is untouched and still describes an instance the series no longer
    // produces.
    return m_connection->commit();
}

// Builds an unsaved standalone appointment to replace this occurrence, and changes nothing in the
// store. The occurrence must still be produced by the series at its original start.
std::unique_ptr<IPimItem> CSqlitePimItem::detachOccurrence()
{
    m_error.clear();
    if (!m_row.isInstance) {
        refuse(QStringLiteral("this is not an occurrence of a recurring appointment"));
        return nullptr;
    }
    const std::optional<CStoreRow> series = m_connection->readRow(CStoreSchema::appointments(), m_row.oid);
    if (!series || !occursAt(*series, m_occurrenceUtc)) {
        refuse(QStringLiteral("this occurrence is no longer part of its recurring appointment"));
        return nullptr;
    }
    const QString tz = series->value(kTz).toString();
    CStoreRow row = m_row;
    row.oid = kNoObject;
    row.isInstance = false;
    // instanceStart follows setProperty, so a move already made to this instance carries over to
    // the detached copy.
    row.setValue(kStart, m_row.instanceStart);
    // A detached occurrence stands for one occurrence, so recurrence data is cleared.
    for (const QString &column : {kRule, kExceptions, QStringLiteral("inst_horizon")})
        row.setValue(column, QVariant());
    row.setValue(kTz, tz);
    row.setValue(kSeries, qlonglong(series->oid));
    // Stores the original start as wall seconds in the series' zone; occurrenceStart() reads it
    // back as a local clock reading.
    row.setValue(kOccurrence, CStoreConnection::utcToWall(m_occurrenceUtc, tz).toSecsSinceEpoch());
    return std::make_unique<CSqlitePimItem>(m_connection, std::move(row), m_dialogs);
}

bool CSqlitePimItem::linkToSeries(ObjectId series, const QDateTime &occurrenceStart)
{
    // Accepted only for a new, non-instance, non-recurring appointment, with a positive series id
    // and a valid start.
    if (kind() != ItemKind::Appointment || m_row.oid != kNoObject || m_row.isInstance || series <= 0 ||
        !occurrenceStart.isValid() || !m_row.value(kRule).toString().isEmpty())
        return false;
    m_row.setValue(kSeries, qlonglong(series));
    // Stored as the local clock reading in wall seconds, the same form detachOccurrence writes.
    m_row.setValue(kOccurrence, wallSecs(occurrenceStart));
    return true;
}
