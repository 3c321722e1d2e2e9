// CSearchHistory: the search box's history kept as SEARCHTEXT1 .. SEARCHTEXT5 (most recent
// order as the search view keeps it).
#pragma once

#include "platform/profilestore.h"

#include <QStringList>

class CSearchHistory
{
public:
    static constexpr int kMaxSaved = 5;

    // Positions 1..5 in order, stopping at the first empty string.
    static QStringList load(const IProfileStore &store);
    // Writes positions 1..min(5, history length); later positions keep what they held.
    // false when a write failed.
    static bool save(IProfileStore &store, const QStringList &history);
};
