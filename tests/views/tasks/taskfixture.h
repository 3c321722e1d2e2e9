// Small task fixtures: a category table "Work", "Home", "Errands" (numbers 0, 1, 2) and a
// builder for in-memory tasks.
#pragma once

#include "pimdata/categoryreload.h"
#include "pimdata/taskitem.h"
#include "platform/canvas.h"
#include "sidefiles/categorytable.h"

// The category reload of the fixtures: their table stays as made.
struct CKeepCategories : ICategoryReload
{
    void reloadCategoryTable() override {}
};

inline CCategoryTable threeCategories()
{
    CCategoryTable table;
    const char *names[] = {"Work", "Home", "Errands"};
    const KColor colours[] = {kRgb(0, 0, 139), kRgb(0, 136, 0), kRgb(128, 0, 128)};
    for (int i = 0; i < 3; ++i) {
        CCategoryItem item(QString::fromLatin1(names[i]));
        item.m_categoryId = i;
        item.m_colour = colours[i];
        item.m_icon = i;
        table.items().append(item);
    }
    return table;
}

inline CTaskItem makeTask(ObjectId id, const QString &subject, int priority = CTaskItem::Normal,
                          QStringList categories = {}, bool done = false, bool priv = false)
{
    CTaskItem t;
    t.oid = id;
    t.subject = subject;
    t.priority = priority;
    t.categories = std::move(categories);
    t.completed = done ? 1 : 0;
    t.isPrivate = priv ? 1 : 0;
    return t;
}

inline CTaskItem withDue(CTaskItem t, QDate day, QTime time = QTime(0, 0))
{
    t.hasDueDate = 1;
    t.dueDate = QDateTime(day, time, Qt::UTC);
    return t;
}
