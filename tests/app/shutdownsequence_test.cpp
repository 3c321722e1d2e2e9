// The shut-down: abandoned while loading, otherwise side files in order, history, settings.
#include "app/shutdownsequence.h"
#include "platform/memoryprofilestore.h"

#include <gtest/gtest.h>

TEST(ShutdownSequence, StillLoadingSavesNothing)
{
    CMemoryProfileStore store;
    CShutdownSequence seq;
    int waits = 0;
    bool released = false;
    seq.waitForDataReady = [&] { ++waits; return false; };
    seq.setSideFileSaver("cgyinfo.kpd", [] { ADD_FAILURE() << "saved while loading"; return true; });
    seq.searchHistory = [] { return std::optional<QStringList>(QStringList{"a"}); };
    seq.writeExitSettings = [] { ADD_FAILURE() << "settings written while loading"; };
    seq.releaseResources = [&] { released = true; };
    EXPECT_FALSE(seq.run(store));
    EXPECT_EQ(waits, 1);
    EXPECT_FALSE(released);
    EXPECT_TRUE(store.writes().isEmpty());
}

TEST(ShutdownSequence, SavesInOrder)
{
    CMemoryProfileStore store;
    CShutdownSequence seq;
    QStringList calls;
    seq.waitForDataReady = [] { return true; };
    // Registered out of order; saved in the fixed order; a failing save does not stop the rest.
    for (const QString &name : {QString("mastertask.kpd"), QString("LinkList.kpd"),
                                QString("cgyinfo.kpd"), QString("CtsPhotos.kpd")})
        seq.setSideFileSaver(name, [&calls, name] { calls << name; return name != "LinkList.kpd"; });
    seq.searchHistory = [] { return std::optional<QStringList>(QStringList{"one", "two"}); };
    seq.writeExitSettings = [&] { calls << "settings"; };
    seq.releaseResources = [&] { calls << "release"; };
    EXPECT_TRUE(seq.run(store));
    EXPECT_EQ(calls, (QStringList{"cgyinfo.kpd", "LinkList.kpd", "CtsPhotos.kpd", "mastertask.kpd",
                                  "settings", "release"}));
    EXPECT_EQ(seq.log().last(2), (QStringList{"search history", "settings"}));
    EXPECT_EQ(store.value("Settings", "SEARCHTEXT1"), "one");
    EXPECT_EQ(store.value("Settings", "SEARCHTEXT2"), "two");
    EXPECT_FALSE(store.contains("Settings", "SEARCHTEXT3"));
}

TEST(ShutdownSequence, NoHistoryKeptLeavesTheStoredOne)
{
    CMemoryProfileStore store;
    store.writeString("Settings", "SEARCHTEXT1", "kept");
    CShutdownSequence seq;
    seq.searchHistory = [] { return std::optional<QStringList>(); };
    EXPECT_TRUE(seq.run(store));
    EXPECT_EQ(store.value("Settings", "SEARCHTEXT1"), "kept");
    EXPECT_EQ(CShutdownSequence::sideFileOrder(),
              (QStringList{"cgyinfo.kpd", "CustomIcons.kpd", "LinkList.kpd", "Filters.kpd",
                           "CtsPhotos.kpd", "jrnlinfo.kpd", "mastertask.kpd"}));
}
