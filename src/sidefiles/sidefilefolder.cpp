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
    // Side files hold the user's own data: a new one is made private first, and the
    // replacement keeps the mode of the file it replaces.
    const QString full = path(fileName);
    CPaths::ensureFolder(CPaths::sideFileFolder(myDocs()));
    CPaths::ensurePrivateFile(full);
    return bytes.saveTo(full);
}
