// Search history: five saved at most, reading stops at the first empty position.
#include "platform/memoryprofilestore.h"
#include "settings/searchhistory.h"
#include "settings/settingstable.h"

#include <gtest/gtest.h>

// Saving seven entries still reports success but fills only positions 1 to 5, so SEARCHTEXT6 is
// never created and load returns the first five in their given order.
TEST(SearchHistory, SevenEntriesSaveOnlyFive)
{
    CMemoryProfileStore store;
    EXPECT_TRUE(CSearchHistory::save(store, {"a", "b", "c", "d", "e", "f", "g"}));
    EXPECT_FALSE(store.contains(kSettingsSection, "SEARCHTEXT6"));
    EXPECT_EQ(CSearchHistory::load(store), QStringList({"a", "b", "c", "d", "e"}));
}

TEST(SearchHistory, ShorterHistoryLeavesLaterPositionsAndLoadStopsAtFirstEmpty)
{
    CMemoryProfileStore store;
    CSearchHistory::save(store, {"a", "b", "c", "d", "e"});
    // The second save overwrites only positions 1 and 2 and leaves 3 to 5 holding c, d and e, so
    // load returns x, y, c, d, e.
    CSearchHistory::save(store, {"x", "y"});
    EXPECT_EQ(store.readString(kSettingsSection, "SEARCHTEXT3"), "c"); // kept as it was
    EXPECT_EQ(CSearchHistory::load(store), QStringList({"x", "y", "c", "d", "e"}));

    // Once position 2 is empty, load stops there even though positions 3 to 5 still hold text; an
    // empty store loads as an empty list.
    store.writeString(kSettingsSection, "SEARCHTEXT2", QString());
    EXPECT_EQ(CSearchHistory::load(store), QStringList({"x"}));
    EXPECT_TRUE(CSearchHistory::load(CMemoryProfileStore()).isEmpty());
}
