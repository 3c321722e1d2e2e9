// CPimStoreFile: opening the store file, or the store that opens nothing.
#include "app/pimstorefile.h"

#include "app/unopenedstore.h"
#include "platform/sqlite/sqlitestore.h"

CPimStoreFile::CPimStoreFile(const QString &path, IClock &clock) : m_path(path)
{
    m_sqlite = CSqliteStore::open(path, &m_openError);
    if (m_sqlite) {
        m_sqlite->setClock(&clock);
        return;
    }
    if (m_openError.isEmpty())
        m_openError = path;
    m_unopened = std::make_unique<CUnopenedStore>();
}

CPimStoreFile::~CPimStoreFile() = default;

CPimStores CPimStoreFile::stores()
{
    if (m_sqlite)
        return {*m_sqlite, *m_sqlite};
    return {*m_unopened, *m_unopened};
}

QString CPimStoreFile::problem() const
{
    if (m_openError.isEmpty())
        return QString();
    // The store's reasons for a file it refuses to read, turned into one plain sentence.
    if (m_openError.contains(QLatin1String("not a store")))
        return QStringLiteral("%1 is not a KorvPIM store.").arg(m_path);
    if (m_openError.contains(QLatin1String("newer version")))
        return QStringLiteral("%1 was written by a newer version of KorvPIM.").arg(m_path);
    return QStringLiteral("The store cannot be opened: %1").arg(m_openError);
}
