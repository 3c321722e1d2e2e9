// A fresh store file in a temporary folder for each test, with helpers to add items through
// the object model. The test program runs in the Europe/Berlin zone (set before main) so
// that daylight-saving changes are real.
#pragma once

#include "platform/sqlite/sqlitestore.h"
#include "platform/store/pimprops.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

class StoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("pim.db"));
        QString error;
        store = CSqliteStore::open(path, &error);
        ASSERT_TRUE(store) << error.toStdString();
        store->setInfraredFolders(dir.filePath(QStringLiteral("in")), dir.filePath(QStringLiteral("out")));
        app = store->create();
        ASSERT_TRUE(app->logOn());
    }

    ObjectId addAppt(const QString &subject, const QDateTime &start, int minutes, const QString &rule = QString(),
                     const QString &categories = QString())
    {
        auto item = app->createItem(ItemKind::Appointment);
        item->setProperty(PimProp::Subject, subject);
        item->setProperty(PimProp::Start, start);
        item->setProperty(PimProp::Duration, minutes);
        if (!rule.isEmpty()) {
            EXPECT_TRUE(item->setProperty(PimProp::Recurrence, rule));
        }
        if (!categories.isEmpty())
            item->setProperty(PimProp::Categories, categories);
        EXPECT_TRUE(item->save());
        return item->oid();
    }

    ObjectId addTask(const QString &subject, const QDateTime &due, int importance)
    {
        auto item = app->createItem(ItemKind::Task);
        item->setProperty(PimProp::Subject, subject);
        if (due.isValid())
            item->setProperty(PimProp::DueDate, due);
        item->setProperty(PimProp::Importance, importance);
        EXPECT_TRUE(item->save());
        return item->oid();
    }

    // Subjects and starts of the calendar restricted to [from, to), instances included.
    QStringList month(const QDate &from, const QDate &to, bool instances = true);

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<CSqliteStore> store;
    std::unique_ptr<IPimApplication> app;
};

inline QDateTime local(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::LocalTime);
}
