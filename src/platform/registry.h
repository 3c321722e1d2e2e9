// IRegistry: keys and values outside the settings section (add-in registrations, button
// keys, file types), addressed as a root key plus a backslash-separated key path. Key and value
// names compare without regard to case; the empty value name is the key's unnamed default value.
#pragma once

#include <QString>
#include <optional>

enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine, Users };

// An open key: the root and the key path in its stored spelling. Holds no resource.
struct RegistryKey
{
    RegistryRoot root = RegistryRoot::CurrentUser;
    QString path; // "Software\Microsoft\..." without leading or trailing backslash
};

class IRegistry
{
public:
    virtual ~IRegistry() = default;

    // The key when it exists; nullopt otherwise.
    virtual std::optional<RegistryKey> openKey(RegistryRoot root, const QString &path) const = 0;
    // Opens the key, creating it and its parents when missing; nullopt when that write failed.
    virtual std::optional<RegistryKey> createKey(RegistryRoot root, const QString &path) = 0;
    // nullopt when the value is missing or of the other kind.
    virtual std::optional<QString> queryString(const RegistryKey &key, const QString &name) const = 0;
    virtual std::optional<quint32> queryDword(const RegistryKey &key, const QString &name) const = 0;
    // false when the write failed (nothing changed then).
    virtual bool setString(const RegistryKey &key, const QString &name, const QString &value) = 0;
    virtual bool setDword(const RegistryKey &key, const QString &name, quint32 value) = 0;
    // Name of the subkey / value at index (0-based, stable order); nullopt past the end.
    virtual std::optional<QString> enumKey(const RegistryKey &key, int index) const = 0;
    virtual std::optional<QString> enumValue(const RegistryKey &key, int index) const = 0;
    // Ends the use of a key; keys hold nothing, so this is for symmetry with callers' code.
    virtual void closeKey(RegistryKey &key) { key.path.clear(); }

    // The subkey `name` of an open key, when it exists.
    std::optional<RegistryKey> openSubKey(const RegistryKey &key, const QString &name) const
    {
        return openKey(key.root, key.path.isEmpty() ? name : key.path + QLatin1Char('\\') + name);
    }
};
