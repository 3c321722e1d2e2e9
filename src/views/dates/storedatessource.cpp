// CStoreDatesSource: the store's lists seen by the Dates and Day views.
#include "views/dates/storedatessource.h"

#include "pimdata/apptstore.h"
#include "pimdata/pimstoreaccess.h"
#include "platform/store/pimprops.h"
#include "sidefiles/categorytable.h"

const QList<CApptRecord> &CStoreDatesSource::appointments() const
{
    return m_appointments.current();
}

const QList<CApptSpanRecord> &CStoreDatesSource::spans() const
{
    return m_appointments.lists().m_spans;
}

namespace {
constexpr ObjectId kUnreadable = -2;

QPair<qint64, int> spanKey(const QDateTime &start, int duration)
{
    return {start.toMSecsSinceEpoch() / 60000, duration};
}
} // namespace

CStoreDatesSource::SpanRead CStoreDatesSource::readSpanning(int index, CApptRecord *record) const
{
    const QList<CApptSpanRecord> &list = spans();
    if (index < 0 || index >= list.size())
        return SpanRead::Failed;
    const CApptSpanRecord &span = list.at(index);
    auto find = [&](const QList<CApptRecord> &records) {
        for (const CApptRecord &r : records) {
            if (r.m_duration == span.m_duration && r.m_start == span.m_start) {
                *record = r;
                return true;
            }
        }
        return false;
    };
    const CApptLists &lists = m_appointments.lists();
    if (find(lists.current()) || find(lists.m_all))
        return SpanRead::Read;
    for (int i = 0; i < lists.m_months.count(); ++i) {
        if (find(lists.m_months.list(i)))
            return SpanRead::Read;
    }
    if (!m_access)
        return SpanRead::Missing;
    const ObjectId oid = spanningOid(span);
    if (oid == kUnreadable)
        return SpanRead::Failed;
    return oid == kNoObject ? SpanRead::Missing : readFromDatabase(oid, record);
}

ObjectId CStoreDatesSource::spanningOid(const CApptSpanRecord &span) const
{
    size_t signature = 0;
    for (const CApptSpanRecord &s : spans())
        signature = qHashMulti(signature, s.m_start.toMSecsSinceEpoch(), s.m_duration);
    if (!m_spanOidsRead || signature != m_spanSignature) {
        IRecordDatabase *db = m_access->database(StoreDb::Appointments);
        if (!db || db->seekToBeginning() != 0)
            return kUnreadable;
        m_spanOids.clear();
        const QList<PropTag> tags{ApptTag::Start, ApptTag::Duration};
        QList<CPropValue> values;
        while (const ObjectId id = db->readRecord(tags, &values)) {
            if (values.size() < 2 || !values[0].found)
                continue;
            const CApptSpanRecord candidate(values[0].fileTime.toLocalTime(), CCategoryTable::propNumber(values[1]));
            if (candidate.spansDays())
                m_spanOids.insert(spanKey(candidate.m_start, candidate.m_duration), id);
        }
        m_spanSignature = signature;
        m_spanOidsRead = true;
    }
    return m_spanOids.value(spanKey(span.m_start, span.m_duration), kNoObject);
}

CStoreDatesSource::SpanRead CStoreDatesSource::readFromDatabase(ObjectId oid, CApptRecord *record) const
{
    IRecordDatabase *db = m_access->database(StoreDb::Appointments);
    if (!db || !db->seekToRecord(oid))
        return SpanRead::Failed;
    QList<CPropValue> values;
    const ObjectId read = db->readRecord(CApptStore::scanTags(true), &values);
    if (read == 0)
        return SpanRead::Failed;
    *record = m_appointments.recordFromDatabase(values);
    record->m_oid = read;
    m_appointments.resolveDatabaseCategories(record);
    return SpanRead::Read;
}

bool CStoreDatesSource::categoryColour(const QString &name, KColor *colour) const
{
    const int index = m_categories.indexOfName(name);
    if (index < 0)
        return false;
    *colour = m_categories.at(index).m_colour;
    return true;
}
