// CArchiveReader: reads a side file's bytes back in the order they were written. The first
// read that runs past the end, or a string or count whose length cannot fit in what is left,
// fails; from then on every read fails (the failure is sticky) and gives 0 or an empty string,
// so callers check ok() once after reading a record. Nothing is allocated from a length that
// has not been checked against the remaining bytes.
#pragma once

#include "sidefiles/archivesystemtime.h"

#include <QByteArray>
#include <QString>

class CArchiveReader
{
public:
    explicit CArchiveReader(QByteArray data);

    qint32 readInt32();
    quint32 readUInt32();
    qint16 readInt16();
    quint16 readUInt16();
    ArchiveSystemTime readSystemTime();
    // The Unicode form written by CArchiveWriter; a string without the FF FFFE tag is read as
    // single-byte text (Latin-1), as older archives wrote it.
    QString readString();
    // A list's count: fails when negative or when count records of at least minRecordBytes
    // bytes each cannot fit in the remaining bytes.
    int readCount(int minRecordBytes);

    bool ok() const { return !m_failed; }
    bool failed() const { return m_failed; }
    void fail() { m_failed = true; }
    bool atEnd() const { return m_pos >= m_data.size(); }
    qsizetype position() const { return m_pos; }
    qsizetype remaining() const { return m_data.size() - m_pos; }

private:
    const uchar *take(qsizetype n); // nullptr and failure when fewer than n bytes remain
    quint32 readStringLength(bool *unicode);

    QByteArray m_data;
    qsizetype m_pos = 0;
    bool m_failed = false;
};
