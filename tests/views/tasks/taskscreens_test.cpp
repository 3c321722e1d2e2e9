// The task views on a demo set of tasks, painted at 240 x 320 and 320 x 240: checks what a
// user sees (header colours, banding, red overdue and struck-through subjects) and, when
// KORV_TASK_SHOTS names a folder, saves the pictures there as PNG files.
#include "fakestore.h"
#include "pimdata/pimstoreaccess.h"
#include "platform/clock.h"
#include "platform/scriptedui.h"
#include "taskfixture.h"
#include "views/tasks/taskarea.h"
#include "views/tasks/ui/pimlistctrl.h"
#include "views/tasks/ui/taskedittoolbar.h"
#include "views/tasks/ui/taskviews.h"
#include "views/tasks/ui/tasktreectrl.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <gtest/gtest.h>

namespace {
// Passes the one fake store to CPimStoreAccess twice and to the area as well. Members initialize
// in declaration order, so access and area receive members that are already built. The clock is
// fixed at 2026-03-15 09:00.
struct Demo
{
    FakeStore store;
    CScriptedUi ui;
    CFixedClock clock{QDateTime(QDate(2026, 3, 15), QTime(9, 0))};
    CKeepCategories keepCategories;
    CCategoryTable categories = threeCategories();
    CPimStoreAccess access{store, store, ui};
    CTaskArea area{access, store, clock, keepCategories, categories};
    QHash<int, QImage> icons;
    struct CIconTable : CTaskElementsPainter::ICategoryPictures
    {
        explicit CIconTable(const QHash<int, QImage> &icons) : icons(icons) {}
        // Looks up an image by the category's icon number and returns null when there is none.
        const QImage *picture(const CCategoryItem &c) const override
        {
            const auto it = icons.constFind(c.m_icon);
            return it == icons.constEnd() ? nullptr : &*it;
        }
        const QHash<int, QImage> &icons;
    } iconTable{icons};

    // Ten tasks with due days relative to the fixed today. The reports due -1, the bills due -2
    // and the dentist due -3 are past due, and the dentist is completed.
    Demo()
    {
        const QDate today = clock.now().date();
        // A dueIn of 999 leaves the task undated. A nonzero bits value becomes a one-byte category
        // mask. priv sets sensitivity 2.
        auto add = [&](const char *subject, int priority, int dueIn, int bits, int done = 0,
                       int priv = 0, int reminder = 0, bool recur = false, bool note = false) {
            FakeTask t;
            t.subject = subject;
            t.priority = priority;
            if (dueIn != 999)
                t.due = QDateTime(today.addDays(dueIn), QTime(12, 0));
            if (bits)
                t.categoryBits = QByteArray(1, char(bits));
            t.complete = done;
            t.sensitivity = priv ? 2 : 0;
            t.reminder = reminder;
            t.recurring = recur;
            t.note = note;
            return store.add(t);
        };
        add("Quarterly report for the board", 1, -1, 1, 0, 0, 1);
        add("Call the plumber", 2, 0, 2);
        add("Buy milk and bread", 3, 999, 4, 0, 0, 0, false, true);
        add("Renew passport", 1, 12, 0, 0, 1);
        add("Water the plants", 2, 2, 2, 0, 0, 0, true);
        add("Book dentist", 2, -3, 0, 1);
        add("Team lunch", 3, 5, 1, 1);
        add("Fix the bike", 2, 999, 6);
        add("Read chapter 4", 3, 999, 0);
        add("Pay electricity bill", 1, -2, 2, 0, 0, 1, true);
        // One solid image per category in its table colour, keyed 0 to 2, which matches the icon
        // numbers set by threeCategories.
        const KColor colours[] = {kRgb(0, 0, 139), kRgb(0, 136, 0), kRgb(128, 0, 128)};
        for (int i = 0; i < 3; ++i) {
            QImage icon(8, 8, QImage::Format_RGB32);
            icon.fill(QColor(kRed(colours[i]), kGreen(colours[i]), kBlue(colours[i])));
            icons.insert(i, icon);
        }
        area.setCategoryPictures(&iconTable);
        // Links the task whose id follows the first stored id. reloadTasks comes last so the area
        // loads the finished store.
        area.linkedItems().insert(store.tasks.firstKey() + 1);
        area.reloadTasks();
    }
};

// Does nothing unless KORV_TASK_SHOTS is set. Otherwise it creates the folder as needed and writes
// name.png into it.
void save(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("KORV_TASK_SHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        image.save(QDir(folder).filePath(name + ".png"));
    }
}

// Compares only the low 24 bits, so alpha is ignored. It scans every pixel and stops at the first
// match.
bool hasColour(const QImage &image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                return true;
        }
    }
    return false;
}
} // namespace

// Two screens, two sorts, the list with both title styles and the tree with the thin bar only: 12
// builds. Each uses a new Demo, so nothing carries over. The calls run in the order resize,
// placeIn, rebuild, show.
TEST(TaskScreens, ListAndTreeAtBothOrientations)
{
    for (const QSize screen : {QSize(240, 320), QSize(320, 240)}) {
        for (int sort : {TaskSort::Priority, TaskSort::Category}) {
            for (bool tree : {false, true}) {
                for (bool thin : {true, false}) {
                    if (tree && !thin)
                        continue;
                    Demo demo;
                    demo.area.settings().taskSort = sort;
                    demo.area.settings().taskTree = tree;
                    demo.area.settings().title.thinBar = thin;
                    CTaskViews views(demo.area);
                    views.resize(screen);
                    views.placeIn(QRect(QPoint(0, 0), screen));
                    views.rebuild();
                    views.show();
                    const QString name = QStringLiteral("tasks-%1-%2-%3x%4%5")
                                             .arg(tree ? "tree" : "list")
                                             .arg(sort == TaskSort::Priority ? "priority" : "category")
                                             .arg(screen.width()).arg(screen.height())
                                             .arg(thin ? "" : "-fullbar");
                    // The tree is only grabbed and checked for more than one group under the root.
                    if (tree) {
                        const QImage shot = views.grab().toImage();
                        save(shot, name);
                        EXPECT_GT(views.tree()->topLevelItem(0)->childCount(), 1) << name.toStdString();
                        continue;
                    }
                    // Before the priority shot the list gets redrawTask(-1).
                    if (sort == TaskSort::Priority)
                        views.list()->redrawTask(-1);
                    const QImage shot = views.list()->renderViewport();
                    save(shot, name);
                    // The red 0xE6 comes from the overdue tasks and the other colour from the
                    // banded rows. The full bar also has to show the title colour.
                    EXPECT_TRUE(hasColour(shot, qRgb(0xE6, 0, 0))) << "red overdue " << name.toStdString();
                    EXPECT_TRUE(hasColour(shot, qRgb(0xD7, 0xE6, 0xAF))) << "banding " << name.toStdString();
                    if (!thin) {
                        EXPECT_TRUE(hasColour(shot, qRgb(75, 0, 130))) << "title colour " << name.toStdString();
                    }
                }
            }
        }
    }
}

// The bar creates tasks through the area's quickEntry command.
TEST(TaskScreens, QuickEntryBarCreatesAndClears)
{
    Demo demo;
    CTaskEditToolBar bar;
    bar.setCreateTask([&](const QString &s, int p) { return demo.area.commands().quickEntry(s, p); });
    const int before = demo.store.tasks.size();
    // With an empty edit, addTask adds nothing and the add action stays disabled.
    bar.addTask();
    EXPECT_EQ(demo.store.tasks.size(), before) << "empty edit";
    EXPECT_FALSE(bar.addAction()->isEnabled()) << "grayed while there is nothing to add";
    bar.edit()->setText("Quick one");
    EXPECT_TRUE(bar.addAction()->isEnabled());
    bar.priorityList()->setCurrentIndex(0);
    bar.addTask();
    EXPECT_EQ(demo.store.tasks.size(), before + 1);
    // Index 0 of the priority list creates a task with stored priority 3, which maps to Low.
    EXPECT_EQ(demo.store.tasks.last().priority, 3) << "Low";
    // After a task is added the edit is cleared and the add action is disabled again.
    EXPECT_TRUE(bar.edit()->text().isEmpty());
    EXPECT_FALSE(bar.addAction()->isEnabled());
}

TEST(TaskScreens, QuickEntryBarShowsWholePriorityNamesAndItsSeparator)
{
    CTaskEditToolBar bar;
    bar.show();
    QComboBox *list = bar.priorityList();
    // Checks that each priority name fits the combo's edit field. The field rectangle is the same
    // for every item; each name's width is compared against it.
    for (int i = 0; i < list->count(); ++i) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        const QRect text = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, list);
        EXPECT_GE(text.width(), list->fontMetrics().horizontalAdvance(list->itemText(i)))
            << qPrintable(list->itemText(i));
    }
    const QList<QAction *> actions = bar.actions();
    const int add = int(actions.indexOf(bar.addAction()));
    // The add action cannot be first, and a separator sits directly before it.
    ASSERT_GT(add, 0);
    EXPECT_TRUE(actions.at(add - 1)->isSeparator());
}

TEST(TaskScreens, TreeCheckBoxTapTogglesCompletion)
{
    Demo demo;
    demo.area.settings().taskTree = true;
    demo.area.settings().taskSort = TaskSort::Name;
    CTaskViews views(demo.area);
    views.resize(240, 320);
    views.placeIn(QRect(0, 0, 240, 320));
    views.rebuild();
    views.show();
    CTaskTreeCtrl *tree = views.tree();
    // The first child of the root under name order. Its data role holds the task's oid.
    QTreeWidgetItem *first = tree->topLevelItem(0)->child(0);
    const ObjectId id = first->data(0, CTaskTreeCtrl::kDataRole).toInt();
    const bool wasDone = demo.store.tasks[id].complete != 0;
    const QRect cell = tree->visualItemRect(first);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(cell.left() + 4, cell.center().y()),
                      tree->viewport()->mapToGlobal(QPointF(cell.left() + 4, cell.center().y())),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // A press alone, 4 pixels inside the cell's left edge, toggles completion in the store. The
    // node's image switches to the other check image.
    QCoreApplication::sendEvent(tree->viewport(), &press);
    EXPECT_EQ(demo.store.tasks[id].complete != 0, !wasDone);
    EXPECT_EQ(first->data(0, CTaskTreeCtrl::kImageRole).toInt(),
              wasDone ? TaskTreeImage::CheckEmpty : TaskTreeImage::CheckChecked);
}

TEST(TaskScreens, ListTapsAndKeys)
{
    Demo demo;
    demo.area.settings().taskSort = TaskSort::Priority;
    CTaskViews views(demo.area);
    views.resize(240, 320);
    views.placeIn(QRect(0, 0, 240, 320));
    views.rebuild();
    views.show();
    CPimListCtrl *list = views.list();
    // Positions are multiples of the row pitch: x 8 at mid-height of row 1 is that row's check
    // box.
    const int pitch = list->rowPitch();
    // Row 1 is the first task under "High Priority"; a tap on its check box completes it.
    const ObjectId first = demo.area.list().rows()[1].value;
    const QPointF at(8, pitch + pitch / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &press);
    // A press then a release completes the task and selects its row.
    QCoreApplication::sendEvent(list->viewport(), &release);
    EXPECT_EQ(demo.store.tasks[first].complete, 1);
    EXPECT_EQ(demo.area.list().selectedValue(), first);

    // Down skips the spacer and the "Normal Priority" header after the high group.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendEvent(list, &down);
    // After three Down presses the selection is on a task, and the row just above it is a header.
    EXPECT_GE(demo.area.list().selectedValue(), 0);
    EXPECT_EQ(demo.area.list().rows()[demo.area.list().selectedRow() - 1].value, PimRow::Header);
}
