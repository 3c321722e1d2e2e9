// CSideFileFolder: where the side files lie and how each is read and written whole. The folder
// follows the MYDOCS value it watches (0: the data folder, other: the documents folder) and is
// worked out anew on every read and write, so a changed value takes effect at the next one.
// A missing or unreadable file reads as empty; a write goes through CArchiveFile (temporary
// file, flush checked, rename), so a failed write leaves the old file as it was.
#pragma once

#include "sidefiles/archivereader.h"
#include "sidefiles/archivewriter.h"

#include <QString>

class CSideFileFolder
{
public:
    // `myDocs` is the MYDOCS value in force (read at each call, it must outlive this object);
    // null means 0.
    explicit CSideFileFolder(const int *myDocs = nullptr) : m_myDocs(myDocs) {}

    int myDocs() const { return m_myDocs ? *m_myDocs : 0; }
    // Folder followed by the file name.
    QString path(const QString &fileName) const;
    // The file's bytes; empty when it is missing or unreadable (nothing is reported).
    CArchiveReader read(const QString &fileName) const;
    // Replaces the file whole (a new file is readable by the user only); false when it was not
    // written (nothing is reported).
    bool write(const QString &fileName, const CArchiveWriter &bytes) const;

private:
    const int *m_myDocs;
};
