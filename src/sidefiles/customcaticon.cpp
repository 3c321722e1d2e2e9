// CCustomCatIcon: the archive form of one custom category picture.
#include "sidefiles/customcaticon.h"

#include "sidefiles/archivereader.h"
#include "sidefiles/archivewriter.h"

void CCustomCatIcon::write(CArchiveWriter &out) const
{
    out.writeString(m_path);
    out.writeInt32(m_key);
}

bool CCustomCatIcon::read(CArchiveReader &in)
{
    m_path = in.readString();
    m_key = in.readInt32();
    return in.ok();
}
