// CSideFileFolder: side-file paths by MYDOCS, whole-file reads and safe replacement.
#include "sidefiles/sidefilefolder.h"

#include "platform/paths.h"
#include "sidefiles/archivefile.h"

QString CSideFileFolder::path(const QString &fileName) const
{
    return CPaths::sideFilePath(myDocs(), fileName);
}

CArchiveReader CSideFileFolder::read(const QString &fileName) const
{
    return CArchiveReader(CArchiveFile::read(path(fileName)).value_or(QByteArray()));
}

bool CSideFileFolder::write(const QString &fileName, const CArchiveWriter &bytes) const
{
    return bytes.saveTo(path(fileName));
}
