// IShutdownParts: what the shut-down asks of the running program: whether the data are in,
// the search history in force, the view settings kept until exit, and the release at the end.
// The application object implements it.
#pragma once

#include <QStringList>
#include <optional>

class IShutdownParts
{
public:
    virtual ~IShutdownParts() = default;
    // Waits for the loader's data (200 ms, then up to 10 more times); false = still loading.
    virtual bool waitForDataReady() = 0;
    // The search history in force; nullopt when nobody keeps one (the stored one stays).
    virtual std::optional<QStringList> searchHistory() = 0;
    // Writes CTSSORT, TASKSORT, TASKTREE, CONTACTTREE and SCHEDVIEW (the Day reached from
    // another view stored as the Day).
    virtual void writeExitSettings() = 0;
    virtual void releaseResources() = 0;
};
