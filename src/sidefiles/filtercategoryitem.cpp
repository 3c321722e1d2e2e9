// CFilterCategoryItem: membership by name and the archive form.
#include "sidefiles/filtercategoryitem.h"

#include "sidefiles/archivereader.h"
#include "sidefiles/archivewriter.h"
#include "sidefiles/recordlist.h"

bool CFilterCategoryItem::contains(const QString &name) const
{
    // Only the name is compared; number, colour and icon play no part.
    for (const CCategoryItem &category : m_categories) {
        if (category.m_name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// An empty list gives false, so an item without categories fails every filter.
bool CFilterCategoryItem::containsAny(const QStringList &names) const
{
    for (const QString &name : names) {
        if (contains(name))
            return true;
    }
    return false;
}

void CFilterCategoryItem::write(CArchiveWriter &out) const
{
    out.writeString(m_name);
    CRecordList::write(out, m_categories);
}

bool CFilterCategoryItem::read(CArchiveReader &in)
{
    m_name = in.readString();
    // Stops before the category list when the name already ran short.
    if (!in.ok())
        return false;
    bool whole = true;
    m_categories = CRecordList::read<CCategoryItem>(in, &whole);
    // Also false when the category list stopped early; the categories read up to that point stay
    // in m_categories.
    return whole && in.ok();
}
