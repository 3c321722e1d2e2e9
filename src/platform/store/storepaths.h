// Where the store and its exchange folders live: the per-user data folder
// ($XDG_DATA_HOME/KorvPIM/), unless a caller names another store file.
#pragma once

#include <QDir>
#include <QStandardPaths>
#include <QString>

namespace StorePaths {
inline QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/KorvPIM");
}
// The store file used when no --db option is given.
inline QString defaultStore() { return dataFolder() + QStringLiteral("/pim.db"); }
// Beam writes .vcs/.vcf files here.
inline QString infraredOutbox() { return dataFolder() + QStringLiteral("/infrared/outbox"); }
// Receive imports every .vcs/.ics/.vcf file waiting here ...
inline QString infraredInbox() { return dataFolder() + QStringLiteral("/infrared/inbox"); }
// ... and moves each handled file here.
inline QString infraredReceived() { return dataFolder() + QStringLiteral("/infrared/received"); }
} // namespace StorePaths
