// CMemoryProfileStore: a profile store held in memory, for tests and for running without a
// settings file. Records every read and write by value name and can be told to fail writes.
#pragma once

#include "platform/profilestore.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

class CMemoryProfileStore : public IProfileStore
{
public:
    int readInt(const QString &section, const QString &name, int defaultValue) const override;
    bool writeInt(const QString &section, const QString &name, int value) override;
    QString readString(const QString &section, const QString &name,
                       const QString &defaultValue = QString()) const override;
    bool writeString(const QString &section, const QString &name, const QString &value) override;

    bool contains(const QString &section, const QString &name) const;
    // The stored value as written (int or QString); invalid when absent.
    QVariant value(const QString &section, const QString &name) const;
    // Puts a raw value in place, e.g. a string where an integer is expected.
    void setRaw(const QString &section, const QString &name, const QVariant &value);

    // Value names in the order they were read / written (section not included).
    const QStringList &reads() const { return m_reads; }
    const QStringList &writes() const { return m_writes; }
    void clearLog();

    // While set, every write fails and stores nothing.
    void setFailWrites(bool fail) { m_failWrites = fail; }

private:
    static QString key(const QString &section, const QString &name);

    QHash<QString, QVariant> m_values;
    mutable QStringList m_reads;
    QStringList m_writes;
    bool m_failWrites = false;
};
