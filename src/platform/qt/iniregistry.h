// CIniRegistry: the registry kept as INI hives, one file per root key in the configuration
// folder ("HKEY_LOCAL_MACHINE.ini", "HKEY_CLASSES_ROOT.ini", ...). A key is an INI group;
// integer values are stored as "dword:xxxxxxxx" (hexadecimal), strings as they are (a string that
// itself begins with "dword:" or "sz:" is stored behind "sz:"). Every call opens and closes the file.
#pragma once

#include "platform/registry.h"

#include <QStringList>

class QSettings;

class CIniRegistry : public IRegistry
{
public:
    CIniRegistry();                                   // hives in CPaths::configFolder()
    explicit CIniRegistry(const QString &folder);

    QString hivePath(RegistryRoot root) const;
    static QString rootName(RegistryRoot root);       // "HKEY_LOCAL_MACHINE", ...

    std::optional<RegistryKey> openKey(RegistryRoot root, const QString &path) const override;
    std::optional<RegistryKey> createKey(RegistryRoot root, const QString &path) override;
    std::optional<QString> queryString(const RegistryKey &key, const QString &name) const override;
    std::optional<quint32> queryDword(const RegistryKey &key, const QString &name) const override;
    bool setString(const RegistryKey &key, const QString &name, const QString &value) override;
    bool setDword(const RegistryKey &key, const QString &name, quint32 value) override;
    std::optional<QString> enumKey(const RegistryKey &key, int index) const override;
    std::optional<QString> enumValue(const RegistryKey &key, int index) const override;

private:
    static QStringList components(const QString &path);
    // Stored spelling of the group path (with '/'), matching each component without case.
    static std::optional<QString> resolve(QSettings &ini, const QStringList &parts, qsizetype *matched = nullptr);
    static QStringList userKeys(QSettings &ini, const QString &group);
    std::optional<QString> rawValue(const RegistryKey &key, const QString &name) const;
    bool setRaw(const RegistryKey &key, const QString &name, const QString &raw);

    QString m_folder;
};
