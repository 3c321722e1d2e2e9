// Registry on INI hives. Key existence is kept by a marker value so that empty keys persist.
#include "platform/qt/iniregistry.h"

#include "platform/paths.h"

#include <QSettings>

namespace {
// Values are kept as text in one INI file per root. A key is a group, and the marker makes a key
// without values still appear as a child group; userKeys hides the marker from callers.
const QString kMarker = QStringLiteral(".key");      // present in every created key
// An empty value name is stored as "@", so a value literally named "@" is the same entry as the
// default value.
const QString kDefaultName = QStringLiteral("@");    // the unnamed default value
// A "dword:" prefix followed by hex digits marks a number; "sz:" escapes a string that itself
// begins with a tag.
const QString kDwordTag = QStringLiteral("dword:");
const QString kStringTag = QStringLiteral("sz:");

QString storedName(const QString &name)
{
    return name.isEmpty() ? kDefaultName : name;
}

QString readText(const QVariant &v)
{
    // QSettings parses "a,b" as a list; joining gives "a, b".
    if (v.typeId() == QMetaType::QStringList) // unquoted text with commas in a hand-edited file
        return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}
} // namespace

CIniRegistry::CIniRegistry() : m_folder(CPaths::configFolder()) {}

CIniRegistry::CIniRegistry(const QString &folder)
    : m_folder(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'))
{
}

QString CIniRegistry::rootName(RegistryRoot root)
{
    switch (root) {
    case RegistryRoot::ClassesRoot: return QStringLiteral("HKEY_CLASSES_ROOT");
    case RegistryRoot::CurrentUser: return QStringLiteral("HKEY_CURRENT_USER");
    case RegistryRoot::LocalMachine: return QStringLiteral("HKEY_LOCAL_MACHINE");
    case RegistryRoot::Users: return QStringLiteral("HKEY_USERS");
    }
    return QString();
}

QString CIniRegistry::hivePath(RegistryRoot root) const
{
    return m_folder + rootName(root) + QStringLiteral(".ini");
}

QStringList CIniRegistry::components(const QString &path)
{
    QString p = path;
    // Both separators are accepted and empty parts dropped, so "Software//App/" and "Software\App"
    // give the same two components.
    p.replace(QLatin1Char('/'), QLatin1Char('\\')); // a '/' cannot be part of a group name
    return p.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

// Walks one level at a time, matching each part case-insensitively against the existing child
// groups and building the group from their stored spelling. *matched receives how many leading
// parts were found: 1 for "Software\Missing" when only "SOFTWARE" exists. No parts give the empty
// group, the top of the hive.
std::optional<QString> CIniRegistry::resolve(QSettings &ini, const QStringList &parts, qsizetype *matched)
{
    QString group;
    qsizetype count = 0;
    for (const QString &part : parts) {
        // An empty group lists the top-level groups. When two children differ only in case, the
        // first in childGroups order is taken.
        ini.beginGroup(group);
        const QStringList children = ini.childGroups();
        ini.endGroup();
        const auto it = std::find_if(children.begin(), children.end(), [&](const QString &c) {
            return c.compare(part, Qt::CaseInsensitive) == 0;
        });
        if (it == children.end()) {
            if (matched)
                *matched = count;
            return std::nullopt;
        }
        group = group.isEmpty() ? *it : group + QLatin1Char('/') + *it;
        ++count;
    }
    if (matched)
        *matched = count;
    return group;
}

std::optional<RegistryKey> CIniRegistry::openKey(RegistryRoot root, const QString &path) const
{
    const QStringList parts = components(path);
    // The root itself always opens, even when no hive file exists.
    if (parts.isEmpty())
        return RegistryKey{root, QString()};
    QSettings ini(hivePath(root), QSettings::IniFormat);
    const auto group = resolve(ini, parts);
    if (!group)
        return std::nullopt;
    QString stored = *group;
    // Backslashes let the stored path be resolved again by components.
    stored.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return RegistryKey{root, stored};
}

std::optional<RegistryKey> CIniRegistry::createKey(RegistryRoot root, const QString &path)
{
    // An existing key is returned as it is, and nothing is written.
    if (auto existing = openKey(root, path))
        return existing;
    const QStringList parts = components(path);
    CPaths::ensureFolder(m_folder);
    CPaths::ensurePrivateFile(hivePath(root)); // kept 0600 when QSettings replaces it
    QSettings ini(hivePath(root), QSettings::IniFormat);
    qsizetype matched = 0;
    const auto found = resolve(ini, parts, &matched);
    Q_ASSERT(!found);
    // Keep the stored spelling of the parents that exist, the given one for the rest.
    QStringList spelled = parts;
    if (matched > 0) {
        // Resolving the matched prefix again yields its stored spelling and cannot fail, since
        // these parts matched above: "software\New" under an existing "SOFTWARE" becomes
        // "SOFTWARE\New".
        const auto prefix = resolve(ini, parts.mid(0, matched));
        const QStringList storedParts = prefix->split(QLatin1Char('/'));
        for (qsizetype i = 0; i < matched; ++i)
            spelled[i] = storedParts.at(i);
    }
    for (qsizetype i = matched; i < spelled.size(); ++i)
        ini.setValue(spelled.mid(0, i + 1).join(QLatin1Char('/')) + QLatin1Char('/') + kMarker, 1);
    ini.sync();
    if (ini.status() != QSettings::NoError)
        return std::nullopt;
    return RegistryKey{root, spelled.join(QLatin1Char('\\'))};
}

QStringList CIniRegistry::userKeys(QSettings &ini, const QString &group)
{
    ini.beginGroup(group);
    QStringList keys = ini.childKeys();
    ini.endGroup();
    keys.removeAll(kMarker);
    return keys;
}

std::optional<QString> CIniRegistry::rawValue(const RegistryKey &key, const QString &name) const
{
    QSettings ini(hivePath(key.root), QSettings::IniFormat);
    const auto group = resolve(ini, components(key.path));
    if (!group)
        return std::nullopt;
    const QString wanted = storedName(name);
    // Value names match case-insensitively against the stored ones.
    for (const QString &k : userKeys(ini, *group)) {
        if (k.compare(wanted, Qt::CaseInsensitive) == 0) {
            // Values of the top key sit at top level, without a group prefix.
            const QString full = group->isEmpty() ? k : *group + QLatin1Char('/') + k;
            return readText(ini.value(full));
        }
    }
    return std::nullopt;
}

std::optional<QString> CIniRegistry::queryString(const RegistryKey &key, const QString &name) const
{
    const auto raw = rawValue(key, name);
    // A number is not readable as a string. An "sz:" tag is stripped, and untagged text, such as a
    // hand-edited value, is returned as it is.
    if (!raw || raw->startsWith(kDwordTag))
        return std::nullopt;
    return raw->startsWith(kStringTag) ? raw->mid(kStringTag.size()) : *raw;
}

std::optional<quint32> CIniRegistry::queryDword(const RegistryKey &key, const QString &name) const
{
    const auto raw = rawValue(key, name);
    if (!raw || !raw->startsWith(kDwordTag))
        return std::nullopt;
    bool ok = false;
    // Non-hex digits or a value over 32 bits, e.g. "dword:1ffffffff", give nullopt.
    const qulonglong v = raw->mid(kDwordTag.size()).toULongLong(&ok, 16);
    if (!ok || v > 0xFFFFFFFFull)
        return std::nullopt;
    return quint32(v);
}

bool CIniRegistry::setRaw(const RegistryKey &key, const QString &name, const QString &raw)
{
    CPaths::ensureFolder(m_folder);
    CPaths::ensurePrivateFile(hivePath(key.root)); // kept 0600 when QSettings replaces it
    QSettings ini(hivePath(key.root), QSettings::IniFormat);
    const auto group = resolve(ini, components(key.path));
    // A key that no longer resolves fails, unless its path is empty, which is the top of the hive,
    // where values can be written directly.
    if (!group && !components(key.path).isEmpty())
        return false; // the key was removed meanwhile
    const QString g = group.value_or(QString());
    QString storeAs = storedName(name);
    // An existing value is overwritten in its stored spelling, so two names differing only in case
    // never coexist.
    for (const QString &k : userKeys(ini, g))
        if (k.compare(storeAs, Qt::CaseInsensitive) == 0)
            storeAs = k; // overwrite in its stored spelling
    ini.setValue(g.isEmpty() ? storeAs : g + QLatin1Char('/') + storeAs, raw);
    ini.sync();
    return ini.status() == QSettings::NoError;
}

bool CIniRegistry::setString(const RegistryKey &key, const QString &name, const QString &value)
{
    // Only text that would read as a tag gets the prefix: "sz:x" is stored as "sz:sz:x", and
    // queryString strips one tag back to "sz:x".
    const bool tagged = value.startsWith(kDwordTag) || value.startsWith(kStringTag);
    return setRaw(key, name, tagged ? kStringTag + value : value);
}

bool CIniRegistry::setDword(const RegistryKey &key, const QString &name, quint32 value)
{
    // Eight zero-padded hex digits: 255 becomes "dword:000000ff".
    return setRaw(key, name, kDwordTag + QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')));
}

std::optional<QString> CIniRegistry::enumKey(const RegistryKey &key, int index) const
{
    QSettings ini(hivePath(key.root), QSettings::IniFormat);
    const auto group = resolve(ini, components(key.path));
    if (!group || index < 0)
        return std::nullopt;
    ini.beginGroup(*group);
    const QStringList children = ini.childGroups();
    ini.endGroup();
    // An index past the last child ends the enumeration with nullopt.
    if (index >= children.size())
        return std::nullopt;
    return children.at(index);
}

std::optional<QString> CIniRegistry::enumValue(const RegistryKey &key, int index) const
{
    QSettings ini(hivePath(key.root), QSettings::IniFormat);
    const auto group = resolve(ini, components(key.path));
    if (!group || index < 0)
        return std::nullopt;
    const QStringList keys = userKeys(ini, *group);
    if (index >= keys.size())
        return std::nullopt;
    // The stored "@" maps back to the empty name of the default value.
    return keys.at(index) == kDefaultName ? QString() : keys.at(index);
}
