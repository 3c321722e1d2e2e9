// CCustomIconTable: upsert by key and the CustomIcons.kpd file.
#include "sidefiles/customicontable.h"

#include "sidefiles/recordlist.h"
#include "sidefiles/sidefilefolder.h"

#include <algorithm>

// The name is built once, on the first call.
const QString &CCustomIconTable::fileName()
{
    static const QString name = QStringLiteral("CustomIcons.kpd");
    return name;
}

void CCustomIconTable::upsert(const CCustomCatIcon &icon)
{
    // A file from elsewhere may be out of order: the same key is looked for everywhere.
    const auto same = std::find_if(m_items.begin(), m_items.end(),
                                   [&icon](const CCustomCatIcon &e) { return e.m_key == icon.m_key; });
    // An existing key keeps its place; only its path is replaced.
    if (same != m_items.end()) {
        same->m_path = icon.m_path;
    } else {
        // Inserting before the first greater key keeps the order ascending. Example: with keys 2,
        // 5 and 9, key 7 goes at index 2, before 9; when no key is greater, the icon is appended.
        const auto greater = std::find_if(m_items.begin(), m_items.end(),
                                          [&icon](const CCustomCatIcon &e) { return e.m_key > icon.m_key; });
        m_items.insert(greater, icon);
    }
    // Marked changed even when the path was the same, which lets a damaged file be replaced.
    m_changed = true;
}

QString CCustomIconTable::pathFor(ObjectId key) const
{
    for (const CCustomCatIcon &icon : m_items) {
        if (icon.m_key == key)
            return icon.m_path;
    }
    return QString();
}

void CCustomIconTable::load(const CSideFileFolder &folder)
{
    CArchiveReader in = folder.read(fileName());
    bool whole = true;
    // The loaded order is kept as read, not sorted; upsert searches every entry for the key, so an
    // unsorted file still updates in place.
    m_items = CRecordList::read<CCustomCatIcon>(in, &whole);
    m_damaged = !whole;
    m_changed = false;
    m_loaded = true;
}

bool CCustomIconTable::save(const CSideFileFolder &folder) const
{
    // A damaged file is kept until something changes, so the entries read before the damage are
    // not written over it.
    if (!m_loaded || (m_damaged && !m_changed))
        return false;
    CArchiveWriter out;
    CRecordList::write(out, m_items);
    return folder.write(fileName(), out);
}
