// Whole-file replacement (see filereplacer.h).
#include "platform/filereplacer.h"

#include <QSaveFile>

bool CFileReplacer::replace(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    auto fail = [&] {
        if (error)
            *error = file.errorString();
        // Makes commit() drop the temporary file instead of renaming it into place.
        file.cancelWriting();
        file.commit();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size())
        return fail();
    // A short file sits in Qt's buffer until the flush: a full disk shows only here, and
    // commit() would otherwise rename the empty temporary file over the old one.
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return fail();
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
