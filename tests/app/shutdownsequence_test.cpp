// The shut-down: abandoned while loading, otherwise side files in order, history, settings.
#include "app/shutdownsequence.h"
#include "platform/memoryprofilestore.h"

#include <gtest/gtest.h>

namespace {
// The program's parts as the tests set them; each records its call.
struct CParts : IShutdownParts
{
    // Each readiness check is counted, so a test can show that the sequence asks once and gives up
    // at once when the data are not ready.
    bool waitForDataReady() override { ++waits; return ready; }
    // An empty optional means no history was kept, and the stored search texts must then stay as
    // they are.
    std::optional<QStringList> searchHistory() override { return history; }
    void writeExitSettings() override { calls << "settings"; }
    void releaseResources() override { calls << "release"; }

    bool ready = true;
    int waits = 0;
    std::optional<QStringList> history;
    QStringList calls;
};
} // namespace

TEST(ShutdownSequence, StillLoadingSavesNothing)
{
    CMemoryProfileStore store;
    CShutdownSequence seq;
    CParts parts;
    parts.ready = false;
    parts.history = QStringList{"a"};
    // This saver fails the test if it is ever called, because no side file may be written while
    // loading.
    seq.setSideFileSaver("cgyinfo.kpd", [] { ADD_FAILURE() << "saved while loading"; return true; });
    // run returns false when the data are not ready.
    EXPECT_FALSE(seq.run(store, parts));
    EXPECT_EQ(parts.waits, 1);
    EXPECT_TRUE(parts.calls.isEmpty()) << "neither settings nor release";
    EXPECT_TRUE(store.writes().isEmpty());
}

TEST(ShutdownSequence, SavesInOrder)
{
    CMemoryProfileStore store;
    CShutdownSequence seq;
    CParts parts;
    QStringList &calls = parts.calls;
    // Registered out of order; saved in the fixed order; a failing save does not stop the rest.
    for (const QString &name : {QString("mastertask.kpd"), QString("LinkList.kpd"),
                                QString("cgyinfo.kpd"), QString("CtsPhotos.kpd")})
        seq.setSideFileSaver(name, [&calls, name] { calls << name; return name != "LinkList.kpd"; });
    parts.history = QStringList{"one", "two"};
    EXPECT_TRUE(seq.run(store, parts));
    // The side files come first in the fixed order, then the settings write, then the release,
    // each exactly once.
    EXPECT_EQ(calls, (QStringList{"cgyinfo.kpd", "LinkList.kpd", "CtsPhotos.kpd", "mastertask.kpd",
                                  "settings", "release"}));
    // The log ends with the history write followed by the settings, so history is stored before
    // the settings are written.
    EXPECT_EQ(seq.log().last(2), (QStringList{"search history", "settings"}));
    EXPECT_EQ(store.value("Settings", "SEARCHTEXT1"), "one");
    EXPECT_EQ(store.value("Settings", "SEARCHTEXT2"), "two");
    // Entries are numbered from 1, and nothing is written after the last one.
    EXPECT_FALSE(store.contains("Settings", "SEARCHTEXT3"));
}

TEST(ShutdownSequence, NoHistoryKeptLeavesTheStoredOne)
{
    CMemoryProfileStore store;
    store.writeString("Settings", "SEARCHTEXT1", "kept");
    CShutdownSequence seq;
    CParts parts;
    // With no savers registered and no history, run still returns true.
    EXPECT_TRUE(seq.run(store, parts));
    EXPECT_EQ(store.value("Settings", "SEARCHTEXT1"), "kept");
    // sideFileOrder is static and lists all seven names, whether or not a saver was registered for
    // them.
    EXPECT_EQ(CShutdownSequence::sideFileOrder(),
              (QStringList{"cgyinfo.kpd", "CustomIcons.kpd", "LinkList.kpd", "Filters.kpd",
                           "CtsPhotos.kpd", "jrnlinfo.kpd", "mastertask.kpd"}));
}
