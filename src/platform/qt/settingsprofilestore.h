// CSettingsProfileStore: the profile store on a QSettings INI file (by default the user's
// ~/.config/Halvorix/KorvPIM.conf); the section is the INI group. Every call opens and closes
// the file by itself. A missing, unreadable or garbled file reads as defaults.
#pragma once

#include "platform/profilestore.h"

class CSettingsProfileStore : public IProfileStore
{
public:
    CSettingsProfileStore();                              // CPaths::settingsFile()
    explicit CSettingsProfileStore(const QString &iniPath);

    const QString &path() const { return m_path; }

    int readInt(const QString &section, const QString &name, int defaultValue) const override;
    // false when the file could not be written.
    bool writeInt(const QString &section, const QString &name, int value) override;
    QString readString(const QString &section, const QString &name,
                       const QString &defaultValue = QString()) const override;
    bool writeString(const QString &section, const QString &name, const QString &value) override;

private:
    bool write(const QString &section, const QString &name, const QVariant &value);

    QString m_path;
};
