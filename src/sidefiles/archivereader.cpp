// Archive reader with bounds checks and a sticky failure flag.
#include "sidefiles/archivereader.h"

#include <QtEndian>

CArchiveReader::CArchiveReader(QByteArray data) : m_data(std::move(data)) {}

const uchar *CArchiveReader::take(qsizetype n)
{
    // Fails without moving the position when the reader has already failed, n is negative or fewer
    // than n bytes are left; once failed, even take(0) fails. Example: with 3 bytes left, take(4)
    // fails and position() stays where it was.
    if (m_failed || n < 0 || remaining() < n) {
        m_failed = true;
        return nullptr;
    }
    const auto *p = reinterpret_cast<const uchar *>(m_data.constData()) + m_pos;
    // The position advances only on success, so a failed read leaves position() at the start of
    // the short read.
    m_pos += n;
    return p;
}

quint32 CArchiveReader::readUInt32()
{
    const uchar *p = take(4);
    // A short read gives 0, never a partial value built from the bytes that were left.
    return p ? qFromLittleEndian<quint32>(p) : 0;
}

qint32 CArchiveReader::readInt32()
{
    return qint32(readUInt32());
}

quint16 CArchiveReader::readUInt16()
{
    const uchar *p = take(2);
    return p ? qFromLittleEndian<quint16>(p) : 0;
}

qint16 CArchiveReader::readInt16()
{
    return qint16(readUInt16());
}

ArchiveSystemTime CArchiveReader::readSystemTime()
{
    ArchiveSystemTime t;
    t.year = readUInt16();
    t.month = readUInt16();
    t.dayOfWeek = readUInt16();
    t.day = readUInt16();
    t.hour = readUInt16();
    t.minute = readUInt16();
    t.second = readUInt16();
    t.milliseconds = readUInt16();
    // Failure is sticky, so a single check after all eight reads covers each of them; a time that
    // ran short comes back all zero rather than half filled.
    return m_failed ? ArchiveSystemTime() : t;
}

// Length prefix: a byte below FF is the length; FF then a 16-bit value: FFFE tags Unicode
// (the length follows again), FFFF announces a 32-bit length, anything else is the length.
quint32 CArchiveReader::readStringLength(bool *unicode)
{
    *unicode = false;
    // At most two passes, so only one FFFE tag may come before the real length. Example: bytes FF,
    // FE FF, 05 set unicode on the first pass, and the second pass returns 5.
    for (int tags = 0; tags < 2 && !m_failed; ++tags) {
        const uchar *b = take(1);
        if (!b)
            return 0;
        if (*b < 0xFF)
            return *b;
        const quint16 w = readUInt16();
        if (m_failed)
            return 0;
        if (w == 0xFFFE) {
            if (*unicode) // a second tag is not a valid length
                break;
            *unicode = true;
            continue;
        }
        // The 32-bit length is not checked here; readString checks it against the remaining bytes.
        if (w == 0xFFFF)
            return readUInt32();
        return w;
    }
    // Reached after two FFFE tags in a row, or when the reader had already failed before the call.
    m_failed = true;
    return 0;
}

QString CArchiveReader::readString()
{
    bool unicode = false;
    const quint32 length = readStringLength(&unicode);
    if (m_failed)
        return QString();
    // Worked out in 64 bits so a 32-bit length doubled for Unicode cannot overflow. Example: a
    // Unicode length of 10 needs 20 bytes, and it is checked before anything is allocated.
    const qint64 bytes = qint64(length) * (unicode ? 2 : 1);
    if (bytes > remaining()) {
        m_failed = true;
        return QString();
    }
    const uchar *p = take(qsizetype(bytes));
    if (!p)
        return QString();
    if (!unicode)
        return QString::fromLatin1(reinterpret_cast<const char *>(p), qsizetype(length));
    // Each UTF-16 unit is copied as it stands, so surrogate pairs survive the round trip.
    QString text(qsizetype(length), Qt::Uninitialized);
    for (quint32 i = 0; i < length; ++i)
        text[qsizetype(i)] = QChar(qFromLittleEndian<quint16>(p + 2 * i));
    return text;
}

int CArchiveReader::readCount(int minRecordBytes)
{
    const qint32 count = readInt32();
    if (m_failed)
        return 0;
    // std::max counts each record as at least one byte, even when minRecordBytes is 0 or negative.
    // Example: count 1000 with 8-byte records needs 8000 bytes left, or the read fails.
    const qint64 least = qint64(count) * std::max(1, minRecordBytes);
    if (count < 0 || least > remaining()) {
        m_failed = true;
        return 0;
    }
    return count;
}
