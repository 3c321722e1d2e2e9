// CJournal: the insertion rule, the row date text and the jrnlinfo.kpd file.
#include "sidefiles/journal.h"

#include "sidefiles/recordlist.h"
#include "sidefiles/sidefilefolder.h"

#include <algorithm>

const QString &CJournal::fileName()
{
    static const QString name = QStringLiteral("jrnlinfo.kpd");
    return name;
}

int CJournal::add(const CJournalItem &item)
{
    // Kept newest first: the item goes before the first strictly older entry, so it lands after
    // any entries with the same time. Example: times 10:00, 9:00 and 8:00 plus a new 9:00 give
    // index 2; with no older entry, it is appended.
    const auto older = std::find_if(m_items.begin(), m_items.end(),
                                    [&item](const CJournalItem &e) { return e.m_when < item.m_when; });
    const int index = int(older - m_items.begin());
    m_items.insert(index, item);
    m_changed = true;
    return index;
}

void CJournal::removeAt(int index)
{
    // An index out of range changes nothing and leaves m_changed as it was.
    if (index < 0 || index >= m_items.size())
        return;
    m_items.removeAt(index);
    m_changed = true;
}

int CJournal::replace(int index, const CJournalItem &item)
{
    // An invalid index just adds the item. The result is the item's new index, which can differ
    // from the one passed.
    removeAt(index);
    return add(item);
}

QString CJournal::dateText(const QDateTime &when, bool hour24)
{
    const QDate date = when.date();
    const QTime time = when.time();
    int hour = time.hour();
    QString suffix;
    // 12-hour form: hour 0 shows as 12a, 12 as 12p, 13 as 1p.
    if (!hour24) {
        suffix = hour < 12 ? QStringLiteral("a") : QStringLiteral("p");
        if (hour == 0)
            hour = 12;
        else if (hour > 12)
            hour -= 12;
    }
    // Only the minute is padded. Example: 5 March, 14:07 gives "3/5-2:07p", or "3/5-14:07" in
    // 24-hour form.
    return QStringLiteral("%1/%2-%3:%4%5")
        .arg(date.month())
        .arg(date.day())
        .arg(hour)
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(suffix);
}

void CJournal::load(const CSideFileFolder &folder)
{
    CArchiveReader in = folder.read(fileName());
    bool whole = true;
    // A damaged file still yields the entries read before the damage.
    m_items = CRecordList::read<CJournalItem>(in, &whole);
    m_damaged = !whole;
    m_changed = false;
    m_loaded = true;
}

bool CJournal::save(const CSideFileFolder &folder) const
{
    // Not loaded, or damaged and unchanged since, means no write, keeping the damaged file rather
    // than a shorter list.
    if (!m_loaded || (m_damaged && !m_changed))
        return false;
    CArchiveWriter out;
    CRecordList::write(out, m_items);
    return folder.write(fileName(), out);
}
