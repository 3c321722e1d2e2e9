// CShutdownSequence: exit steps in order.
#include "app/shutdownsequence.h"

#include "settings/searchhistory.h"

// Savers run in this order, whatever order they were registered in.
const QStringList &CShutdownSequence::sideFileOrder()
{
    static const QStringList order = {
        QStringLiteral("cgyinfo.kpd"), QStringLiteral("CustomIcons.kpd"),
        QStringLiteral("LinkList.kpd"), QStringLiteral("Filters.kpd"),
        QStringLiteral("CtsPhotos.kpd"), QStringLiteral("jrnlinfo.kpd"),
        QStringLiteral("mastertask.kpd")};
    return order;
}

void CShutdownSequence::setSideFileSaver(const QString &fileName, std::function<bool()> saver)
{
    // The assert only checks in debug builds. An unknown name is still stored, but `run` never
    // calls it because it walks this list.
    Q_ASSERT(sideFileOrder().contains(fileName));
    m_savers.insert(fileName, std::move(saver));
}

bool CShutdownSequence::run(IProfileStore &store, IShutdownParts &parts)
{
    // While data are loading, nothing runs and the log stays empty.
    m_log.clear();
    if (!parts.waitForDataReady())
        return false;
    for (const QString &name : sideFileOrder()) {
        // `value` returns an empty function for unset names, so the test skips them. A saver's
        // result is ignored, and it is logged either way.
        const auto saver = m_savers.value(name);
        if (saver) {
            saver();
            m_log << name;
        }
    }
    // With nullopt the stored history is left untouched.
    if (const std::optional<QStringList> history = parts.searchHistory()) {
        CSearchHistory::save(store, *history);
        m_log << QStringLiteral("search history");
    }
    // Settings are written before the release, and the release always comes last.
    parts.writeExitSettings();
    m_log << QStringLiteral("settings");
    parts.releaseResources();
    return true;
}
