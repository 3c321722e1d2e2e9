// XDG path mapping of the organizer's folders.
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

QString CPaths::withSlash(const QString &folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

QString CPaths::configFolder()
{
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        + QStringLiteral("Halvorix/");
}

QString CPaths::settingsFile()
{
    return configFolder() + QStringLiteral("KorvPIM.conf");
}

QString CPaths::genericDataFolder()
{
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString CPaths::dataFolder()
{
    return genericDataFolder() + QStringLiteral("KorvPIM/");
}

QString CPaths::documentsFolder()
{
    const QString fromEnv = qEnvironmentVariable("XDG_DOCUMENTS_DIR");
    if (!fromEnv.isEmpty())
        return withSlash(QDir::cleanPath(fromEnv));
    const QString standard = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!standard.isEmpty())
        return withSlash(standard);
    return withSlash(QDir::homePath()) + QStringLiteral("Documents/");
}

QString CPaths::homeFolder()
{
    return withSlash(QDir::homePath());
}

QString CPaths::programFolder()
{
    return withSlash(QCoreApplication::applicationDirPath());
}

QString CPaths::sideFileFolder(int myDocs)
{
    return myDocs == 0 ? dataFolder() : documentsFolder();
}

QString CPaths::sideFilePath(int myDocs, const QString &fileName)
{
    return sideFileFolder(myDocs) + fileName;
}

bool CPaths::ensureFolder(const QString &folder)
{
    return QDir().mkpath(folder);
}
