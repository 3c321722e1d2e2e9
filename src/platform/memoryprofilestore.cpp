// In-memory profile store with a log of reads and writes.
#include "platform/memoryprofilestore.h"

// The newline separates section and name, so "Ab" + "c" and "A" + "bc" give different keys.
QString CMemoryProfileStore::key(const QString &section, const QString &name)
{
    return section + QLatin1Char('\n') + name;
}

int CMemoryProfileStore::readInt(const QString &section, const QString &name, int defaultValue) const
{
    // A read is logged by name even when the value is missing and the default is returned.
    m_reads.append(name);
    const QVariant v = m_values.value(key(section, name));
    bool ok = false;
    // A string stored by setRaw converts when it parses as an integer ("42" reads 42); "abc" fails
    // the conversion and gives defaultValue.
    const int result = v.toInt(&ok);
    return ok ? result : defaultValue;
}

bool CMemoryProfileStore::writeInt(const QString &section, const QString &name, int value)
{
    // A failed write is not logged and leaves the old value in place.
    if (m_failWrites)
        return false;
    m_writes.append(name);
    m_values.insert(key(section, name), value);
    return true;
}

QString CMemoryProfileStore::readString(const QString &section, const QString &name,
                                        const QString &defaultValue) const
{
    m_reads.append(name);
    const auto it = m_values.constFind(key(section, name));
    // Any stored value comes back as text, so an int 7 from writeInt reads as "7"; only an absent
    // key gives the default.
    return it == m_values.constEnd() ? defaultValue : it->toString();
}

bool CMemoryProfileStore::writeString(const QString &section, const QString &name, const QString &value)
{
    if (m_failWrites)
        return false;
    m_writes.append(name);
    m_values.insert(key(section, name), value);
    return true;
}

bool CMemoryProfileStore::contains(const QString &section, const QString &name) const
{
    return m_values.contains(key(section, name));
}

QVariant CMemoryProfileStore::value(const QString &section, const QString &name) const
{
    return m_values.value(key(section, name));
}

void CMemoryProfileStore::setRaw(const QString &section, const QString &name, const QVariant &value)
{
    // Neither logged nor subject to setFailWrites.
    m_values.insert(key(section, name), value);
}

void CMemoryProfileStore::clearLog()
{
    m_reads.clear();
    m_writes.clear();
}
