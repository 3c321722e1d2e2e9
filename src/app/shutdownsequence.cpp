// CShutdownSequence: exit steps in order.
#include "app/shutdownsequence.h"

#include "settings/areasettings.h"
#include "settings/searchhistory.h"
#include "settings/settingsaccess.h"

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
    Q_ASSERT(sideFileOrder().contains(fileName));
    m_savers.insert(fileName, std::move(saver));
}

bool CShutdownSequence::run(IProfileStore &store)
{
    m_log.clear();
    if (waitForDataReady && !waitForDataReady())
        return false;
    for (const QString &name : sideFileOrder()) {
        const auto saver = m_savers.value(name);
        if (saver) {
            saver();
            m_log << name;
        }
    }
    if (exitValues) {
        const ExitValues values = exitValues();
        CSearchHistory::save(store, values.searchHistory);
        m_log << QStringLiteral("search history");
        CSettingsAccess::writeInt(store, SettingId::CtsSort, values.ctsSort);
        CSettingsAccess::writeInt(store, SettingId::TaskSort, values.taskSort);
        CSettingsAccess::writeInt(store, SettingId::TaskTree, values.taskTree);
        CSettingsAccess::writeInt(store, SettingId::ContactTree, values.contactTree);
        CAreaSettings::writeSchedView(store, values.schedView);
        m_log << QStringLiteral("settings");
    }
    if (releaseResources)
        releaseResources();
    return true;
}
