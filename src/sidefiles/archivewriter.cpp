// Archive writer: little-endian values and the Unicode string form.
#include "sidefiles/archivewriter.h"

#include "sidefiles/archivefile.h"

#include <QtEndian>

// Bytes are appended low byte first. Example: 0x12345678 becomes 78 56 34 12.
void CArchiveWriter::writeUInt32(quint32 value)
{
    char b[4];
    qToLittleEndian(value, b);
    m_bytes.append(b, 4);
}

// The cast keeps the bit pattern, so -1 is written as FF FF FF FF and readInt32 gives -1 back.
void CArchiveWriter::writeInt32(qint32 value)
{
    writeUInt32(quint32(value));
}

void CArchiveWriter::writeUInt16(quint16 value)
{
    char b[2];
    qToLittleEndian(value, b);
    m_bytes.append(b, 2);
}

void CArchiveWriter::writeInt16(qint16 value)
{
    writeUInt16(quint16(value));
}

void CArchiveWriter::writeSystemTime(const ArchiveSystemTime &t)
{
    // The word order must match the eight reads in CArchiveReader::readSystemTime.
    for (quint16 w : {t.year, t.month, t.dayOfWeek, t.day, t.hour, t.minute, t.second, t.milliseconds})
        writeUInt16(w);
}

void CArchiveWriter::writeString(const QString &text)
{
    // The length counts UTF-16 units, so a character outside the Basic Multilingual Plane counts
    // as 2.
    const quint32 length = quint32(text.size()); // UTF-16 code units
    // The tag is always written, so even an empty string takes four bytes: FF, FE FF, 00.
    m_bytes.append(char(0xFF));
    writeUInt16(0xFFFE);
    // A single byte of FF would be read as a tag, so 255 takes the 16-bit form (FF, FF 00). The
    // words FFFE and FFFF are tags too, so 65534 and longer take the 32-bit form.
    if (length < 0xFF) {
        m_bytes.append(char(length));
    } else if (length < 0xFFFE) {
        m_bytes.append(char(0xFF));
        writeUInt16(quint16(length));
    } else {
        m_bytes.append(char(0xFF));
        writeUInt16(0xFFFF);
        writeUInt32(length);
    }
    m_bytes.reserve(m_bytes.size() + qsizetype(length) * 2);
    for (QChar c : text)
        writeUInt16(c.unicode());
}

bool CArchiveWriter::saveTo(const QString &path) const
{
    return CArchiveFile::write(path, m_bytes);
}
