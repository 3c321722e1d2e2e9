// CArchiveWriter: builds a side file's bytes front to back: 32-bit and 16-bit little-endian
// integers, system times as eight 16-bit words, and strings in the archive's Unicode form
// (FF, FFFE, the length in UTF-16 units in one of three sizes, then UTF-16LE without terminator).
#pragma once

#include "sidefiles/archivesystemtime.h"

#include <QByteArray>
#include <QString>

class CArchiveWriter
{
public:
    void writeInt32(qint32 value);
    void writeUInt32(quint32 value);
    void writeInt16(qint16 value);
    void writeUInt16(quint16 value);
    void writeSystemTime(const ArchiveSystemTime &time);
    // Length below 255: one byte; below 65534: FF then 16 bits; else FF, FFFF, then 32 bits.
    void writeString(const QString &text);
    // A list's count (the number of records that follow).
    void writeCount(qsizetype count) { writeUInt32(quint32(count)); }

    const QByteArray &bytes() const { return m_bytes; }
    // Replaces the file at path with the bytes written (see CArchiveFile::write).
    bool saveTo(const QString &path) const;

private:
    QByteArray m_bytes;
};
