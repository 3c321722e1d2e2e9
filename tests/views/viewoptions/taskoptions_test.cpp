// The Tasks area's options on OK: what is written, what is read again or rebuilt, the frame's
// quick task bar, and the refresh of the tasks only when something the list shows changed.
#include "settings/area.h"
#include "views/viewoptions/taskoptionsmodel.h"
#include "../viewfixture.h"

#include <gtest/gtest.h>

TEST(TaskOptionsModel, FollowUpsByWhatChanged)
{
    const struct { const char *name; CTaskOptionsValues page; QStringList written; QStringList calls; QList<bool> bars; } cases[] = {
        {"nothing", {}, {}, {}, {}},
        {"hide completed", {true, true, true, false}, {"HIDECOMPLETED"}, {"tasks"}, {}},
        {"the look", {false, false, false, false}, {"CROSSOUTTASK", "REDDUETASK"}, {"task view"}, {}},
        {"the quick bar only", {false, true, true, true}, {}, {}, {true}},
    };
    for (const auto &c : cases) {
        ViewFixture f;
        CTestArea tasks;
        f.core.registerArea(Area::Tasks, &tasks);
        f.start();
        f.core.switchArea(Area::Tasks);
        tasks.dropped.clear();
        f.data.calls.clear();
        f.store.clearLog();
        CTaskOptionsModel::apply(f.core, c.page);
        EXPECT_EQ(f.store.writes(), c.written) << c.name;
        EXPECT_EQ(f.data.calls, c.calls) << c.name;
        EXPECT_EQ(f.host.quickTaskBars, c.bars) << c.name;
        EXPECT_EQ(tasks.dropped, c.written.isEmpty() ? QList<int>{} : QList<int>{RefreshScope::Tasks}) << c.name;
    }
}
