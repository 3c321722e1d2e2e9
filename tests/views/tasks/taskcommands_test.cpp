// Task commands through the tasks area: writes reach the store, the view follows.
#include "fakestore.h"
#include "pimdata/pimstoreaccess.h"
#include "platform/clock.h"
#include "platform/scriptedui.h"
#include "taskfixture.h"
#include "platform/memoryprofilestore.h"
#include "settings/settingstable.h"
#include "views/journal/journalsink.h"
#include "views/tasks/taskarea.h"
#include "settings/viewcommands.h"

#include <gtest/gtest.h>

namespace {
// Members are built in declaration order, and each takes the ones above it. access wraps the store
// and the scripted UI; the area uses access, store, the fixed clock of 9:00 on 15 March 2026 and
// the categories.
struct AreaFixture
{
    FakeStore store;
    CScriptedUi ui;
    CFixedClock clock{QDateTime(QDate(2026, 3, 15), QTime(9, 0))};
    CKeepCategories keepCategories;
    CCategoryTable categories = threeCategories();
    CPimStoreAccess access{store, store, ui};
    CTaskArea area{access, store, clock, keepCategories, categories};
    // Records what the area asks of the view: rebuild counts, redrawn ids and removed tree nodes.
    // refresh and setRedraw do nothing.
    struct CDisplay : ITaskDisplay
    {
        void rebuilt() override { ++rebuilds; }
        void refresh() override {}
        void redrawTask(ObjectId id) override { redrawn << id; }
        void removeTreeNode(ObjectId id) override { removedNodes << id; }
        QList<ObjectId> removedNodes;
        void setRedraw(bool) override {}
        int rebuilds = 0;
        QList<ObjectId> redrawn;
    } display;
    // Aliases so tests can read the display's records through the fixture.
    int &rebuilds = display.rebuilds;
    QList<ObjectId> &redrawn = display.redrawn;

    AreaFixture() { area.setDisplay(&display); }
    // Puts a task straight into the store, bypassing the area. It is only visible to the area
    // after show().
    ObjectId add(const char *subject, int storedPriority = 2)
    {
        FakeTask t;
        t.subject = subject;
        t.priority = storedPriority;
        return store.add(t);
    }
    // Reloads from the store, then rebuilds the view, so the list holds every stored task.
    void show()
    {
        area.reloadTasks();
        area.rebuildTaskView();
    }
    int rowOf(ObjectId id) { return area.list().rowOf(id); }
};
} // namespace

TEST(TaskCommands, QuickEntry)
{
    AreaFixture a;
    a.show();
    // An empty subject returns false, and with logOns at 0 the store was never opened.
    EXPECT_FALSE(a.area.commands().quickEntry(QString(), 2));
    EXPECT_TRUE(a.store.tasks.isEmpty()) << "an empty subject creates nothing";
    EXPECT_EQ(a.store.logOns, 0);

    ASSERT_TRUE(a.area.commands().quickEntry("Water plants", CTaskItem::High));
    ASSERT_EQ(a.store.tasks.size(), 1);
    const FakeTask &t = a.store.tasks.first();
    EXPECT_EQ(t.subject, "Water plants");
    // CTaskItem::High is stored as priority 1; later, Low is stored as 3.
    EXPECT_EQ(t.priority, 1) << "stored as high";
    EXPECT_FALSE(t.due.isValid()) << "undated";
    EXPECT_EQ(a.area.taskArray().size(), 1) << "reloaded";
    // Each log-on is paired with a log-off.
    EXPECT_EQ(a.store.logOns, a.store.logOffs);

    // When log-on fails, quickEntry returns false.
    a.store.failLogOn = true;
    EXPECT_FALSE(a.area.commands().quickEntry("Lost?", 1)) << "the bar keeps its text";
}

TEST(TaskCommands, MasterListDates)
{
    // offsetDays maps master-list codes to days: 9 gives 14 and 11 gives 30. 12 gives -1.
    EXPECT_EQ(CTaskCommands::offsetDays(9), 14);
    EXPECT_EQ(CTaskCommands::offsetDays(11), 30);
    EXPECT_EQ(CTaskCommands::offsetDays(12), -1);

    AreaFixture a;
    a.area.commands().createFromMasterList({{"Prepare", CTaskItem::Normal, 9}, {"Go", CTaskItem::Low, 0}},
                                           QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
    ASSERT_EQ(a.store.tasks.size(), 2);
    // Code 9 subtracts 14 days from 15 March, giving 1 March at the given 10:00. Code 0 keeps the
    // given date.
    EXPECT_EQ(a.store.tasks.first().due, QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
    EXPECT_EQ(a.store.tasks.last().due, QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
    EXPECT_EQ(a.store.tasks.last().priority, 3);

    AreaFixture b;
    // With no date given, every task is undated, whatever its offset code.
    b.area.commands().createFromMasterList({{"A", 1, 3}, {"B", 1, 5}}, std::nullopt);
    for (const FakeTask &t : b.store.tasks)
        EXPECT_FALSE(t.due.isValid()) << "No Date creates undated tasks only";
}

TEST(TaskCommands, RemoveAsksAndRemovesOnlyThatRow)
{
    AreaFixture a;
    const ObjectId keep = a.add("Keep");
    const ObjectId gone = a.add("Old task");
    a.show();
    // The rebuild count is taken after show, so the later check shows that removal itself causes
    // none.
    const int rebuilds = a.rebuilds;
    // The command acts on the task it is given, not on the list's selection.
    ASSERT_TRUE(a.area.list().select(a.rowOf(keep)));

    // The scripted answer "no" to the confirmation keeps the task. The question quotes the task's
    // subject.
    a.ui.queueAnswer(false);
    EXPECT_FALSE(a.area.commands().removeTask(gone));
    EXPECT_EQ(a.ui.questions(), QStringList({"Are you sure you would like to delete 'Old task'?"}));
    EXPECT_TRUE(a.store.tasks.contains(gone));

    a.ui.queueAnswer(true);
    EXPECT_TRUE(a.area.commands().removeTask(gone));
    EXPECT_FALSE(a.store.tasks.contains(gone));
    EXPECT_EQ(a.area.taskArray().size(), 1);
    EXPECT_EQ(a.rowOf(gone), -1);
    EXPECT_EQ(a.area.selectedTask(), keep) << "the selection stays on its task";
    EXPECT_EQ(a.rebuilds, rebuilds) << "no full rebuild";
    // A completed removal leaves the suppress flag set on the access; the failed removal in the
    // next test leaves it clear.
    EXPECT_TRUE(a.access.suppressSet());

    // In the tree the node of that task is taken away.
    const ObjectId treeGone = a.add("Tree task");
    // Switching to the tree and showing again builds a tree view. Removal then asks the display to
    // drop that node.
    a.area.settings().taskTree = true;
    a.show();
    a.ui.queueAnswer(true);
    EXPECT_TRUE(a.area.commands().removeTask(treeGone));
    EXPECT_EQ(a.display.removedNodes, QList<ObjectId>({treeGone}));
}

TEST(TaskCommands, RemoveKeepsTaskTheStoreCannotDelete)
{
    AreaFixture a;
    const ObjectId id = a.add("Ghost");
    a.show();
    // The task is deleted from the store behind the area's back. The area still lists it, the
    // store cannot delete it, and the row stays.
    a.store.tasks.remove(id); // deleted elsewhere meanwhile
    a.ui.queueAnswer(true);
    EXPECT_FALSE(a.area.commands().removeTask(id));
    EXPECT_EQ(a.area.taskArray().size(), 1);
    EXPECT_FALSE(a.access.suppressSet());
}

TEST(TaskCommands, ToggleCompletionRedrawRule)
{
    AreaFixture a;
    const ObjectId id = a.add("Toggle me");
    a.show();
    const int row = a.rowOf(id);

    // The second argument is the tap's x position: 30 only selects, and 21 falls on the check box
    // and toggles completion.
    a.area.listTap(row, 30);
    EXPECT_EQ(a.store.tasks[id].complete, 0) << "a tap right of the check box only selects";
    a.area.listTap(row, 21);
    EXPECT_EQ(a.store.tasks[id].complete, 1);
    EXPECT_EQ(a.area.taskArray()[0].completed, 1);
    EXPECT_EQ(a.redrawn, QList<ObjectId>({id})) << "only the row is redrawn";
    // takeSuppress reports the flag that the toggle's write left set.
    EXPECT_TRUE(a.access.takeSuppress());

    // With completed tasks hidden, a toggle changes which rows exist, so the view is rebuilt
    // instead of one row being redrawn. This toggle turns completion back to 0.
    a.area.settings().hideCompleted = true;
    const int rebuilds = a.rebuilds;
    EXPECT_TRUE(a.area.toggleCompletion(id));
    EXPECT_EQ(a.store.tasks[id].complete, 0);
    EXPECT_EQ(a.rebuilds, rebuilds + 1) << "hidden completed tasks need a rebuild";

    // 999 is not a stored id.
    EXPECT_FALSE(a.area.toggleCompletion(999)) << "unknown task: nothing";
}

TEST(TaskCommands, NewTaskOpensOnTheEditingPageAndSuppressesOnlyWhenSaved)
{
    AreaFixture a;
    a.show();
    // The fake dialog has no subject yet, so nothing is saved. It is still shown once, on the
    // editing page.
    EXPECT_EQ(a.area.commands().newTask(), kNoObject);
    EXPECT_EQ(a.store.displayedOnEditPage, QList<bool>({true}));
    EXPECT_FALSE(a.access.suppressSet()) << "a cancelled dialog sends no echo";
    a.store.displaySubject = "From dialog";
    // With displaySubject set, the dialog saves and the new task's id comes back.
    const ObjectId id = a.area.commands().newTask();
    EXPECT_NE(id, kNoObject);
    EXPECT_TRUE(a.access.suppressSet());
    EXPECT_EQ(a.area.taskArray().size(), 1);
}

TEST(TaskCommands, CopyCreatesAStoredCopy)
{
    AreaFixture a;
    const ObjectId id = a.add("Original");
    a.show();
    const ObjectId copy = a.area.commands().copyTask(id);
    ASSERT_NE(copy, kNoObject);
    EXPECT_EQ(a.store.tasks[copy].subject, "Original");
    EXPECT_EQ(a.area.taskArray().size(), 2);
}

TEST(TaskCommands, RefusedWritesAreReported)
{
    AreaFixture a;
    const ObjectId id = a.add("Kept");
    a.show();
    // With failSave set, both the create and the toggle fail, and each shows kNotSaved once.
    a.store.failSave = true;
    EXPECT_EQ(a.area.commands().createTask("New", CTaskItem::Normal), kNoObject);
    EXPECT_FALSE(a.area.toggleCompletion(id));
    EXPECT_EQ(a.ui.messages(), QStringList({CTaskCommands::kNotSaved, CTaskCommands::kNotSaved}));
    EXPECT_EQ(a.store.tasks.size(), 1);
    EXPECT_FALSE(a.store.tasks[id].complete) << "the view keeps the stored state";
}

TEST(TaskArea, SortChangesReloadAroundDueDate)
{
    AreaFixture a;
    a.add("x");
    a.show();
    // Opens are counted after show. Entering the due-date order opens the store sorted, leaving it
    // opens it unsorted, so the two changes add two opens in total.
    const int opens = a.store.opens;
    a.area.taskSortChanged(a.area.settings().taskSort, TaskSort::DueDate);
    EXPECT_EQ(a.area.settings().taskSort, TaskSort::DueDate);
    EXPECT_EQ(a.store.sortedOpens, 1) << "entering the due-date order reopens sorted";
    a.area.taskSortChanged(TaskSort::DueDate, TaskSort::Category);
    EXPECT_EQ(a.store.opens, opens + 2) << "leaving it reopens unsorted";
}

TEST(SortOrder, CommandsMapBothWaysPerArea)
{
    using namespace ViewCommand;
    // Each row must map both ways within its area: command to order, and order back to command.
    const struct { int area; int command; int order; } table[] = {
        {Area::Tasks, SortName, TaskSort::Name},          {Area::Tasks, SortPriority, TaskSort::Priority},
        {Area::Tasks, SortCategory, TaskSort::Category},  {Area::Tasks, SortSensitivity, TaskSort::Sensitivity},
        {Area::Tasks, SortCompleted, TaskSort::Completion}, {Area::Tasks, SortDueDate, TaskSort::DueDate},
        {Area::Contacts, SortName, ContactSort::Name},    {Area::Contacts, SortCompany, ContactSort::Company},
        {Area::Contacts, SortCategory, ContactSort::Category}};
    for (const auto &c : table) {
        EXPECT_EQ(SortOrder::fromCommand(c.area, c.command), c.order) << c.command;
        EXPECT_EQ(SortOrder::commandOf(c.area, c.order), c.command) << c.order;
    }
    // A command that the area does not have gives SortOrder::None, and an order that the area does
    // not have gives command 0.
    EXPECT_EQ(SortOrder::fromCommand(Area::Tasks, SortCompany), SortOrder::None);
    EXPECT_EQ(SortOrder::fromCommand(Area::Schedule, SortName), SortOrder::None);
    EXPECT_EQ(SortOrder::commandOf(Area::Contacts, TaskSort::DueDate), 0);
}

TEST(TaskArea, SelectionAndArrowKeysSkipSpecialRows)
{
    AreaFixture a;
    const ObjectId high = a.add("High", 1);
    const ObjectId low = a.add("Low", 3);
    // Priority grouping adds header rows and blank rows around the tasks. moveSelection skips
    // these from the start. It returns false at the end, and the selection stays on the last task.
    a.show(); // priority grouping: [High] high _ [Normal] _ [Low] low
    CTaskListModel &list = a.area.list();
    EXPECT_FALSE(list.select(0)) << "header rows cannot be selected";
    EXPECT_EQ(list.tap(0, 5), CTaskListModel::TapAction::None);
    ASSERT_TRUE(list.moveSelection(1));
    EXPECT_EQ(list.selectedValue(), high);
    ASSERT_TRUE(list.moveSelection(1));
    EXPECT_EQ(list.selectedValue(), low);
    EXPECT_FALSE(list.moveSelection(1));
    EXPECT_EQ(a.area.selectedTask(), low);

    a.area.settings().taskTree = true;
    a.area.rebuildTaskView();
    // Node 0 of the tree is a group node.
    a.area.setTreeSelection(0);
    EXPECT_EQ(a.area.selectedTask(), kNoObject) << "group nodes select nothing";
}

TEST(TaskCommands, AutoJournalNamesTheTaskItActedOn)
{
    struct Sink : IJournalSink
    {
        // Collects the subject of each journal entry that is added.
        QStringList subjects;
        void addEntry(const CJournalItem &item) override { subjects << item.m_subject; }
    } sink;
    CMemoryProfileStore settings;
    // Turns on the three journal settings that the view, add and remove steps read.
    for (SettingId id : {SettingId::JrnlView, SettingId::JrnlNew, SettingId::JrnlRem})
        settings.writeInt(kSettingsSection, CSettingsTable::name(id), 1);
    AreaFixture a;
    CAutoJournal journal(settings, a.clock, sink);
    a.area.setAutoJournal(&journal);
    const ObjectId id = a.add("Call the bank");
    a.show();
    ASSERT_TRUE(a.area.commands().quickEntry(QStringLiteral("Pay rent"), 1));
    a.area.commands().viewTask(id);
    a.ui.queueAnswer(true);
    ASSERT_TRUE(a.area.commands().removeTask(id));
    // The entries follow call order and name the task each command acted on: the new subject
    // first, then the viewed task, then the removed one.
    EXPECT_EQ(sink.subjects, QStringList({"Added Task: Pay rent", "Viewed Task: Call the bank",
                                          "Removed Task: Call the bank"}));
}
