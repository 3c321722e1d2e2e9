// Task List rows and Task Tree nodes for every grouping on one small fixture.
#include "taskfixture.h"
#include "views/tasks/tasklistbuilder.h"
#include "views/tasks/tasktreebuilder.h"

#include <gtest/gtest.h>

namespace {
// 1 "Plan"  high, Work+Home    3 "Call"  low, private     5 "Done"  normal, Work, completed
// 2 "Shop"  normal, Errands    4 "Read"  normal, none
QList<CTaskItem> fixture()
{
    // Task 2's category is lower-case "errands" while the table has "Errands". It still lands in
    // the Errands group below, so the group match ignores case.
    return {makeTask(1, "Plan", CTaskItem::High, {"Work", "Home"}),
            makeTask(2, "Shop", CTaskItem::Normal, {"errands"}),
            makeTask(3, "Call", CTaskItem::Low, {}, false, true),
            makeTask(4, "Read", CTaskItem::Normal),
            makeTask(5, "Done", CTaskItem::Normal, {"Work"}, true)};
}

// Rows as text: ids as numbers, headers as "[title]", other special rows by name.
QString describe(const QList<CPimListRow> &rows)
{
    QStringList out;
    for (const CPimListRow &r : rows) {
        switch (r.value) {
        case PimRow::Header: out << "[" + r.text + "]"; break;
        case PimRow::Spacer: out << "_"; break;
        case PimRow::Empty: out << "empty"; break;
        case PimRow::PrivateHidden: out << "private-hidden"; break;
        default: out << QString::number(r.value);
        }
    }
    return out.join(' ');
}

// Renders a tree node as "text:image". "#data" is added when data is nonzero, "+" when the node is
// expanded, and the children follow in parentheses, recursively.
QString describe(const CTaskTreeNode &node)
{
    QString s = QStringLiteral("%1:%2").arg(node.text).arg(node.image);
    if (node.data)
        s += QStringLiteral("#%1").arg(node.data);
    if (node.expanded)
        s += "+";
    if (!node.children.isEmpty()) {
        QStringList kids;
        for (const CTaskTreeNode &c : node.children)
            kids << describe(c);
        s += "(" + kids.join(' ') + ")";
    }
    return s;
}

// One grouping to check: the sort, the three hide flags and the expected description.
struct Case
{
    const char *name;
    int sort;
    bool hideEmptyCat, hidePrivate, hideCompleted;
    const char *rows;
};
} // namespace

// Name order is Call, Done, Plan, Read, Shop, giving 3 5 1 4 2. In the flat due-date order
// hideCompleted drops 5 and the undated rest keep fixture order. Under priority, hidePrivate
// leaves the Low header with no rows. Under sensitivity it instead puts a private-hidden row under
// the Private header. In the category grouping task 1 appears under both Work and Home.
TEST(TaskListBuilder, RowsForEveryGrouping)
{
    const Case cases[] = {
        {"name: by subject", TaskSort::Name, true, false, false, "3 5 1 4 2"},
        {"due date flat", TaskSort::DueDate, true, false, true, "1 2 3 4"},
        {"priority keeps empty groups", TaskSort::Priority, true, false, false,
         "[High Priority] 1 _ [Normal Priority] 2 4 5 _ [Low Priority] 3"},
        {"priority, low group emptied", TaskSort::Priority, true, true, false,
         "[High Priority] 1 _ [Normal Priority] 2 4 5 _ [Low Priority]"},
        {"category, task in two groups", TaskSort::Category, true, false, false,
         "[Work] 1 5 _ [Home] 1 _ [Errands] 2 _ [<No Category>] 3 4"},
        {"category shows empty groups", TaskSort::Category, false, false, true,
         "[Work] 1 _ [Home] 1 _ [Errands] 2 _ [<No Category>] 3 4"},
        {"sensitivity", TaskSort::Sensitivity, true, false, false, "[Normal] 1 2 4 5 _ [Private] 3"},
        {"sensitivity hiding private", TaskSort::Sensitivity, true, true, false,
         "[Normal] 1 2 4 5 _ [Private] private-hidden"},
        {"completion", TaskSort::Completion, true, false, false, "[Completed] 5 _ [Not Completed] 1 2 3 4"},
    };
    // Each case builds from a fresh fixture() and default settings except the four fields set
    // below, so the cases do not affect each other.
    const CCategoryTable table = threeCategories();
    for (const Case &c : cases) {
        CTaskViewSettings s;
        s.taskSort = c.sort;
        s.hideEmptyCat = c.hideEmptyCat;
        s.hidePrivate = c.hidePrivate;
        s.hideCompleted = c.hideCompleted;
        EXPECT_EQ(describe(CTaskListBuilder::build(fixture(), s, table)), QString(c.rows)) << c.name;
    }
}

// Order ignores case and is stable. Alpha (2), alpha (3) and ALPHA (5) keep their input order, and
// beta (1) and Beta (4) keep theirs.
TEST(TaskListBuilder, NameOrderIgnoresCaseAndKeepsEqualSubjectsInStoreOrder)
{
    const QList<CTaskItem> tasks = {makeTask(1, "beta"), makeTask(2, "Alpha"), makeTask(3, "alpha"),
                                    makeTask(4, "Beta"), makeTask(5, "ALPHA")};
    CTaskViewSettings s;
    s.taskSort = TaskSort::Name;
    EXPECT_EQ(describe(CTaskListBuilder::build(tasks, s, threeCategories())), "2 3 5 1 4");
}

// With hideEmptyCat off, every table category gets a header and spacer even with no tasks. With it
// on, only the Home group remains and no spacer follows it.
TEST(TaskListBuilder, CategoryGroupsWithoutHideEmpty)
{
    QList<CTaskItem> tasks = {makeTask(1, "a", CTaskItem::Normal, {"Home"})};
    CTaskViewSettings s;
    s.taskSort = TaskSort::Category;
    s.hideEmptyCat = false;
    EXPECT_EQ(describe(CTaskListBuilder::build(tasks, s, threeCategories())),
              "[Work] _ [Home] 1 _ [Errands] _ [<No Category>]")
        << "the list still ends with the <No Category> header";
    s.hideEmptyCat = true;
    EXPECT_EQ(describe(CTaskListBuilder::build(tasks, s, threeCategories())), "[Home] 1");
}

TEST(TaskListBuilder, EmptyArrayAndColumnWidth)
{
    // An empty task list gives a single Empty row.
    EXPECT_EQ(describe(CTaskListBuilder::build({}, CTaskViewSettings(), threeCategories())), "empty");
    // columnWidth gives 240 for (20, 20) and 227 for (21, 20).
    EXPECT_EQ(CTaskListBuilder::columnWidth(20, 20), 240);
    EXPECT_EQ(CTaskListBuilder::columnWidth(21, 20), 227);
}

// The root "Tasks" has image 4 and is expanded. Leaves have image 0, or 1 when completed, with the
// oid as data. The High, Normal and Low groups use images 5, 7 and 6, and other groups use 8. The
// hidden-private node has image 12 and no data.
TEST(TaskTreeBuilder, NodesForEveryGrouping)
{
    const Case cases[] = {
        {"name", TaskSort::Name, true, false, false, "Tasks:4+(Call:0#3 Done:1#5 Plan:0#1 Read:0#4 Shop:0#2)"},
        {"priority", TaskSort::Priority, true, false, true,
         "Tasks:4+(High Priority:5+(Plan:0#1) Normal Priority:7+(Shop:0#2 Read:0#4) Low Priority:6+(Call:0#3))"},
        {"category", TaskSort::Category, true, false, false,
         "Tasks:4+(Work:8+(Plan:0#1 Done:1#5) Home:8+(Plan:0#1) Errands:8+(Shop:0#2) "
         "<No Category>:8+(Call:0#3 Read:0#4))"},
        {"category, all groups", TaskSort::Category, false, false, true,
         "Tasks:4+(Work:8+(Plan:0#1) Home:8+(Plan:0#1) Errands:8+(Shop:0#2) <No Category>:8+(Call:0#3 Read:0#4))"},
        {"sensitivity hiding private", TaskSort::Sensitivity, true, true, false,
         "Tasks:4+(Normal:8+(Plan:0#1 Shop:0#2 Read:0#4 Done:1#5) Private:8+(Private Items Hidden...:12))"},
        {"completion", TaskSort::Completion, true, false, false,
         "Tasks:4+(Completed:8+(Done:1#5) Not Completed:8+(Plan:0#1 Shop:0#2 Call:0#3 Read:0#4))"},
    };
    for (const Case &c : cases) {
        CTaskViewSettings s;
        s.taskSort = c.sort;
        s.hideEmptyCat = c.hideEmptyCat;
        s.hidePrivate = c.hidePrivate;
        s.hideCompleted = c.hideCompleted;
        EXPECT_EQ(describe(CTaskTreeBuilder::build(fixture(), s, threeCategories())), QString(c.rows))
            << c.name;
    }
}

TEST(TaskTreeBuilder, ExpansionFollowsExpandTrees)
{
    CTaskViewSettings s;
    s.expandTrees = false;
    // With expandTrees off the root is still expanded, but every group is collapsed.
    const CTaskTreeNode root = CTaskTreeBuilder::build(fixture(), s, threeCategories());
    EXPECT_TRUE(root.expanded);
    for (const CTaskTreeNode &group : root.children)
        EXPECT_FALSE(group.expanded) << group.text.toStdString();
    // Unlike the list, an empty task list gives a root with no children: there is no Empty or <No
    // Category> node.
    EXPECT_TRUE(CTaskTreeBuilder::build({}, s, threeCategories()).children.isEmpty());
}
