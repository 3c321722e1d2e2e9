// The store's table definitions (see storeschema.h).
#include "platform/sqlite/storeschema.h"

#include "platform/store/pimprops.h"

// Each column's position in `columns` is recorded under three keys: its column name; its property
// name, stored both as written and in lower case; and its tag. Columns with an empty property or a
// zero tag get no entry in those maps. When two columns share a key, QHash::insert keeps the later
// column.
void CTableDef::buildIndexes()
{
    for (int i = 0; i < columns.size(); ++i) {
        m_byColumn.insert(columns[i].column, i);
        if (!columns[i].property.isEmpty()) {
            m_byProperty.insert(columns[i].property, i);
            m_byProperty.insert(columns[i].property.toLower(), i);
        }
        if (columns[i].tag != 0)
            m_byTag.insert(columns[i].tag, i);
    }
}

int CTableDef::indexOfColumn(const QString &column) const
{
    return m_byColumn.value(column, -1);
}

// An exact match is tried first, then the lower-cased key, so "Subject" and "subject" both find
// the same column. An unknown property gives -1.
int CTableDef::indexOfProperty(const QString &property) const
{
    const auto it = m_byProperty.constFind(property);
    if (it != m_byProperty.constEnd())
        return *it;
    return m_byProperty.value(property.toLower(), -1);
}

// Tag 0 is never indexed, so indexOfTag(0) gives -1.
int CTableDef::indexOfTag(PropTag tag) const
{
    return m_byTag.value(tag, -1);
}

namespace {
// The order of this list is the order of a CStoreRow's values and of the columns created for a new
// store. Internal columns have neither property nor tag, so only indexOfColumn reaches them.
// series_oid and occurrence_t come last because the version-3 upgrade appends them with ALTER
// TABLE, so upgraded and fresh files end with the same columns.
CTableDef makeAppointments()
{
    using K = ColKind;
    return {QStringLiteral("appointments"), StoreDb::Appointments, StoreDbId::Appointments,
            {{"subject", PimProp::Subject, ApptTag::Subject, K::Text},
             {"location", PimProp::Location, ApptTag::Location, K::Text},
             {"start_utc", PimProp::Start, ApptTag::Start, K::UtcTime},
             {"duration", PimProp::Duration, ApptTag::Duration, K::Int},
             {"all_day", PimProp::AllDayEvent, ApptTag::AllDay, K::AllDay},
             {"reminder_set", PimProp::ReminderSet, ApptTag::ReminderSet, K::Bool},
             {"reminder_min", PimProp::ReminderMinutesBeforeStart, ApptTag::ReminderMinutes, K::Int},
             {"busy", PimProp::BusyStatus, ApptTag::BusyStatus, K::Int},
             {"sensitivity", PimProp::Sensitivity, ApptTag::Sensitivity, K::Int},
             {"categories", PimProp::Categories, ApptTag::Categories, K::Categories},
             {"rrule", PimProp::Recurrence, ApptTag::Recurrence, K::Blob},
             {"exdates", QString(), 0, K::Internal},
             {"note", PimProp::Body, ApptTag::Note, K::Blob},
             {"tzid", QString(), 0, K::Internal},
             {"inst_horizon", QString(), 0, K::Internal},
             // A detached occurrence: its series and the wall-clock start (seconds, in the
             // series' zone) of the occurrence it replaces; NULL for every other appointment.
             {"series_oid", QString(), 0, K::Internal},
             {"occurrence_t", QString(), 0, K::Internal}}};
}

// Task dates are WallTime columns, which sqlType stores as INTEGER like every non-text kind.
CTableDef makeTasks()
{
    using K = ColKind;
    return {QStringLiteral("tasks"), StoreDb::Tasks, StoreDbId::Tasks,
            {{"subject", PimProp::Subject, TaskTag::Subject, K::Text},
             {"complete", PimProp::Complete, TaskTag::Complete, K::Bool},
             {"start_t", PimProp::StartDate, TaskTag::StartDate, K::WallTime},
             {"completed_t", PimProp::DateCompleted, TaskTag::DateCompleted, K::WallTime},
             {"due_t", PimProp::DueDate, TaskTag::DueDate, K::WallTime},
             {"importance", PimProp::Importance, TaskTag::Priority, K::Importance},
             {"reminder_set", PimProp::ReminderSet, TaskTag::ReminderSet, K::Bool},
             {"reminder_t", PimProp::ReminderTime, TaskTag::ReminderTime, K::WallTime},
             {"sensitivity", PimProp::Sensitivity, TaskTag::Sensitivity, K::Int},
             {"categories", PimProp::Categories, TaskTag::Categories, K::Categories},
             {"rrule", PimProp::Recurrence, TaskTag::Recurrence, K::Blob},
             {"exdates", QString(), 0, K::Internal},
             {"note", PimProp::Body, TaskTag::Note, K::Blob}}};
}

// Sensitivity has tag 0, so indexOfTag cannot find it; indexOfProperty and indexOfColumn still
// can.
CTableDef makeContacts()
{
    using K = ColKind;
    namespace P = PimProp;
    namespace T = ContactTag;
    return {QStringLiteral("contacts"), StoreDb::Contacts, StoreDbId::Contacts,
            {{"first_name", P::FirstName, T::FirstName, K::Text},
             {"middle_name", P::MiddleName, T::MiddleName, K::Text},
             {"last_name", P::LastName, T::LastName, K::Text},
             {"title", P::Title, T::Title, K::Text},
             {"suffix", P::Suffix, T::Suffix, K::Text},
             {"file_as", P::FileAs, T::FileAs, K::Text},
             {"company", P::CompanyName, T::CompanyName, K::Text},
             {"department", P::Department, T::Department, K::Text},
             {"job_title", P::JobTitle, T::JobTitle, K::Text},
             {"office", P::OfficeLocation, T::OfficeLocation, K::Text},
             {"business_tel", P::BusinessTelephoneNumber, T::BusinessTelephoneNumber, K::Text},
             {"business2_tel", P::Business2TelephoneNumber, T::Business2TelephoneNumber, K::Text},
             {"home_tel", P::HomeTelephoneNumber, T::HomeTelephoneNumber, K::Text},
             {"home2_tel", P::Home2TelephoneNumber, T::Home2TelephoneNumber, K::Text},
             {"mobile_tel", P::MobileTelephoneNumber, T::MobileTelephoneNumber, K::Text},
             {"pager", P::PagerNumber, T::PagerNumber, K::Text},
             {"car_tel", P::CarTelephoneNumber, T::CarTelephoneNumber, K::Text},
             {"business_fax", P::BusinessFaxNumber, T::BusinessFaxNumber, K::Text},
             {"home_fax", P::HomeFaxNumber, T::HomeFaxNumber, K::Text},
             {"radio_tel", P::RadioTelephoneNumber, T::RadioTelephoneNumber, K::Text},
             {"assistant_tel", P::AssistantTelephoneNumber, T::AssistantTelephoneNumber, K::Text},
             {"email1", P::Email1Address, T::Email1Address, K::Text},
             {"email2", P::Email2Address, T::Email2Address, K::Text},
             {"email3", P::Email3Address, T::Email3Address, K::Text},
             {"web_page", P::WebPage, T::WebPage, K::Text},
             {"home_street", P::HomeAddressStreet, T::HomeAddressStreet, K::Text},
             {"home_city", P::HomeAddressCity, T::HomeAddressCity, K::Text},
             {"home_state", P::HomeAddressState, T::HomeAddressState, K::Text},
             {"home_postal", P::HomeAddressPostalCode, T::HomeAddressPostalCode, K::Text},
             {"home_country", P::HomeAddressCountry, T::HomeAddressCountry, K::Text},
             {"work_street", P::BusinessAddressStreet, T::BusinessAddressStreet, K::Text},
             {"work_city", P::BusinessAddressCity, T::BusinessAddressCity, K::Text},
             {"work_state", P::BusinessAddressState, T::BusinessAddressState, K::Text},
             {"work_postal", P::BusinessAddressPostalCode, T::BusinessAddressPostalCode, K::Text},
             {"work_country", P::BusinessAddressCountry, T::BusinessAddressCountry, K::Text},
             {"other_street", P::OtherAddressStreet, T::OtherAddressStreet, K::Text},
             {"other_city", P::OtherAddressCity, T::OtherAddressCity, K::Text},
             {"other_state", P::OtherAddressState, T::OtherAddressState, K::Text},
             {"other_postal", P::OtherAddressPostalCode, T::OtherAddressPostalCode, K::Text},
             {"other_country", P::OtherAddressCountry, T::OtherAddressCountry, K::Text},
             {"birthday", P::Birthday, T::Birthday, K::WallTime},
             {"anniversary", P::Anniversary, T::Anniversary, K::WallTime},
             {"spouse", P::Spouse, T::Spouse, K::Text},
             {"children", P::Children, T::Children, K::Text},
             {"assistant", P::AssistantName, T::AssistantName, K::Text},
             {"sensitivity", P::Sensitivity, 0, K::Int},
             {"categories", P::Categories, T::Categories, K::Categories},
             {"note", P::Body, T::Note, K::Blob}}};
}

// Categories carry no property names, so only column name and tag lookups reach them.
// createStatements writes this table's SQL by hand, adding NOT NULL, UNIQUE and NOCASE, so a
// change to these columns must be made there too.
CTableDef makeCategories()
{
    return {QStringLiteral("categories"), StoreDb::Categories, StoreDbId::Categories,
            {{"name", QString(), CategoryTag::Name, ColKind::Text},
             {"number", QString(), CategoryTag::Number, ColKind::Int}}};
}

// The detached occurrences of a series, read when it is saved or deleted.
const QString kSeriesIndex =
    QStringLiteral("CREATE INDEX appointments_series ON appointments (series_oid) WHERE series_oid IS NOT NULL");

// Tasks in due-date order as the record database reads them (its sort key, then oid).
const QString kTasksDueKey = QStringLiteral("CREATE INDEX tasks_due_key ON tasks (ifnull(due_t, 0), oid)");
// The company order's key as the record database sorts and pages it.
const QString kContactsCompanyKey =
    QStringLiteral("CREATE INDEX contacts_company_key ON contacts (ifnull(company, '') COLLATE NOCASE, oid)");

// Text, Categories and Blob become TEXT. Every other kind, including UtcTime, WallTime, Bool and
// Internal, becomes INTEGER.
QString sqlType(ColKind kind)
{
    switch (kind) {
    case ColKind::Text:
    case ColKind::Categories:
    case ColKind::Blob:
        return QStringLiteral("TEXT");
    default:
        return QStringLiteral("INTEGER");
    }
}

// oid is declared INTEGER PRIMARY KEY first, which makes it SQLite's rowid. tzid is the one
// internal column stored as TEXT; the other internal columns fall to INTEGER. For the tasks
// definition the result begins "CREATE TABLE tasks (oid INTEGER PRIMARY KEY, subject TEXT,
// complete INTEGER, ...".
QString createTable(const CTableDef &def)
{
    QStringList cols{QStringLiteral("oid INTEGER PRIMARY KEY")};
    for (const CColumnDef &c : def.columns)
        cols << c.column + QLatin1Char(' ') + (c.column == QLatin1String("tzid") ? QStringLiteral("TEXT") : sqlType(c.kind));
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(def.table, cols.join(QStringLiteral(", ")));
}
} // namespace

// Each definition is a function-local static: it is built once on the first call, with
// initialisation safe across threads. Its address never changes, which lets callers such as
// exportFile compare definitions by pointer.
const CTableDef &CStoreSchema::appointments()
{
    static const CTableDef def = makeAppointments();
    return def;
}

const CTableDef &CStoreSchema::tasks()
{
    static const CTableDef def = makeTasks();
    return def;
}

const CTableDef &CStoreSchema::contacts()
{
    static const CTableDef def = makeContacts();
    return def;
}

const CTableDef &CStoreSchema::categories()
{
    static const CTableDef def = makeCategories();
    return def;
}

// The match is case-insensitive over the four tables; nullptr means no table has that name.
const CTableDef *CStoreSchema::byName(const QString &dbName)
{
    for (const CTableDef *def : {&appointments(), &tasks(), &contacts(), &categories()})
        if (def->dbName.compare(dbName, Qt::CaseInsensitive) == 0)
            return def;
    return nullptr;
}

const CTableDef *CStoreSchema::byId(std::uint32_t dbId)
{
    for (const CTableDef *def : {&appointments(), &tasks(), &contacts(), &categories()})
        if (def->dbId == dbId)
            return def;
    return nullptr;
}

// Appointment, and any value the switch does not list, falls back to the appointments table.
const CTableDef &CStoreSchema::forKind(ItemKind kind)
{
    switch (kind) {
    case ItemKind::Task:
        return tasks();
    case ItemKind::Contact:
        return contacts();
    case ItemKind::Appointment:
        break;
    }
    return appointments();
}

// Statements run in list order, so each table is created before the indexes on it. instances is
// WITHOUT ROWID with (start_utc, oid) as its key, so a range of starts is read straight from the
// key; instances_oid serves lookups by oid. AUTOINCREMENT keeps SQLite from reusing a seq value,
// even after rows of the log are deleted.
QStringList CStoreSchema::createStatements()
{
    return {QStringLiteral("CREATE TABLE meta (key TEXT PRIMARY KEY, value)"),
            createTable(appointments()),
            createTable(tasks()),
            createTable(contacts()),
            QStringLiteral("CREATE TABLE categories (oid INTEGER PRIMARY KEY, name TEXT NOT NULL "
                           "UNIQUE COLLATE NOCASE, number INTEGER NOT NULL UNIQUE)"),
            // One row per instance of a recurring appointment (start in UTC seconds).
            QStringLiteral("CREATE TABLE instances (start_utc INTEGER NOT NULL, oid INTEGER NOT NULL, "
                           "PRIMARY KEY (start_utc, oid)) WITHOUT ROWID"),
            QStringLiteral("CREATE INDEX instances_oid ON instances (oid)"),
            // Change log read by every process that watches the store.
            QStringLiteral("CREATE TABLE changes (seq INTEGER PRIMARY KEY AUTOINCREMENT, "
                           "db INTEGER NOT NULL, oid INTEGER NOT NULL, kind INTEGER NOT NULL)"),
            QStringLiteral("CREATE INDEX appointments_start ON appointments (start_utc)"),
            QStringLiteral("CREATE INDEX appointments_open ON appointments (inst_horizon) WHERE inst_horizon IS NOT NULL"),
            QStringLiteral("CREATE INDEX tasks_due ON tasks (due_t)"),
            kTasksDueKey,
            kSeriesIndex,
            QStringLiteral("CREATE INDEX contacts_company ON contacts (company COLLATE NOCASE)"),
            kContactsCompanyKey};
}

// The steps are cumulative: a store at version 1 gets every statement, one at version 3 only the
// last, one at 4 or above none. IF NOT EXISTS is spliced into the shared index text, so upgraded
// stores get the same index name and key as fresh ones.
QStringList CStoreSchema::upgradeStatements(int fromVersion)
{
    QStringList out;
    if (fromVersion < 2) {
        // Series whose instances are kept only up to a horizon (added within the first version).
        out << QStringLiteral("CREATE INDEX IF NOT EXISTS appointments_open ON appointments (inst_horizon) "
                              "WHERE inst_horizon IS NOT NULL")
            << QString(kTasksDueKey).replace(QStringLiteral("INDEX"), QStringLiteral("INDEX IF NOT EXISTS"));
    }
    // These three statements have no IF NOT EXISTS, so they must run only on a store below version
    // 3, where the columns are absent.
    if (fromVersion < 3) {
        out << QStringLiteral("ALTER TABLE appointments ADD COLUMN series_oid INTEGER")
            << QStringLiteral("ALTER TABLE appointments ADD COLUMN occurrence_t INTEGER") << kSeriesIndex;
    }
    if (fromVersion < 4)
        out << QString(kContactsCompanyKey).replace(QStringLiteral("INDEX"), QStringLiteral("INDEX IF NOT EXISTS"));
    return out;
}
