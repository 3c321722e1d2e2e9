// CDateItem: birthday and anniversary comparisons and texts (local dates).
#include "pimdata/dateitem.h"

#include "sidefiles/archivereader.h"
#include "sidefiles/archivewriter.h"

bool CDateItem::sameDayOfYear(const CDateItem &other) const
{
    return m_date.date().month() == other.m_date.date().month()
        && m_date.date().day() == other.m_date.date().day();
}

bool CDateItem::sortsBefore(const CDateItem &other) const
{
    const QDate a = m_date.date();
    const QDate b = other.m_date.date();
    // The year is ignored: month 3 day 3 sorts before month 3 day 4 whatever their years. Equal
    // days give false both ways.
    return a.month() < b.month() || (a.month() == b.month() && a.day() < b.day());
}

QString CDateItem::yearsText(int shownYear) const
{
    // A shown year 50 above the stored year gives "Name(50 yrs)"; a shown year before the stored
    // one gives a negative count.
    const int years = shownYear - m_date.date().year();
    if (years == 1)
        return QStringLiteral("%1(%2 yr)").arg(m_name).arg(years);
    return QStringLiteral("%1(%2 yrs)").arg(m_name).arg(years);
}

void CDateItem::write(CArchiveWriter &out) const
{
    out.writeString(m_name);
    out.writeInt32(m_kind);
    out.writeInt32(m_contactOid);
    // Write and read use the same field order, which the archive form depends on.
    out.writeSystemTime(ArchiveSystemTime::fromDateTime(m_date));
}

bool CDateItem::read(CArchiveReader &in)
{
    m_name = in.readString();
    m_kind = in.readInt32();
    m_contactOid = in.readInt32();
    m_date = in.readSystemTime().toDateTime();
    return in.ok();
}
