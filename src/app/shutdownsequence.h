// CShutdownSequence: the orderly end of the organizer, run by Exit, by closing the frame, by
// SIGTERM and by the end of the desktop session: wait for the data, save the side files in
// their fixed order, save the search history and the view settings kept until exit, release.
#pragma once

#include "platform/profilestore.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <optional>

class CShutdownSequence
{
public:
    // The side files in the order they are saved.
    static const QStringList &sideFileOrder();

    // Waits for the loader's data (200 ms, then up to 10 more times); false = still loading.
    std::function<bool()> waitForDataReady;
    // Saves one side file; unset savers are skipped. A failed save does not stop the others.
    void setSideFileSaver(const QString &fileName, std::function<bool()> saver);
    // The search history in force; nullopt when nobody keeps one (the stored one stays).
    std::function<std::optional<QStringList>()> searchHistory;
    // Writes CTSSORT, TASKSORT, TASKTREE, CONTACTTREE and SCHEDVIEW (4 stored as 5).
    std::function<void()> writeExitSettings;
    std::function<void()> releaseResources;

    // false when the data are still loading: nothing is saved, the program keeps running.
    bool run(IProfileStore &store);
    // The order of the last run (side-file names, then "search history", "settings").
    const QStringList &log() const { return m_log; }

private:
    QHash<QString, std::function<bool()>> m_savers;
    QStringList m_log;
};
