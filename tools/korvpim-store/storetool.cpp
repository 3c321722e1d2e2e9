// The commands of korvpim-store (see storetool.h).
#include "storetool.h"

#include "democategories.h"
#include "demodata.h"
#include "platform/clock.h"
#include "platform/sqlite/restrictionparser.h"
#include "platform/sqlite/storeconnection.h"
#include "platform/sqlite/storeexchange.h"
#include "platform/sqlite/storeschema.h"
#include "platform/store/pimprops.h"
#include "platform/store/storepaths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <csignal>

namespace {
// Short field names of `add`; any object-model property name is accepted as well.
const QMap<QString, QString> &aliases()
{
    // Keys are lowercase because add looks them up with the typed field lowered; a field with no
    // alias passes through unchanged as a property name. Two pairs, minutes and duration,
    // importance and priority, name the same property.
    static const QMap<QString, QString> map{
        {"subject", PimProp::Subject},          {"location", PimProp::Location},
        {"start", PimProp::Start},              {"end", PimProp::End},
        {"minutes", PimProp::Duration},         {"duration", PimProp::Duration},
        {"all-day", PimProp::AllDayEvent},      {"busy", PimProp::BusyStatus},
        {"private", PimProp::Sensitivity},      {"reminder", PimProp::ReminderMinutesBeforeStart},
        {"categories", PimProp::Categories},    {"rrule", PimProp::Recurrence},
        {"note", PimProp::Body},                {"due", PimProp::DueDate},
        {"importance", PimProp::Importance},    {"priority", PimProp::Importance},
        {"complete", PimProp::Complete},        {"first", PimProp::FirstName},
        {"last", PimProp::LastName},            {"company", PimProp::CompanyName},
        {"file-as", PimProp::FileAs},           {"job-title", PimProp::JobTitle},
        {"work-phone", PimProp::BusinessTelephoneNumber}, {"home-phone", PimProp::HomeTelephoneNumber},
        {"mobile", PimProp::MobileTelephoneNumber}, {"email", PimProp::Email1Address},
        {"web", PimProp::WebPage},              {"birthday", PimProp::Birthday},
        {"anniversary", PimProp::Anniversary},  {"spouse", PimProp::Spouse},
        {"children", PimProp::Children},        {"assistant", PimProp::AssistantName}};
    return map;
}

QString dbShortName(std::uint32_t dbId)
{
    // Any id other than the three listed prints as categories, not only the categories database's.
    switch (dbId) {
    case StoreDbId::Appointments:
        return QStringLiteral("appointments");
    case StoreDbId::Tasks:
        return QStringLiteral("tasks");
    case StoreDbId::Contacts:
        return QStringLiteral("contacts");
    default:
        return QStringLiteral("categories");
    }
}

// Prints every notification as "created|deleted|changed DATABASE OID".
class CPrintingReceiver : public IStoreNotificationReceiver
{
public:
    explicit CPrintingReceiver(QTextStream &out) : m_out(out) {}
    void storeNotification(int message, std::uint32_t databaseId, ObjectId recordId) override
    {
        // Only created and deleted are told apart; every other message prints as changed.
        const char *what = message == StoreNotify::RecordCreated   ? "created"
                           : message == StoreNotify::RecordDeleted ? "deleted"
                                                                   : "changed";
        m_out << what << ' ' << dbShortName(databaseId) << ' ' << recordId << Qt::endl;
    }

private:
    QTextStream &m_out;
};

// A value typed on the command line, turned into what the property takes.
bool convert(const QString &property, const QString &text, QVariant *value)
{
    const auto is = [&](const QString &p) { return property.compare(p, Qt::CaseInsensitive) == 0; };
    if (is(PimProp::Start) || is(PimProp::End) || is(PimProp::DueDate) || is(PimProp::StartDate) ||
        is(PimProp::Birthday) || is(PimProp::Anniversary) || is(PimProp::DateCompleted) || is(PimProp::ReminderTime)) {
        QString t = text.trimmed();
        // Lets a space separate date and time: "2004-01-09 10:00" has its space at index 10 and
        // becomes "2004-01-09T10:00", while a bare 10-character date passes unchanged.
        if (t.size() > 10 && t[10] == QLatin1Char(' '))
            t[10] = QLatin1Char('T');
        const QDateTime at = CRestrictionParser::parseDateTime(t);
        *value = at;
        // The parsed value is stored even when invalid; only the return tells the caller.
        return at.isValid();
    }
    if (is(PimProp::AllDayEvent) || is(PimProp::Complete) || is(PimProp::ReminderSet)) {
        const QString t = text.trimmed().toLower();
        // Only 1, yes, true or 0, no, false are accepted after trimming and lowering; anything
        // else fails and leaves value untouched.
        if (t == QLatin1String("1") || t == QLatin1String("yes") || t == QLatin1String("true"))
            *value = true;
        else if (t == QLatin1String("0") || t == QLatin1String("no") || t == QLatin1String("false"))
            *value = false;
        else
            return false;
        return true;
    }
    if (is(PimProp::Importance)) {
        const QStringList names{QStringLiteral("low"), QStringLiteral("normal"), QStringLiteral("high")};
        const int byName = names.indexOf(text.trimmed().toLower());
        // A name maps to its position, low 0, normal 1, high 2; otherwise the text must parse as
        // an integer, so "urgent" fails and "2" gives 2.
        bool ok = byName >= 0;
        *value = ok ? byName : text.toInt(&ok);
        return ok;
    }
    if (is(PimProp::Duration) || is(PimProp::BusyStatus) || is(PimProp::ReminderMinutesBeforeStart)) {
        bool ok = false;
        *value = text.toInt(&ok);
        return ok;
    }
    if (is(PimProp::Sensitivity)) {
        // Sensitivity never fails: "1", "yes" or "2" give 2, and every other text, "no" or
        // "private" included, gives 0.
        const QString t = text.trimmed().toLower();
        *value = (t == QLatin1String("1") || t == QLatin1String("yes") || t == QLatin1String("2")) ? 2 : 0;
        return true;
    }
    *value = text;
    // Every other property takes the typed text as it stands.
    return true;
}

// Written only by the signal handlers in watch and polled by its timer; volatile sig_atomic_t is
// the type a handler may write.
volatile std::sig_atomic_t g_interrupted = 0;
} // namespace

// Keeps references only, so the streams and clock must outlive the tool.
CStoreTool::CStoreTool(QTextStream &out, QTextStream &err, IClock &clock) : m_out(out), m_err(err), m_clock(clock) {}

QString CStoreTool::usage()
{
    return QStringLiteral(
        "usage: korvpim-store [--db PATH] COMMAND ...\n"
        "  import FILE...                 add the items of .ics/.vcs/.vcf files (one transaction per file)\n"
        "  export FILE                    .ics: appointments and tasks; .vcf: contacts\n"
        "  list appointments [--from YYYY-MM-DD] [--to YYYY-MM-DD]\n"
        "                                 OID<TAB>YYYY-MM-DDTHH:MM<TAB>MINUTES<TAB>SUBJECT, recurrences included\n"
        "  list tasks|contacts|categories\n"
        "  add appointment|task|contact --FIELD VALUE ...\n"
        "                                 fields: subject location start end minutes all-day busy private\n"
        "                                 reminder categories rrule note due importance complete first last\n"
        "                                 company file-as job-title work-phone home-phone mobile email web\n"
        "                                 birthday anniversary spouse children assistant, or a property name\n"
        "  delete OID [--occurrence YYYY-MM-DDTHH:MM]\n"
        "                                 the item (a series with its changed occurrences), or one occurrence\n"
        "  watch                          print created|deleted|changed DATABASE OID until interrupted\n"
        "  demo                           fill the store with a sample around today\n"
        "exit codes: 0 done, 1 bad input, 2 store error\n");
}

// Prints the same prefixed message as storeFailed, but the exit code marks bad input.
int CStoreTool::bad(const QString &message)
{
    m_err << "korvpim-store: " << message << Qt::endl;
    return BadInput;
}

int CStoreTool::storeFailed(const QString &message)
{
    m_err << "korvpim-store: " << message << Qt::endl;
    return StoreError;
}

// Used when a listing can't be read; the message comes from the open store's connection, so run
// must already have opened the store.
int CStoreTool::damaged()
{
    return storeFailed(QStringLiteral("nothing listed: %1").arg(m_store->connection()->lastError()));
}

int CStoreTool::run(const QStringList &argsIn)
{
    QStringList args = argsIn;
    QString path = StorePaths::defaultStore();
    // --db is recognised only as the first argument and only with a value after it.
    if (args.size() >= 2 && args[0] == QLatin1String("--db")) {
        path = args[1];
        args = args.mid(2);
    }
    // With no command the usage goes to stderr as bad input; an explicit help request goes to
    // stdout and succeeds.
    if (args.isEmpty() || args[0] == QLatin1String("--help") || args[0] == QLatin1String("help")) {
        (args.isEmpty() ? m_err : m_out) << usage();
        m_out.flush();
        return args.isEmpty() ? BadInput : Done;
    }
    const QString command = args.takeFirst();
    static const QStringList commands{"import", "export", "list", "add", "delete", "watch", "demo"};
    // An unknown command is rejected before any store is opened.
    if (!commands.contains(command))
        return bad(QStringLiteral("unknown command \"%1\"\n%2").arg(command, usage()));
    QString error;
    m_store = CSqliteStore::open(path, &error);
    if (!m_store) {
        m_err << "korvpim-store: " << error << Qt::endl;
        return StoreError;
    }
    // The store is given the tool's clock, the same one export and demo read.
    m_store->setClock(&m_clock);
    int code = BadInput;
    if (command == QLatin1String("import"))
        code = import(args);
    else if (command == QLatin1String("export"))
        code = exportTo(args);
    else if (command == QLatin1String("list"))
        code = list(args);
    else if (command == QLatin1String("add"))
        code = add(args);
    else if (command == QLatin1String("delete"))
        code = remove(args);
    else if (command == QLatin1String("watch"))
        code = watch();
    else if (command == QLatin1String("demo"))
        code = demo();
    m_out.flush();
    m_err.flush();
    return code;
}

// Imports each file on its own and prints its warnings; a failed file is reported and skipped, and
// the totals count only the files that succeeded.
int CStoreTool::import(const QStringList &files)
{
    if (files.isEmpty())
        return bad(QStringLiteral("import needs at least one file"));
    CStoreExchange exchange(m_store->connection());
    int code = Done;
    int appointments = 0, tasks = 0, contacts = 0;
    for (const QString &file : files) {
        const CStoreExchange::Result r = exchange.importFile(file);
        for (const QString &w : r.warnings)
            m_err << "korvpim-store: " << w << Qt::endl;
        if (r.status != CStoreExchange::Status::Done) {
            m_err << "korvpim-store: " << r.message << Qt::endl;
            // std::max keeps the highest code met so far, so with the codes listed in usage a
            // store error on one file is not hidden by bad input on a later one.
            code = std::max(code, r.status == CStoreExchange::Status::StoreError ? int(StoreError) : int(BadInput));
            continue;
        }
        appointments += r.appointments;
        tasks += r.tasks;
        contacts += r.contacts;
    }
    m_out << "added " << appointments << " appointments, " << tasks << " tasks, " << contacts << " contacts"
          << Qt::endl;
    return code;
}

int CStoreTool::exportTo(const QStringList &args)
{
    if (args.size() != 1)
        return bad(QStringLiteral("export needs one file (.ics or .vcf)"));
    const QString suffix = QFileInfo(args[0]).suffix().toLower();
    // The suffix check ignores case, so .ICS passes, and .vcs is accepted too.
    if (suffix != QLatin1String("ics") && suffix != QLatin1String("vcs") && suffix != QLatin1String("vcf"))
        return bad(QStringLiteral("%1: the file must end in .ics or .vcf").arg(args[0]));
    CStoreExchange exchange(m_store->connection());
    // The exchange is handed the clock's current time converted to UTC.
    const CStoreExchange::Result r = exchange.exportFile(args[0], m_clock.now().toUTC());
    if (r.status == CStoreExchange::Status::StoreError)
        return storeFailed(r.message);
    if (r.status != CStoreExchange::Status::Done)
        return bad(r.message);
    m_out << "wrote " << r.appointments << " appointments, " << r.tasks << " tasks, " << r.contacts << " contacts"
          << Qt::endl;
    return Done;
}

int CStoreTool::list(const QStringList &args)
{
    const QString what = args.value(0);
    // Only appointments take further options; every other kind must be the sole argument.
    if (what == QLatin1String("appointments"))
        return listAppointments(args.mid(1));
    if (args.size() != 1)
        return bad(QStringLiteral("usage: list appointments|tasks|contacts|categories"));
    if (what == QLatin1String("tasks"))
        return listTasks();
    if (what == QLatin1String("contacts"))
        return listContacts();
    if (what == QLatin1String("categories"))
        return listCategories();
    return bad(QStringLiteral("usage: list appointments|tasks|contacts|categories"));
}

int CStoreTool::listAppointments(const QStringList &args)
{
    QStringList terms;
    // Options come in pairs, each becoming one restriction term: --from 2004-01-05 gives [Start]
    // >= "2004-01-05", --to 2004-01-12 gives [Start] < "2004-01-12", and the terms are joined with
    // AND. A repeated option just adds another term.
    for (int i = 0; i < args.size(); i += 2) {
        const bool from = args[i] == QLatin1String("--from");
        if ((!from && args[i] != QLatin1String("--to")) || i + 1 >= args.size())
            return bad(QStringLiteral("usage: list appointments [--from YYYY-MM-DD] [--to YYYY-MM-DD]"));
        const QDate d = QDate::fromString(args[i + 1], Qt::ISODate);
        if (!d.isValid())
            return bad(QStringLiteral("%1: not a date (YYYY-MM-DD): \"%2\"").arg(args[i], args[i + 1]));
        terms << QStringLiteral("[Start] %1 \"%2\"").arg(from ? ">=" : "<", d.toString(Qt::ISODate));
    }
    auto app = m_store->create();
    if (!app->logOn())
        return StoreError;
    auto items = app->defaultFolder(StoreFolder::Calendar)->items();
    // Each occurrence of a series is then listed as its own line.
    items->setIncludeRecurrences(true);
    if (!terms.isEmpty())
        items = items->restrict(terms.join(QStringLiteral(" AND ")));
    // restrict can yield null, which is reported as a store error without a message.
    if (!items)
        return StoreError;
    const int n = items->count();
    // A negative count means the listing could not be read.
    if (n < 0)
        return damaged();
    // Items are numbered from 1 to count.
    for (int i = 1; i <= n; ++i) {
        auto item = items->item(i);
        m_out << item->oid() << '\t'
              << item->property(PimProp::Start).toDateTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm")) << '\t'
              << item->property(PimProp::Duration).toInt() << '\t' << item->property(PimProp::Subject).toString()
              << '\n';
    }
    app->logOff();
    return Done;
}

int CStoreTool::listTasks()
{
    auto app = m_store->create();
    auto items = app->defaultFolder(StoreFolder::Tasks)->items();
    // qBound clamps the importance to 0..2 before indexing this table, so an out-of-range value
    // prints as low or high.
    static const char *importance[] = {"low", "normal", "high"};
    const int n = items->count();
    if (n < 0)
        return damaged();
    for (int i = 1; i <= n; ++i) {
        auto t = items->item(i);
        const QDateTime due = t->property(PimProp::DueDate).toDateTime();
        // A due date equal to PimProp::NoDate prints as a dash.
        m_out << t->oid() << '\t'
              << (due.date() == PimProp::NoDate ? QStringLiteral("-") : due.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm")))
              << '\t' << importance[qBound(0, t->property(PimProp::Importance).toInt(), 2)] << '\t'
              << (t->property(PimProp::Complete).toBool() ? "done" : "open") << '\t'
              << t->property(PimProp::Subject).toString() << '\n';
    }
    return Done;
}

int CStoreTool::listContacts()
{
    auto app = m_store->create();
    auto items = app->defaultFolder(StoreFolder::Contacts)->items();
    const int n = items->count();
    if (n < 0)
        return damaged();
    for (int i = 1; i <= n; ++i) {
        auto c = items->item(i);
        m_out << c->oid() << '\t' << c->property(PimProp::FileAs).toString() << '\t'
              << c->property(PimProp::CompanyName).toString() << '\t'
              << c->property(PimProp::Email1Address).toString() << '\n';
    }
    return Done;
}

int CStoreTool::listCategories()
{
    bool read = true;
    const QList<CStoreConnection::Category> table = m_store->connection()->categories(&read);
    if (!read)
        return damaged();
    // Each row is the OID, number and name, separated by tabs.
    for (const CStoreConnection::Category &c : table)
        m_out << c.oid << '\t' << c.number << '\t' << c.name << '\n';
    return Done;
}

// Takes the kind, then --FIELD VALUE pairs; each field goes through the aliases, must exist for
// the kind, and is converted and set in turn, so the first bad pair stops the command with nothing
// saved.
int CStoreTool::add(const QStringList &args)
{
    static const QMap<QString, ItemKind> kinds{{"appointment", ItemKind::Appointment},
                                               {"task", ItemKind::Task},
                                               {"contact", ItemKind::Contact}};
    if (args.isEmpty() || !kinds.contains(args[0]))
        return bad(QStringLiteral("usage: add appointment|task|contact --FIELD VALUE ..."));
    const ItemKind kind = kinds.value(args[0]);
    auto app = m_store->create();
    auto item = app->createItem(kind);
    const CTableDef &def = CStoreSchema::forKind(kind);
    bool durationGiven = false;
    for (int i = 1; i < args.size(); i += 2) {
        if (!args[i].startsWith(QLatin1String("--")) || i + 1 >= args.size())
            return bad(QStringLiteral("expected --FIELD VALUE at \"%1\"").arg(args[i]));
        const QString field = args[i].mid(2);
        QString property = aliases().value(field.toLower(), field);
        // End is accepted for appointments even when the table definition doesn't list it.
        const bool known = def.indexOfProperty(property) >= 0 ||
                           (kind == ItemKind::Appointment && property.compare(PimProp::End, Qt::CaseInsensitive) == 0);
        if (!known)
            return bad(QStringLiteral("unknown field --%1 for %2").arg(field, args[0]));
        QVariant value;
        if (!convert(property, args[i + 1], &value) || !item->setProperty(property, value))
            return bad(QStringLiteral("--%1: value not accepted: \"%2\"").arg(field, args[i + 1]));
        // A reminder given in minutes also switches the reminder on.
        if (property == PimProp::ReminderMinutesBeforeStart)
            item->setProperty(PimProp::ReminderSet, true);
        // An end time counts as well, so only an all-day appointment with neither, such as --start
        // 2004-01-09 --all-day yes, gets the 1440 minutes below.
        durationGiven = durationGiven || property == PimProp::Duration || property == PimProp::End;
    }
    // An all-day appointment lasts its whole day unless told otherwise.
    if (kind == ItemKind::Appointment && item->property(PimProp::AllDayEvent).toBool() && !durationGiven)
        item->setProperty(PimProp::Duration, 1440);
    if (!item->save()) {
        m_err << "korvpim-store: " << m_store->connection()->lastError() << Qt::endl;
        return StoreError;
    }
    m_out << "added " << item->oid() << Qt::endl;
    return Done;
}

// Accepts exactly "OID" or "OID --occurrence WHEN", for example delete 42 --occurrence
// 2004-01-09T10:00; any other shape leaves ok false and prints the usage, as do a non-numeric or
// non-positive id.
int CStoreTool::remove(const QStringList &args)
{
    const QString usage = QStringLiteral("usage: delete OID [--occurrence YYYY-MM-DDTHH:MM]");
    bool ok = false;
    const bool one = args.size() == 3 && args[1] == QLatin1String("--occurrence");
    const ObjectId id = args.size() == 1 || one ? args[0].toInt(&ok) : 0;
    if (!ok || id <= 0)
        return bad(usage);
    auto app = m_store->create();
    if (one)
        return removeOccurrence(*app, id, args[2]);
    // Without --occurrence the whole item goes; per the usage text, a series takes its changed
    // occurrences with it.
    auto item = app->itemFromOid(id);
    if (!item)
        return bad(QStringLiteral("no item %1").arg(id));
    if (!item->remove()) {
        m_err << "korvpim-store: " << m_store->connection()->lastError() << Qt::endl;
        return StoreError;
    }
    m_out << "deleted " << id << Qt::endl;
    return Done;
}

// Deletes one occurrence of a recurring appointment; the rest of the series stays.
int CStoreTool::removeOccurrence(IPimApplication &app, ObjectId id, const QString &when)
{
    // The time must match yyyy-MM-ddTHH:mm exactly; unlike add, a space in place of the T is not
    // accepted.
    const QDateTime start = QDateTime::fromString(when, QStringLiteral("yyyy-MM-dd'T'HH:mm"));
    if (!start.isValid())
        return bad(QStringLiteral("--occurrence: not a time (YYYY-MM-DDTHH:MM): \"%1\"").arg(when));
    // The occurrence is found by its series id and start time; no match counts as bad input rather
    // than a store error.
    auto item = app.occurrence(id, start);
    if (!item)
        return bad(QStringLiteral("no occurrence of %1 at %2").arg(id).arg(when));
    if (!item->removeOccurrence()) {
        // The error comes from the occurrence item, not from the connection.
        m_err << "korvpim-store: " << item->lastError() << Qt::endl;
        return StoreError;
    }
    m_out << "deleted " << id << " at " << when << Qt::endl;
    return Done;
}

// Opens the four databases with one printing receiver and keeps them in open so their
// notifications keep arriving while the event loop runs. The signal handlers only raise the flag;
// a 100 ms timer polls it and quits the loop, after which the databases close and Done is
// returned.
int CStoreTool::watch()
{
    CPrintingReceiver receiver(m_out);
    std::vector<std::unique_ptr<IRecordDatabase>> open;
    for (const QString &name : {StoreDb::Appointments, StoreDb::Tasks, StoreDb::Contacts, StoreDb::Categories})
        open.push_back(m_store->open(name, 0, &receiver));
    // Capture-less lambdas convert to plain function pointers, as std::signal needs.
    std::signal(SIGINT, [](int) { g_interrupted = 1; });
    std::signal(SIGTERM, [](int) { g_interrupted = 1; });
    QTimer stop;
    QObject::connect(&stop, &QTimer::timeout, [] {
        if (g_interrupted)
            QCoreApplication::quit();
    });
    stop.start(100);
    // The watched path goes to stderr so stdout carries only notification lines.
    m_err << "korvpim-store: watching " << m_store->path() << Qt::endl;
    QCoreApplication::exec();
    return Done;
}

// Adds the sample inside one transaction, placed around the clock's today, and rolls back on any
// failed item or commit. Category looks are written after the commit, and their failure is only a
// warning: the exit code stays Done.
int CStoreTool::demo()
{
    auto app = m_store->create();
    CStoreConnection &conn = *m_store->connection();
    if (!conn.begin())
        return StoreError;
    const CDemoData::Counts counts = CDemoData::fill(*app, m_clock.now().date());
    if (!counts.ok || !conn.commit()) {
        conn.rollback();
        m_err << "korvpim-store: " << conn.lastError() << Qt::endl;
        return StoreError;
    }
    if (!CDemoCategories::write(*m_store))
        m_err << "korvpim-store: the category colours were not written" << Qt::endl;
    m_out << "added " << counts.appointments << " appointments, " << counts.tasks << " tasks, " << counts.contacts
          << " contacts" << Qt::endl;
    return Done;
}
