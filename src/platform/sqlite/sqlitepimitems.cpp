// Item collections over the store (see sqlitepimitems.h).
#include "platform/sqlite/sqlitepimitems.h"

#include "platform/sqlite/sqlitepimitem.h"
#include "platform/store/pimprops.h"

#include <limits>

namespace {
// The two bounds stand in for a missing end of a restriction; a quarter of the qint64 range leaves
// room for the arithmetic done later on these seconds.
constexpr qint64 kEarliest = std::numeric_limits<qint64>::min() / 4;
constexpr qint64 kLatest = std::numeric_limits<qint64>::max() / 4;
} // namespace

CSqlitePimItems::CSqlitePimItems(std::shared_ptr<CStoreConnection> connection, const CTableDef *def,
                                 ItemDialogsRef dialogs)
    : m_connection(std::move(connection)), m_def(def), m_dialogs(dialogs)
{
}

void CSqlitePimItems::setIncludeRecurrences(bool include)
{
    // Changing the flag drops the loaded rows, so the next count() or item() reads the store again
    // with the new setting.
    if (include != m_includeRecurrences)
        m_loaded = false;
    m_includeRecurrences = include;
}

std::unique_ptr<IPimItems> CSqlitePimItems::restrict(const QString &restriction)
{
    // An unparsable restriction, or a collection with no table, gives no collection at all rather
    // than an unrestricted one.
    std::optional<CRestriction> r = CRestrictionParser::parse(restriction);
    if (!r || !m_def)
        return nullptr;
    // The date properties each kind can be restricted on.
    const bool appt = m_def == &CStoreSchema::appointments();
    const bool task = m_def == &CStoreSchema::tasks();
    const auto is = [&](const QString &p) { return r->property.compare(p, Qt::CaseInsensitive) == 0; };
    // Appointments may be restricted only on Start, and tasks only on DueDate or StartDate; any
    // other property or table returns null.
    if (!(appt && is(PimProp::Start)) && !(task && (is(PimProp::DueDate) || is(PimProp::StartDate))))
        return nullptr;
    // Restricting a restricted collection keeps both conditions.
    if (m_restriction) {
        // Two conditions on different properties cannot be combined, so that case fails.
        if (m_restriction->property.compare(r->property, Qt::CaseInsensitive) != 0)
            return nullptr;
        // The later of the two lower bounds wins: an existing 10:00 and a new 09:00 leave 10:00.
        // An open end on either side takes the other side's bound.
        if (m_restriction->from.isValid() && (!r->from.isValid() || m_restriction->from > r->from))
            r->from = m_restriction->from;
        if (m_restriction->to.isValid() && (!r->to.isValid() || m_restriction->to < r->to))
            r->to = m_restriction->to;
    }
    // The new collection starts unloaded and reads its rows on its first count() or item().
    auto out = std::make_unique<CSqlitePimItems>(m_connection, m_def, m_dialogs);
    out->m_includeRecurrences = m_includeRecurrences;
    out->m_restriction = r;
    return out;
}

void CSqlitePimItems::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    m_rows.clear();
    m_readFailed = false;
    if (!m_def)
        return;
    bool read = true;
    // Appointments are filtered and ordered by the store itself. A restriction with an open end
    // uses kEarliest or kLatest, while (0, 0) asks for every appointment.
    if (m_def == &CStoreSchema::appointments()) {
        if (m_restriction) {
            const qint64 from = m_restriction->from.isValid() ? m_restriction->from.toSecsSinceEpoch() : kEarliest;
            const qint64 to = m_restriction->to.isValid() ? m_restriction->to.toSecsSinceEpoch() : kLatest;
            m_rows = m_connection->appointmentsBetween(from, to, m_includeRecurrences, &read);
        } else {
            m_rows = m_connection->appointmentsBetween(0, 0, m_includeRecurrences, &read);
        }
        m_readFailed = !read;
        return;
    }
    // Other tables are read whole in oid order and filtered here, one row at a time, through
    // matches().
    const QList<CStoreRow> all = m_connection->selectRows(*m_def, QStringLiteral("ORDER BY oid"), {}, &read);
    m_readFailed = !read;
    for (const CStoreRow &row : all)
        if (matches(row))
            m_rows.append(row);
}

// Tasks restricted on a date: the wall-clock value of that date in [from, to).
bool CSqlitePimItems::matches(const CStoreRow &row) const
{
    if (!m_restriction)
        return true;
    // The property is read the way an item reports it, so the comparison uses the same value the
    // caller would see.
    const QVariant v = CSqlitePimItem(m_connection, row).property(m_restriction->property);
    const QDateTime at = v.toDateTime();
    if (!at.isValid())
        return false;
    if (m_restriction->from.isValid() && at < m_restriction->from)
        return false;
    return !m_restriction->to.isValid() || at < m_restriction->to;
}

int CSqlitePimItems::count()
{
    load();
    // A failed read counts as -1, which is different from an empty collection's 0.
    return m_readFailed ? -1 : int(m_rows.size());
}

std::unique_ptr<IPimItem> CSqlitePimItems::item(int oneBasedIndex)
{
    load();
    // The index counts from 1, so on three rows only 1, 2 and 3 give an item.
    if (oneBasedIndex < 1 || oneBasedIndex > m_rows.size())
        return nullptr;
    return std::make_unique<CSqlitePimItem>(m_connection, m_rows[oneBasedIndex - 1], m_dialogs);
}
