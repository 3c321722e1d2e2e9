// CJournalItem: the archive form of one journal entry.
#include "sidefiles/journalitem.h"

#include "sidefiles/archivereader.h"
#include "sidefiles/archivewriter.h"

// Fields go out in the header's archive order; read() takes them back in the same order, since the
// record carries no field tags.
void CJournalItem::write(CArchiveWriter &out) const
{
    out.writeString(m_subject);
    out.writeString(m_entry);
    out.writeInt32(m_type);
    out.writeInt32(m_reserved1);
    out.writeInt32(m_itemId);
    out.writeInt32(m_reserved2);
    out.writeString(m_reservedText);
    out.writeSystemTime(ArchiveSystemTime::fromDateTime(m_when));
}

// Every field is read even after the archive ran short; only the final ok() reports that, so a
// short record returns false.
bool CJournalItem::read(CArchiveReader &in)
{
    m_subject = in.readString();
    m_entry = in.readString();
    m_type = in.readInt32();
    m_reserved1 = in.readInt32();
    m_itemId = in.readInt32();
    m_reserved2 = in.readInt32();
    m_reservedText = in.readString();
    m_when = in.readSystemTime().toDateTime();
    return in.ok();
}
