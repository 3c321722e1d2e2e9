// CShutdownSequence: the orderly end of the organizer, run by Exit, by closing the frame, by
// SIGTERM and by the end of the desktop session: wait for the data, save the side files in
// their fixed order, save the search history and the view settings kept until exit, release.
#pragma once

#include "app/shutdownparts.h"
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

    // Saves one side file; unset savers are skipped. A failed save does not stop the others.
    void setSideFileSaver(const QString &fileName, std::function<bool()> saver);

    // false when the data are still loading: nothing is saved, the program keeps running.
    bool run(IProfileStore &store, IShutdownParts &parts);
    // The order of the last run (side-file names, then "search history", "settings").
    const QStringList &log() const { return m_log; }

private:
    QHash<QString, std::function<bool()>> m_savers;
    QStringList m_log;
};
