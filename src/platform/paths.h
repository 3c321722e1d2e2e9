// CPaths: where the organizer keeps and finds its files, from the XDG variables and
// QStandardPaths (read anew on every call, so tests can point them at a scratch folder).
// Every folder is returned with a trailing '/', so a file name can be appended directly.
#pragma once

#include <QString>

class CPaths
{
public:
    // $XDG_CONFIG_HOME/Halvorix/: the settings file and the registry hives.
    static QString configFolder();
    // $XDG_CONFIG_HOME/Halvorix/KorvPIM.conf
    static QString settingsFile();
    // $XDG_DATA_HOME/KorvPIM/: side files and the store (side-file folder for MYDOCS = 0).
    static QString dataFolder();
    // $XDG_DOCUMENTS_DIR, else the desktop's documents folder, else ~/Documents.
    static QString documentsFolder();
    // The user's home folder (the "whole device" of the notes browser).
    static QString homeFolder();
    // Folder of the running executable (read-only resources such as the logo).
    static QString programFolder();
    // $XDG_DATA_HOME: where the desktop entry and MIME package are registered.
    static QString genericDataFolder();

    // Side-file folder by the MYDOCS value: 0 the data folder, other the documents folder.
    static QString sideFileFolder(int myDocs);
    static QString sideFilePath(int myDocs, const QString &fileName);

    // Creates the folder (and its parents) if missing, each new one 0700 whatever the umask;
    // true when it exists afterwards.
    static bool ensureFolder(const QString &folder);
    // Creates an empty file 0600 (whatever the umask) when none is there, so that what is
    // written into it later, also by replacing it, stays the user's own. True when a regular
    // file is there afterwards; errno tells why not.
    static bool ensurePrivateFile(const QString &path);

private:
    static QString withSlash(const QString &folder);
};
