// Side-file reading, and replacing through CFileReplacer (temporary file plus rename).
#include "sidefiles/archivefile.h"

#include "platform/filereplacer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <atomic>

namespace {
std::atomic<qint64> g_faultAfter{-1};
}

void CArchiveFile::setWriteFaultAfter(qint64 bytes)
{
    g_faultAfter = bytes;
}

std::optional<QByteArray> CArchiveFile::read(const QString &path)
{
    // Only regular files: a device or a pipe has no size and may never end (opening a pipe
    // would already wait for a writer).
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize)
        return std::nullopt;
    // What the file holds, not the largest size allowed.
    QByteArray bytes = file.readAll();
    if (bytes.size() > kMaxFileSize || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool CArchiveFile::write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const qint64 fault = g_faultAfter;
    if (fault >= 0 && fault < bytes.size()) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(bytes.constData(), fault);
        file.cancelWriting();
        file.commit();
        return false;
    }
    return CFileReplacer::replace(path, bytes);
}
