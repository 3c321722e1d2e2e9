// Side-file reading and replacing through QSaveFile (temporary file plus rename).
#include "sidefiles/archivefile.h"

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (file.size() > kMaxFileSize)
        return std::nullopt;
    QByteArray bytes = file.read(kMaxFileSize + 1);
    if (bytes.size() > kMaxFileSize || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool CArchiveFile::write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const qint64 fault = g_faultAfter;
    if (fault >= 0 && fault < bytes.size()) {
        file.write(bytes.constData(), fault);
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}
