// CFilterTable: the filter test and the Filters.kpd file.
#include "sidefiles/filtertable.h"

#include "sidefiles/recordlist.h"
#include "sidefiles/sidefilefolder.h"

const QString &CFilterTable::fileName()
{
    static const QString name = QStringLiteral("Filters.kpd");
    return name;
}

bool CFilterTable::passes(int current, const QStringList &categories) const
{
    // -1, or an index past the list, means no filter.
    if (current < 0 || current >= count())
        return true;
    // Empty categories give false, hiding the item.
    return m_items.at(current).containsAny(categories);
}

QStringList CFilterTable::names() const
{
    QStringList result;
    for (const CFilterCategoryItem &item : m_items)
        result << item.m_name;
    return result;
}

void CFilterTable::replace(const QList<CFilterCategoryItem> &items)
{
    m_items = items;
    // Any replacement counts as a change, even an identical one, so a damaged file may then be
    // written.
    m_changed = true;
}

void CFilterTable::load(const CSideFileFolder &folder)
{
    CArchiveReader in = folder.read(fileName());
    bool whole = true;
    // A damaged file still yields the filters read before the damage.
    m_items = CRecordList::read<CFilterCategoryItem>(in, &whole);
    m_damaged = !whole;
    m_changed = false;
    m_loaded = true;
}

bool CFilterTable::save(const CSideFileFolder &folder) const
{
    // Not loaded, or damaged and unchanged since, means no write, so a short list never replaces
    // the file.
    if (!m_loaded || (m_damaged && !m_changed))
        return false;
    CArchiveWriter out;
    CRecordList::write(out, m_items);
    return folder.write(fileName(), out);
}
