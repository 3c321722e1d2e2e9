// CApptStore: the appointment loads (database road and object-model road) and the month cache.
// Database file times are UTC and become local; object-model times are local already.
#include "pimdata/apptstore.h"

#include "platform/clock.h"
#include "platform/store/pimprops.h"
#include "platform/store/storerestriction.h"
#include "sidefiles/categorytable.h"

#include <algorithm>


namespace {
const QString kDbTrouble = QStringLiteral("Schedule db : UGHH!!");
const QString kDbUnopened = QStringLiteral("Unable To open Schedule db");

// Positions of the database road's property list.
enum ApptPos { PSubject, PLocation, PStart, PDuration, PReminderSet, PReminderMinutes, PBusy,
               PSensitivity, PCategories, PRecurrence, PAllDay, PNote };

// True only when the list reaches `pos`, the property was found and its blob holds bytes; the
// recurrence and note flags depend on it.
bool blobPresent(const QList<CPropValue> &values, int pos)
{
    return pos < values.size() && values[pos].found && !values[pos].blob.isEmpty();
}

// A missing or invalid file time gives an invalid QDateTime; otherwise the UTC file time becomes
// local time.
QDateTime localFromFileTime(const CPropValue &value)
{
    if (!value.found || !value.fileTime.isValid())
        return QDateTime();
    return value.fileTime.toLocalTime();
}

// Compares date, hour and minute only, so starts that differ only in seconds count as the same.
bool sameMinute(const QDateTime &a, const QDateTime &b)
{
    return a.date() == b.date() && a.time().hour() == b.time().hour()
        && a.time().minute() == b.time().minute();
}
} // namespace

CApptStore::CApptStore(CPimStoreAccess &access, const CCategoryTable &categories, const IClock &clock)
    : m_access(access), m_categories(categories), m_clock(clock), m_formatDate(&CApptStore::systemShortDate)
{
}

QDate CApptStore::today() const
{
    return m_clock.now().date();
}

void CApptStore::reloadAppointments(bool force)
{
    // A forced reload empties the spans, months, anchor and all-list first, and refills the span
    // list by a database scan whichever road is taken afterwards.
    if (force) {
        m_lists.m_spans.clear();
        spanScan();
        m_lists.m_months.clear();
        m_lists.clearAnchor();
        m_lists.m_all.clear();
    }
    // Either SHOWRECURRING or NOTETEXT switches to the object model; raw database records are read
    // only when both are zero.
    const bool objectModelRoad = m_options.showRecurring != 0 || m_options.noteText != 0;
    if (!objectModelRoad) {
        // Without force the list stays unless it holds a dated object-model load.
        if (force || m_lists.m_anchorMonth != -1)
            scanAll();
        return;
    }
    auto orToday = [this](QDate d) { return d.isValid() ? d : today(); };
    // Week, bar-week and day views load the whole month holding their date, so a date inside an
    // already loaded month reuses the cache; other views load nothing.
    switch (m_options.schedView) {
    case SchedView::Dates:
        loadDatedRange(orToday(m_options.datesDate), force);
        break;
    case SchedView::Month: {
        const QDate d = orToday(m_options.monthDate);
        loadMonth(d.year(), d.month(), force);
        break;
    }
    case SchedView::Week:
    case SchedView::BarWeek: {
        const QDate d = orToday(m_options.weekDate);
        loadMonth(d.year(), d.month(), force);
        break;
    }
    case SchedView::DayFromOther:
    case SchedView::Day: {
        const QDate d = orToday(m_options.dayDate);
        loadMonth(d.year(), d.month(), force);
        break;
    }
    default:
        break;
    }
}

IRecordDatabase *CApptStore::openForRead()
{
    bool wasOpen = false;
    // Only a handle that was already held is sought back to its beginning before use.
    IRecordDatabase *db = m_access.database(StoreDb::Appointments, &wasOpen);
    // A kept invalid handle is sought too, and fails like any other seek.
    if (wasOpen && (!db || db->seekToBeginning() != 0))
        m_access.message(kDbTrouble);
    if (!db)
        m_access.message(kDbUnopened);
    return db;
}

QList<PropTag> CApptStore::scanTags(bool withNote)
{
    // The order must match the ApptPos enumeration that recordFromDatabase indexes by; the note,
    // when asked, comes last as PNote.
    QList<PropTag> tags{ApptTag::Subject,      ApptTag::Location,        ApptTag::Start,
                        ApptTag::Duration,     ApptTag::ReminderSet,     ApptTag::ReminderMinutes,
                        ApptTag::BusyStatus,   ApptTag::Sensitivity,     ApptTag::Categories,
                        ApptTag::Recurrence,   ApptTag::AllDay};
    if (withNote)
        tags.append(ApptTag::Note);
    return tags;
}

CApptRecord CApptStore::recordFromDatabase(const QList<CPropValue> &values) const
{
    CApptRecord r;
    // A property past the end of the list reads as 0, so a short list leaves duration, reminder,
    // busy status and sensitivity at 0.
    const auto number = [&values](int pos) { return pos < values.size() ? CCategoryTable::propNumber(values[pos]) : 0; };
    // Subject, location and start are read only when the list reaches the start position;
    // otherwise they stay empty and invalid.
    if (values.size() > PStart) {
        r.m_subject = CCategoryTable::propText(values[PSubject]);
        r.m_location = CCategoryTable::propText(values[PLocation]);
        r.m_start = localFromFileTime(values[PStart]);
    }
    r.m_duration = number(PDuration);
    r.m_reminderSet = number(PReminderSet);
    r.m_reminderMinutes = number(PReminderMinutes);
    r.m_busyStatus = number(PBusy);
    r.m_private = number(PSensitivity);
    if (values.size() > PCategories)
        m_categories.namesFromBitSet(values[PCategories], &r.m_categories);
    r.m_recurring = blobPresent(values, PRecurrence) ? 1 : 0;
    // All-day value 1 sets the flag; 2 or any other value, including 0 from a missing property,
    // leaves it 0.
    const int allDay = number(PAllDay);
    if (allDay == 1)
        r.m_allDay = 1;
    else if (allDay == 2)
        r.m_allDay = 0;
    r.m_hasNote = blobPresent(values, PNote) ? 1 : 0;
    return r;
}

// Takes the picture, colour and record of the record's categories in turn, until one that
// stops the search (stopAt) is found.
void CApptStore::takeCategories(CApptRecord *record, bool (*stopAt)(const CCategoryItem &)) const
{
    for (const QString &name : std::as_const(record->m_categories)) {
        const int i = m_categories.indexOfName(name);
        if (i < 0)
            continue;
        const CCategoryItem &c = m_categories.at(i);
        record->m_categoryIcon = c.m_icon;
        record->m_categoryColour = c.m_colour;
        record->m_categoryRecordId = c.m_recordId;
        // Fields are written before the stop test, so when nothing stops the search the last known
        // category's values remain.
        if (stopAt(c))
            return;
    }
}

void CApptStore::resolveDatabaseCategories(CApptRecord *record) const
{
    // The first name that names a category decides.
    takeCategories(record, [](const CCategoryItem &) { return true; });
}

void CApptStore::resolveItemCategories(const QString &categoriesText, CApptRecord *record) const
{
    // The comma-separated text is split and trimmed, so "Work, Home" adds Work and Home after any
    // names already on the record.
    if (!categoriesText.isEmpty()) {
        const QStringList pieces = categoriesText.split(QLatin1Char(','));
        for (const QString &piece : pieces)
            record->m_categories.append(piece.trimmed());
    }
    // A category without a picture keeps looking; later matches overwrite.
    takeCategories(record, [](const CCategoryItem &c) { return c.m_icon != CCategoryItem::kNoIcon; });
}

void CApptStore::scanAll()
{
    // The all-list becomes current and loses its anchor before the database is opened, so a failed
    // open leaves an empty list current without setting the loaded flag.
    m_lists.makeAllCurrent();
    m_lists.clearAnchor();
    m_lists.m_all.clear();
    IRecordDatabase *db = openForRead();
    if (!db)
        return;
    const QList<PropTag> tags = scanTags(m_options.showNote != 0 || m_options.noteText != 0);
    QList<CPropValue> values;
    while (const ObjectId oid = db->readRecord(tags, &values)) {
        CApptRecord r = recordFromDatabase(values);
        r.m_oid = oid; // the record's identifier, so that edit, delete and beam find the item
        resolveDatabaseCategories(&r);
        m_lists.m_all.append(std::move(r));
    }
    // The schedule views bisect the list by start; the records come in store order.
    std::stable_sort(m_lists.m_all.begin(), m_lists.m_all.end(),
                     [](const CApptRecord &a, const CApptRecord &b) { return a.m_start < b.m_start; });
    m_lists.m_loaded = true;
}

void CApptStore::spanScan()
{
    IRecordDatabase *db = openForRead();
    if (!db)
        return;
    const QList<PropTag> tags{ApptTag::Start, ApptTag::Duration};
    QList<CPropValue> values;
    while (const ObjectId oid = db->readRecord(tags, &values)) {
        // A record that returned fewer than two values is skipped instead of being read past the
        // list end.
        if (values.size() < 2)
            continue;
        const CApptSpanRecord span(localFromFileTime(values[0]), CCategoryTable::propNumber(values[1]), oid);
        // Only records with a valid start that end on a later day are kept; a 10:00 start of 60
        // minutes is dropped.
        if (span.m_start.isValid() && span.spansDays())
            m_lists.m_spans.append(span);
    }
}

bool CApptStore::readAppointment(ObjectId oid, CApptRecord *record) const
{
    // The handle is used as it is, without the rewind and messages of openForRead; the seek places
    // the read on `oid`.
    IRecordDatabase *db = m_access.database(StoreDb::Appointments);
    if (!db || !db->seekToRecord(oid))
        return false;
    QList<CPropValue> values;
    const ObjectId read = db->readRecord(scanTags(m_options.showNote != 0 || m_options.noteText != 0), &values);
    if (read == 0)
        return false;
    *record = recordFromDatabase(values);
    record->m_oid = read;
    resolveDatabaseCategories(record);
    return true;
}

QDate CApptStore::monthLowerBound(int year, int month)
{
    const QDate previous = QDate(year, month, 1).addMonths(-1);
    // For March 2024 the previous month is February with 29 days, so the bound is 24 February and
    // the load also covers the last days before the month.
    return QDate(previous.year(), previous.month(), previous.daysInMonth() - 5);
}

QDate CApptStore::monthUpperBound(int year, int month)
{
    // For December 2024 the next month wraps to January 2025, giving 7 January; the upper bound is
    // exclusive, so starts up to 6 January are loaded.
    const QDate next = QDate(year, month, 1).addMonths(1);
    return QDate(next.year(), next.month(), 7);
}

// The error is always 0 here; only a replacement formatter can report a failure.
CDateText CApptStore::systemShortDate(QDate date)
{
    return {StoreRestriction::formatDate(date), 0};
}

QString CApptStore::formatBound(QDate date)
{
    const CDateText t = m_formatDate(date);
    // Each known failure code shows its own message with the partial text; the text is returned
    // either way, so the restriction is still built.
    switch (t.error) {
    case 87:
        m_access.message(QStringLiteral("Invalid Parm (%1)").arg(t.text));
        break;
    case 122:
        m_access.message(QStringLiteral("Ins Buffer (%1)").arg(t.text));
        break;
    case 1004:
        m_access.message(QStringLiteral("Invalid Flags(%1)").arg(t.text));
        break;
    default:
        break;
    }
    return t.text;
}

QString CApptStore::restriction(QDate from, QDate to)
{
    const QString low = formatBound(from);
    const QString high = formatBound(to);
    // Both bounds go through the same formatter; a start must be at or after the lower bound and
    // before the upper one.
    return QStringLiteral("[Start] >= \"%1\" AND [Start] < \"%2\"").arg(low, high);
}

void CApptStore::loadMonth(int year, int month, bool force)
{
    const CMonthKey key{year, month};
    int index = m_lists.m_months.find(key);
    // A cached month is only made current unless forced; a forced load empties its cached list and
    // refills it in place.
    if (index >= 0 && !force) {
        m_lists.makeMonthCurrent(key);
        return;
    }
    if (index >= 0)
        m_lists.m_months.list(index).clear();
    else
        index = m_lists.m_months.insert(key);
    // The month becomes current before the store is asked, so a failed session or restriction
    // leaves its empty list current.
    m_lists.makeMonthCurrent(key);

    m_access.database(StoreDb::Appointments); // opened for its notifications
    CPimSession session(m_access.objectModel());
    if (!session)
        return;
    // May 2024 restricts starts to [25 April, 7 June), so days just outside the month are loaded
    // too.
    const QString text = restriction(monthLowerBound(year, month), monthUpperBound(year, month));
    if (std::unique_ptr<IPimItems> items = restrictedItems(*session.app(), text))
        readItems(*items, &m_lists.m_months.list(index));
}

void CApptStore::loadDatedRange(QDate anchor, bool force)
{
    m_lists.makeAllCurrent();
    // The same anchor day without force means the list already holds this range.
    if (!force && anchor.year() == m_lists.m_anchorYear && anchor.month() == m_lists.m_anchorMonth
        && anchor.day() == m_lists.m_anchorDay)
        return;
    m_lists.m_all.clear();
    m_lists.clearAnchor(); // the list no longer holds the last anchor's load
    m_access.database(StoreDb::Appointments);
    CPimSession session(m_access.objectModel());
    if (!session)
        return;
    // The Dates view draws the anchor day and VIEWAHEAD days after it.
    const QString text = restriction(anchor, anchor.addDays(m_options.viewAhead + 1));
    // With VIEWAHEAD 7 and anchor 1 May the range is [1 May, 9 May).
    std::unique_ptr<IPimItems> items = restrictedItems(*session.app(), text);
    if (!items)
        return;
    // The anchor is recorded only once the restriction succeeded, so a failed load leaves it
    // cleared and the next call retries.
    m_lists.m_anchorYear = anchor.year();
    m_lists.m_anchorMonth = anchor.month();
    m_lists.m_anchorDay = anchor.day();
    readItems(*items, &m_lists.m_all);
}

std::unique_ptr<IPimItems> CApptStore::restrictedItems(IPimApplication &app, const QString &restrictionText)
{
    std::unique_ptr<IPimFolder> folder = app.defaultFolder(StoreFolder::Calendar);
    if (!folder)
        return nullptr;
    std::unique_ptr<IPimItems> items = folder->items();
    if (!items)
        return nullptr;
    // Recurrence instances are asked for only with SHOWRECURRING, and before the restriction is
    // applied.
    if (m_options.showRecurring)
        items->setIncludeRecurrences(true);
    return items->restrict(restrictionText);
}

void CApptStore::readItems(IPimItems &restricted, QList<CApptRecord> *out)
{
    const int count = restricted.count();
    out->reserve(out->size() + count);
    ObjectId previousOid = kNoObject;
    QDateTime previousStart;
    for (int i = 1; i <= count; ++i) {
        std::unique_ptr<IPimItem> item = restricted.item(i);
        // A null item stops the read, keeping the items already appended.
        if (!item)
            break;
        CApptRecord r;
        r.m_subject = item->property(PimProp::Subject).toString();
        r.m_oid = item->property(PimProp::Oid).toInt();
        r.m_location = item->property(PimProp::Location).toString();
        r.m_start = item->property(PimProp::Start).toDateTime();
        // Another copy of the instance just read: same item, same start minute.
        const bool duplicate = i > 1 && r.m_oid == previousOid && sameMinute(r.m_start, previousStart);
        // The previous identifier and start are updated even for a skipped duplicate, so a run of
        // copies is dropped after the first.
        previousOid = r.m_oid;
        previousStart = r.m_start;
        if (duplicate)
            continue;
        r.m_duration = item->property(PimProp::Duration).toInt();
        r.m_reminderSet = item->property(PimProp::ReminderSet).toBool() ? 1 : 0;
        r.m_reminderMinutes = item->property(PimProp::ReminderMinutesBeforeStart).toInt();
        r.m_busyStatus = item->property(PimProp::BusyStatus).toInt();
        r.m_private = item->property(PimProp::Sensitivity).toInt() == 2 ? 1 : 0;
        resolveItemCategories(item->property(PimProp::Categories).toString(), &r);
        r.m_recurring = item->property(PimProp::IsRecurring).toBool() ? 1 : 0;
        r.m_allDay = item->property(PimProp::AllDayEvent).toBool() ? 1 : 0;
        // The note is stored trimmed while m_hasNote follows the untrimmed body, so a body of only
        // spaces sets the flag with an empty note.
        const QString body = item->property(PimProp::Body).toString();
        r.m_hasNote = body.isEmpty() ? 0 : 1;
        if (r.m_hasNote)
            r.m_note = body.trimmed();
        out->append(std::move(r));
    }
}
