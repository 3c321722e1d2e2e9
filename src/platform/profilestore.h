// IProfileStore: the per-user key-value store that holds the settings, addressed by
// section and value name. Integers are 32-bit; a missing or unreadable value gives the default.
#pragma once

#include <QString>

class IProfileStore
{
public:
    virtual ~IProfileStore() = default;
    virtual int readInt(const QString &section, const QString &name, int defaultValue) const = 0;
    virtual bool writeInt(const QString &section, const QString &name, int value) = 0;
    virtual QString readString(const QString &section, const QString &name,
                               const QString &defaultValue = QString()) const = 0;
    virtual bool writeString(const QString &section, const QString &name, const QString &value) = 0;
};
