// CCategoryItem: the archive form of one category (a string and five 32-bit integers).
#include "sidefiles/categoryitem.h"

#include "sidefiles/archivereader.h"
#include "sidefiles/archivewriter.h"

void CCategoryItem::write(CArchiveWriter &out) const
{
    out.writeString(m_name);
    out.writeInt32(m_categoryId);
    out.writeInt32(m_icon);
    out.writeUInt32(m_colour);
    out.writeInt32(m_recordId);
    out.writeInt32(m_reserved);
}

bool CCategoryItem::read(CArchiveReader &in)
{
    m_name = in.readString();
    m_categoryId = in.readInt32();
    m_icon = in.readInt32();
    m_colour = in.readUInt32();
    m_recordId = in.readInt32();
    m_reserved = in.readInt32();
    return in.ok();
}
