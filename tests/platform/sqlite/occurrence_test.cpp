// Single occurrences of recurring appointments: removing one, detaching one as an appointment
// of its own (listed at its new time, its original start left out of the series), the series
// moved or deleted with detached occurrences, and their way through export and import.
#include "storefixture.h"

#include "platform/sqlite/storeexchange.h"
#include "platform/store/storerestriction.h"

#include <QFile>

namespace {
const QStringList kFourMondays{"Standup 2026-03-16 09:30", "Standup 2026-03-23 09:30", "Standup 2026-03-30 09:30",
                               "Standup 2026-04-06 09:30"};
} // namespace

class OccurrenceTest : public StoreTest
{
protected:
    // A weekly series of four Mondays across the change to summer time (29 March).
    void SetUp() override
    {
        StoreTest::SetUp();
        series = addAppt(QStringLiteral("Standup"), local(2026, 3, 16, 9, 30), 15, QStringLiteral("FREQ=WEEKLY;COUNT=4"));
    }

    QStringList spring() { return month(QDate(2026, 3, 1), QDate(2026, 5, 1)); }

    // The occurrence as a month listing gives it (the organizer's road to an occurrence).
    std::unique_ptr<IPimItem> listed(const QDateTime &start)
    {
        auto items = app->defaultFolder(StoreFolder::Calendar)->items();
        items->setIncludeRecurrences(true);
        auto day = items->restrict(StoreRestriction::startBetween(start.date(), start.date().addDays(1)));
        for (int i = 1; day && i <= day->count(); ++i) {
            auto item = day->item(i);
            if (item->oid() == series && item->property(PimProp::Start).toDateTime() == start)
                return item;
        }
        return nullptr;
    }

    // Detaches the occurrence at `original`, moves it to `moved` and renames it; saved.
    std::unique_ptr<IPimItem> detach(const QDateTime &original, const QDateTime &moved, const QString &subject)
    {
        auto occurrence = listed(original);
        EXPECT_TRUE(occurrence);
        if (!occurrence)
            return nullptr;
        auto detached = occurrence->detachOccurrence();
        EXPECT_TRUE(detached) << occurrence->lastError().toStdString();
        if (!detached)
            return nullptr;
        detached->setProperty(PimProp::Start, moved);
        detached->setProperty(PimProp::Subject, subject);
        EXPECT_TRUE(detached->save()) << detached->lastError().toStdString();
        return detached;
    }

    ObjectId series = kNoObject;
};

TEST_F(OccurrenceTest, RemovingOneOccurrenceKeepsTheRestOfTheSeries)
{
    auto occurrence = listed(local(2026, 3, 30, 9, 30));
    ASSERT_TRUE(occurrence);
    EXPECT_TRUE(occurrence->isOccurrence());
    EXPECT_EQ(occurrence->seriesOid(), series);
    EXPECT_EQ(occurrence->occurrenceStart(), local(2026, 3, 30, 9, 30));
    // Unsaved changes of the occurrence do not reach the series.
    occurrence->setProperty(PimProp::Subject, QStringLiteral("changed"));
    ASSERT_TRUE(occurrence->removeOccurrence()) << occurrence->lastError().toStdString();

    EXPECT_EQ(spring(), (QStringList{kFourMondays[0], kFourMondays[1], kFourMondays[3]}));
    EXPECT_EQ(app->itemFromOid(series)->property(PimProp::RecurrenceExceptions).toList(),
              QVariantList{local(2026, 3, 30, 9, 30)});
    // The removed occurrence and times that never were one cannot be looked up.
    EXPECT_FALSE(app->occurrence(series, local(2026, 3, 30, 9, 30)));
    EXPECT_FALSE(app->occurrence(series, local(2026, 3, 23, 9, 0)));
    auto other = app->occurrence(series, local(2026, 3, 23, 9, 30));
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->isOccurrence());
    // The series itself and single appointments are no occurrences.
    auto whole = app->itemFromOid(series);
    EXPECT_FALSE(whole->isOccurrence());
    EXPECT_FALSE(whole->removeOccurrence());
    EXPECT_FALSE(whole->lastError().isEmpty());
    EXPECT_FALSE(whole->detachOccurrence());
}

TEST_F(OccurrenceTest, DetachedOccurrenceIsListedAtItsNewTimeInsteadOfTheOriginal)
{
    auto occurrence = listed(local(2026, 3, 30, 9, 30));
    ASSERT_TRUE(occurrence);
    // Detaching alone changes nothing until the detached appointment is saved.
    auto unsaved = occurrence->detachOccurrence();
    ASSERT_TRUE(unsaved);
    EXPECT_EQ(unsaved->oid(), kNoObject);
    EXPECT_EQ(spring(), kFourMondays);

    auto detached = detach(local(2026, 3, 30, 9, 30), local(2026, 3, 31, 14, 0), QStringLiteral("Planning"));
    ASSERT_TRUE(detached);
    EXPECT_EQ(spring(), (QStringList{kFourMondays[0], kFourMondays[1], "Planning 2026-03-31 14:00", kFourMondays[3]}));
    // Read back by its identifier, it still knows its series and the occurrence it replaces.
    auto again = app->itemFromOid(detached->oid());
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->isDetachedOccurrence());
    EXPECT_FALSE(again->isOccurrence());
    EXPECT_FALSE(again->property(PimProp::IsRecurring).toBool());
    EXPECT_EQ(again->seriesOid(), series);
    EXPECT_EQ(again->property(PimProp::SeriesOid).toInt(), series);
    EXPECT_EQ(again->occurrenceStart(), local(2026, 3, 30, 9, 30));
    EXPECT_EQ(again->property(PimProp::Duration).toInt(), 15); // the occurrence's other properties
    // It stands for one occurrence: it cannot recur, and a copy of it is a plain appointment.
    EXPECT_FALSE(again->setProperty(PimProp::Recurrence, QStringLiteral("FREQ=DAILY")));
    EXPECT_FALSE(again->copy()->isDetachedOccurrence());
    // The occurrence it replaced is gone from the series, and the earlier detach is void.
    EXPECT_FALSE(app->occurrence(series, local(2026, 3, 30, 9, 30)));
    EXPECT_FALSE(unsaved->save());
    EXPECT_TRUE(unsaved->lastError().contains(QLatin1String("changed already"))) << unsaved->lastError().toStdString();
    EXPECT_EQ(spring().size(), 5); // four Mondays minus one, plus Planning, plus its copy
}

TEST_F(OccurrenceTest, SeriesMovedOrDeletedTakesItsDetachedOccurrencesAlong)
{
    auto detached = detach(local(2026, 3, 23, 9, 30), local(2026, 3, 23, 11, 0), QStringLiteral("Late standup"));
    ASSERT_TRUE(detached);
    auto removed = listed(local(2026, 4, 6, 9, 30));
    ASSERT_TRUE(removed);
    ASSERT_TRUE(removed->removeOccurrence());

    // All occurrences a day later: the detached one keeps its own time and the slot it
    // replaces moves with the series, so that it never shows twice.
    auto whole = app->itemFromOid(series);
    whole->setProperty(PimProp::Start, local(2026, 3, 17, 9, 30));
    ASSERT_TRUE(whole->save()) << whole->lastError().toStdString();
    EXPECT_EQ(spring(), (QStringList{"Standup 2026-03-17 09:30", "Late standup 2026-03-23 11:00",
                                     "Standup 2026-03-31 09:30"}));
    EXPECT_EQ(app->itemFromOid(detached->oid())->occurrenceStart(), local(2026, 3, 24, 9, 30));
    // Clearing the series' exceptions cannot bring the replaced occurrence back beside it.
    whole->setProperty(PimProp::RecurrenceExceptions, QVariantList());
    ASSERT_TRUE(whole->save());
    EXPECT_EQ(spring(), (QStringList{"Standup 2026-03-17 09:30", "Late standup 2026-03-23 11:00",
                                     "Standup 2026-03-31 09:30", "Standup 2026-04-07 09:30"}));

    // Deleting the detached occurrence leaves its slot empty; deleting the series takes the rest.
    auto second = detach(local(2026, 3, 31, 9, 30), local(2026, 4, 1, 9, 30), QStringLiteral("Moved"));
    ASSERT_TRUE(second);
    ASSERT_TRUE(app->itemFromOid(second->oid())->remove());
    EXPECT_EQ(spring(), (QStringList{"Standup 2026-03-17 09:30", "Late standup 2026-03-23 11:00",
                                     "Standup 2026-04-07 09:30"}));
    ASSERT_TRUE(app->itemFromOid(series)->remove());
    EXPECT_EQ(spring(), QStringList());
    EXPECT_FALSE(app->itemFromOid(detached->oid()));
    // A detached occurrence saved after its series was deleted is refused.
    const ObjectId other = addAppt(QStringLiteral("Other"), local(2026, 3, 16, 8), 30, QStringLiteral("FREQ=DAILY;COUNT=3"));
    series = other;
    auto occurrence = listed(local(2026, 3, 17, 8));
    ASSERT_TRUE(occurrence);
    auto late = occurrence->detachOccurrence();
    ASSERT_TRUE(late);
    ASSERT_TRUE(app->itemFromOid(other)->remove());
    EXPECT_FALSE(late->save());
    EXPECT_EQ(spring(), QStringList());
}

TEST_F(OccurrenceTest, RemovedAndDetachedOccurrencesSurviveExportAndImport)
{
    ASSERT_TRUE(listed(local(2026, 3, 23, 9, 30))->removeOccurrence());
    auto detached = detach(local(2026, 3, 30, 9, 30), local(2026, 3, 30, 16, 0), QStringLiteral("Retro"));
    ASSERT_TRUE(detached);
    const QStringList before = spring();
    ASSERT_EQ(before, (QStringList{kFourMondays[0], "Retro 2026-03-30 16:00", kFourMondays[3]}));

    const QString file = dir.filePath(QStringLiteral("out.ics"));
    CStoreExchange out(store->connection());
    ASSERT_EQ(out.exportFile(file, QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC)).status,
              CStoreExchange::Status::Done);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll()).remove(QStringLiteral("\r"));
    // The removed occurrence as EXDATE; the detached one as its own event with the series'
    // UID, and not also as EXDATE (which would delete it).
    EXPECT_TRUE(text.contains(QLatin1String("EXDATE:20260323T093000"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("EXDATE:20260330"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("RECURRENCE-ID:20260330T093000"))) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("UID:korvpim-%1-").arg(series)), 2) << text.toStdString();

    ASSERT_TRUE(app->itemFromOid(series)->remove());
    ASSERT_EQ(spring(), QStringList());
    CStoreExchange in(store->connection());
    const CStoreExchange::Result r = in.importFile(file);
    ASSERT_EQ(r.status, CStoreExchange::Status::Done) << r.message.toStdString();
    EXPECT_EQ(spring(), before);
    auto retro = listed(local(2026, 3, 30, 16, 0));
    EXPECT_FALSE(retro); // a single appointment, not an occurrence of the series
    auto items = app->defaultFolder(StoreFolder::Calendar)->items();
    ObjectId newSeries = kNoObject, newDetached = kNoObject;
    for (int i = 1; i <= items->count(); ++i) {
        auto item = items->item(i);
        (item->isDetachedOccurrence() ? newDetached : newSeries) = item->oid();
    }
    auto back = app->itemFromOid(newDetached);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->seriesOid(), newSeries);
    EXPECT_EQ(back->occurrenceStart(), local(2026, 3, 30, 9, 30));
}

// Files of other programs: the detached occurrence may come before its series, or name a
// series the file does not hold (then it is kept as a single appointment).
TEST_F(OccurrenceTest, ImportLinksDetachedOccurrencesByUidInAnyOrder)
{
    ASSERT_TRUE(app->itemFromOid(series)->remove());
    const QString moved = QStringLiteral("BEGIN:VEVENT\r\nUID:%1\r\nRECURRENCE-ID:20260323T093000\r\nSUMMARY:Moved\r\n"
                                         "DTSTART:20260324T100000\r\nDURATION:PT15M\r\nEND:VEVENT\r\n");
    const QString weekly = QStringLiteral("BEGIN:VEVENT\r\nUID:weekly@example\r\nSUMMARY:Standup\r\n"
                                          "DTSTART:20260316T093000\r\nDURATION:PT15M\r\nRRULE:FREQ=WEEKLY;COUNT=4\r\n"
                                          "END:VEVENT\r\n");
    const struct
    {
        QString events;
        QStringList listed;
        bool linked;
    } cases[] = {
        {moved.arg("weekly@example") + weekly,
         {kFourMondays[0], "Moved 2026-03-24 10:00", kFourMondays[2], kFourMondays[3]},
         true},
        {moved.arg("unknown@example") + weekly,
         {kFourMondays[0], kFourMondays[1], "Moved 2026-03-24 10:00", kFourMondays[2], kFourMondays[3]},
         false},
    };
    for (const auto &c : cases) {
        const QString text = QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n") + c.events + "END:VCALENDAR\r\n";
        CStoreExchange in(store->connection());
        const CStoreExchange::Result r = in.importText(text.toUtf8(), QStringLiteral("other.ics"));
        ASSERT_EQ(r.status, CStoreExchange::Status::Done) << r.message.toStdString();
        EXPECT_EQ(r.appointments, 2);
        EXPECT_EQ(spring(), c.listed);
        auto items = app->defaultFolder(StoreFolder::Calendar)->items();
        for (int i = items->count(); i >= 1; --i) {
            auto item = items->item(i);
            if (!item->property(PimProp::IsRecurring).toBool()) {
                EXPECT_EQ(item->isDetachedOccurrence(), c.linked) << c.events.toStdString();
            }
            item->remove();
        }
    }
}
