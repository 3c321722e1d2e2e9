// Profile store on a QSettings INI file. Integers are 32-bit: a stored number outside the
// signed and unsigned 32-bit range, or text that is no number, reads as the default.
#include "platform/qt/settingsprofilestore.h"

#include "platform/paths.h"

#include <QFileInfo>
#include <QSettings>

CSettingsProfileStore::CSettingsProfileStore() : m_path(CPaths::settingsFile()) {}

CSettingsProfileStore::CSettingsProfileStore(const QString &iniPath) : m_path(iniPath) {}

int CSettingsProfileStore::readInt(const QString &section, const QString &name, int defaultValue) const
{
    QSettings ini(m_path, QSettings::IniFormat);
    const QVariant v = ini.value(section + QLatin1Char('/') + name);
    if (!v.isValid() || v.typeId() == QMetaType::QStringList)
        return defaultValue;
    const QString text = v.toString().trimmed();
    bool ok = false;
    const bool hex = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    const qlonglong n = hex ? text.mid(2).toLongLong(&ok, 16) : text.toLongLong(&ok, 10);
    if (!ok || n < -2147483648LL || n > 0xFFFFFFFFLL)
        return defaultValue;
    return int(quint32(n));
}

bool CSettingsProfileStore::writeInt(const QString &section, const QString &name, int value)
{
    return write(section, name, value);
}

QString CSettingsProfileStore::readString(const QString &section, const QString &name,
                                          const QString &defaultValue) const
{
    QSettings ini(m_path, QSettings::IniFormat);
    const QVariant v = ini.value(section + QLatin1Char('/') + name);
    if (!v.isValid())
        return defaultValue;
    if (v.typeId() == QMetaType::QStringList) // an unquoted value with commas
        return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

bool CSettingsProfileStore::write(const QString &section, const QString &name, const QVariant &value)
{
    // The file is made 0600 first: QSettings replaces it keeping its permissions.
    CPaths::ensureFolder(QFileInfo(m_path).absolutePath());
    CPaths::ensurePrivateFile(m_path);
    QSettings ini(m_path, QSettings::IniFormat);
    ini.setValue(section + QLatin1Char('/') + name, value);
    ini.sync();
    return ini.status() == QSettings::NoError;
}

bool CSettingsProfileStore::writeString(const QString &section, const QString &name, const QString &value)
{
    return write(section, name, value);
}
