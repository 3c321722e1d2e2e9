// CPimStoreFile: opening the store file, or the store that opens nothing.
#include "app/pimstorefile.h"

#include "app/unopenedstore.h"
#include "platform/sqlite/sqlitestore.h"

CPimStoreFile::CPimStoreFile(const QString &path, IClock &clock)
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
