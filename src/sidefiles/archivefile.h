// CArchiveFile: reading and safely replacing side files and theme files. A write goes to a
// temporary file in the same folder that is renamed over the old file only when complete, so a
// crash or a full disk never leaves a half-written file.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class CArchiveFile
{
public:
    static constexpr qint64 kMaxFileSize = 256 * 1024 * 1024; // larger files are not side files

    // The whole file, or nullopt when it is missing, unreadable or larger than kMaxFileSize.
    static std::optional<QByteArray> read(const QString &path);
    // Replaces the file (creating its folder if needed); false when nothing was replaced.
    static bool write(const QString &path, const QByteArray &bytes);

    // Fault injection for tests: the next writes stop after this many bytes and fail
    // (-1 turns it off).
    static void setWriteFaultAfter(qint64 bytes);
};
