// CPimStoreFile: the store file of one run, opened by the application object (created when
// missing). A file that is no store or cannot be opened is replaced by CUnopenedStore, on
// which every open fails, so each reader shows its own "Unable To open ... db" message and
// its list stays empty.
#pragma once

#include "views/pimstores.h"

#include <QString>
#include <memory>

class CSqliteStore;
class CUnopenedStore;
class IClock;

class CPimStoreFile
{
public:
    CPimStoreFile(const QString &path, IClock &clock);
    ~CPimStoreFile();
    CPimStoreFile(const CPimStoreFile &) = delete;
    CPimStoreFile &operator=(const CPimStoreFile &) = delete;

    CPimStores stores();
    // The open failure; empty when the file opened.
    QString openError() const { return m_openError; }
    // The failure as the user reads it, naming the file once: "... is not a KorvPIM store",
    // "... was written by a newer version", else the store's own reason. Empty when it opened.
    QString problem() const;
    // The SQLite store, null when the file could not be opened.
    CSqliteStore *sqlite() const { return m_sqlite.get(); }

private:
    QString m_path;
    QString m_openError;
    std::unique_ptr<CSqliteStore> m_sqlite;
    std::unique_ptr<CUnopenedStore> m_unopened;
};
