// Search history load and save over the SEARCHTEXT values.
#include "settings/searchhistory.h"

#include "settings/settingsaccess.h"
#include "settings/settingstable.h"

#include <algorithm>

QStringList CSearchHistory::load(const IProfileStore &store)
{
    QStringList history;
    for (int pos = 1; pos <= kMaxSaved; ++pos) {
        const QString text = CSettingsAccess::readString(store, CSettingsTable::searchTextName(pos));
        // An empty position ends the list, so entries after a gap are not loaded.
        if (text.isEmpty())
            break;
        history.append(text);
    }
    return history;
}

bool CSearchHistory::save(IProfileStore &store, const QStringList &history)
{
    bool ok = true;
    // Entries past the fifth are not written.
    const int count = std::min<int>(kMaxSaved, int(history.size()));
    for (int pos = 1; pos <= count; ++pos)
        ok = CSettingsAccess::writeString(store, CSettingsTable::searchTextName(pos), history.at(pos - 1)) && ok;
    return ok;
}
