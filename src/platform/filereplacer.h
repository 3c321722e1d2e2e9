// CFileReplacer: replaces a file whole or not at all. The bytes go to a temporary file in the
// same folder, which is renamed over the old file only after every byte reached the disk; on a
// full disk or any other write error the old file stays as it was and the temporary is removed.
#pragma once

#include <QByteArray>
#include <QString>

class CFileReplacer
{
public:
    // false (with *error, when given, saying why) when nothing was replaced.
    static bool replace(const QString &path, const QByteArray &bytes, QString *error = nullptr);
};
