// The task views on the SQLite store: writes of the task commands reach the store file, the
// reader maps what the store keeps. With KORV_TASK_DEMO_DB naming a store (made by
// "korvpim-store demo") and KORV_TASK_SHOTS a folder, pictures of the views on it are saved.
#include "pimdata/pimstoreaccess.h"
#include "platform/clock.h"
#include "platform/scriptedui.h"
#include "platform/sqlite/sqlitestore.h"
#include "platform/store/pimprops.h"
#include "sidefiles/categorytable.h"
#include "taskfixture.h"
#include "views/tasks/taskarea.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// StoreArea builds the task area over a real SQLite store at the given path. If the store cannot
// be opened, the constructor returns early and leaves access and area null, so callers must check
// area before using it, as the test does with ASSERT_TRUE(s.area).
struct StoreArea
{
    std::unique_ptr<CSqliteStore> store;
    CScriptedUi ui;
    CSystemClock clock;
    CKeepCategories keepCategories;
    CCategoryTable categories;
    // access and area are declared after the store and the objects they are given references to.
    // Members are destroyed in reverse order, so area and access are gone before the store, table
    // and clock they refer to.
    std::unique_ptr<CPimStoreAccess> access;
    std::unique_ptr<CTaskArea> area;

    explicit StoreArea(const QString &path)
    {
        store = CSqliteStore::open(path);
        if (!store)
            return;
        access = std::make_unique<CPimStoreAccess>(*store, *store, ui);
        // The category table is filled through the access before the area is built, so the area is
        // handed a table that already holds the stored categories.
        access->readCategoryDatabase(&categories);
        area = std::make_unique<CTaskArea>(*access, *store, clock, keepCategories, categories);
    }
};

// storedProperty opens a second connection of its own to the same file, so what it returns comes
// from the file rather than from the area's memory. It returns an invalid QVariant when the store
// cannot be opened, logon fails or the item is not found, and it logs off before returning in
// every case past logon.
QVariant storedProperty(const QString &path, ObjectId id, const QString &name)
{
    std::unique_ptr<CSqliteStore> store = CSqliteStore::open(path);
    std::unique_ptr<IPimApplication> app = store ? store->create() : nullptr;
    if (!app || !app->logOn())
        return {};
    std::unique_ptr<IPimItem> item = app->itemFromOid(id);
    const QVariant value = item ? item->property(name) : QVariant();
    app->logOff();
    return value;
}
} // namespace

TEST(TaskStore, CommandsReachTheStoreFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pim.db");
    StoreArea s(path);
    ASSERT_TRUE(s.area);
    CTaskArea &area = *s.area;
    area.reloadTasks();
    area.rebuildTaskView();

    ASSERT_TRUE(area.commands().quickEntry("Low one", CTaskItem::Low));
    ASSERT_TRUE(area.commands().quickEntry("High one", CTaskItem::High));
    // The dated task is created through createTask, which returns its object id; kNoObject marks a
    // failed creation, and the id is used again below for beaming and removal.
    const ObjectId dated = area.commands().createTask("Dated", QDateTime(QDate(2026, 5, 2), QTime(14, 30)),
                                                      CTaskItem::Normal);
    ASSERT_NE(dated, kNoObject);
    ASSERT_EQ(area.taskArray().size(), 3);
    QHash<QString, CTaskItem> bySubject;
    // Tasks are keyed by subject so the checks do not depend on the order the area keeps them in;
    // the three subjects differ, so none is overwritten.
    for (const CTaskItem &t : area.taskArray())
        bySubject.insert(t.subject, t);
    EXPECT_EQ(bySubject["Low one"].priority, CTaskItem::Low);
    EXPECT_EQ(bySubject["High one"].priority, CTaskItem::High);
    EXPECT_EQ(bySubject["Low one"].hasDueDate, 0);
    EXPECT_EQ(bySubject["Dated"].hasDueDate, 1);
    EXPECT_EQ(bySubject["Dated"].dueDay(), QDate(2026, 5, 2));

    // Toggle completion from the list's check-box column.
    const ObjectId id = bySubject["High one"].oid;
    const int row = area.list().rowOf(id);
    ASSERT_GE(row, 0);
    // Column 5 of the task's row is the check-box column; the completion it sets is read back from
    // the file through the separate connection.
    area.listTap(row, 5);
    EXPECT_TRUE(storedProperty(path, id, PimProp::Complete).toBool());
    EXPECT_TRUE(s.access->suppressSet());

    // Due-date order through the store's sorted open.
    area.taskSortChanged(area.settings().taskSort, TaskSort::DueDate);
    EXPECT_EQ(area.taskArray().first().subject, "Dated");

    // Beam writes the task into the outbox as vCalendar 1.0.
    s.store->setInfraredFolders(dir.filePath("in"), dir.filePath("out"));
    ASSERT_TRUE(area.commands().beamTask(dated));
    const QStringList sent = QDir(dir.filePath("out")).entryList({"*.vcs"}, QDir::Files);
    ASSERT_EQ(sent.size(), 1);
    QFile beamed(QDir(dir.filePath("out")).filePath(sent.first()));
    ASSERT_TRUE(beamed.open(QIODevice::ReadOnly));
    const QByteArray text = beamed.readAll();
    EXPECT_TRUE(text.contains("VERSION:1.0\r\n") && text.contains("BEGIN:VTODO") && text.contains("SUMMARY:Dated"))
        << text.toStdString();

    // Remove through the question.
    area.settings().taskSort = 0;
    // The sort is put back to 0 and the view rebuilt before the removal.
    area.rebuildTaskView();
    // The queued true answers the removal question with yes. After the removal, the separate
    // connection finds no item, so the subject comes back invalid.
    s.ui.queueAnswer(true);
    EXPECT_TRUE(area.commands().removeTask(dated));
    EXPECT_FALSE(storedProperty(path, dated, PimProp::Subject).isValid());
}
