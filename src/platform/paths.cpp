// XDG path mapping of the organizer's folders.
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString CPaths::withSlash(const QString &folder)
{
    // An empty location stays empty instead of becoming "/", so an unset standard path is never
    // turned into the filesystem root.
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
    // The variable wins when set; cleanPath drops a trailing slash and "." parts, so withSlash
    // leaves exactly one slash at the end.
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
    // Every nonzero value, negative ones too, selects the documents folder.
    return myDocs == 0 ? dataFolder() : documentsFolder();
}

QString CPaths::sideFilePath(int myDocs, const QString &fileName)
{
    return sideFileFolder(myDocs) + fileName;
}

bool CPaths::ensureFolder(const QString &folder)
{
    // Relative folders are made absolute against the current directory. The recursion climbs to
    // the first existing ancestor, then creates each missing level on the way back down; at the
    // root, parent equals clean, which stops it.
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    if (QFileInfo(clean).isDir())
        return true;
    const QString parent = QFileInfo(clean).absolutePath();
    if (parent != clean && !ensureFolder(parent))
        return false;
    const QByteArray native = QFile::encodeName(clean);
    // mkdir's mode is reduced by the umask, hence the chmod on success. An EEXIST, e.g. another
    // process creating the folder after the isDir test, is tolerated, and the final isDir test
    // then rejects a non-folder of that name.
    if (::mkdir(native.constData(), 0700) == 0)
        ::chmod(native.constData(), 0700); // exactly, whatever the umask took
    else if (errno != EEXIST)
        return false;
    return QFileInfo(clean).isDir();
}

bool CPaths::ensurePrivateFile(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    // O_EXCL makes the existence test and the creation one step, so an existing file is never
    // truncated or given a new mode; O_CLOEXEC keeps the descriptor out of child processes.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        const bool ok = ::fchmod(fd, 0600) == 0; // the umask may have taken bits the mode asked for
        ::close(fd);
        return ok;
    }
    if (errno != EEXIST)
        return false;
    QFileInfo info(path);
    // An existing path counts only when it is a regular file (QFileInfo follows symlinks);
    // otherwise errno is set to EEXIST again because the QFileInfo calls may have changed it.
    if (info.isFile())
        return true;
    errno = EEXIST;
    return false;
}
