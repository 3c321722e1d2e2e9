// The SQLite store through both of its roads: files, identifiers, items and properties,
// record reads, restrictions with recurrence instances, categories and notifications.
#include "storefixture.h"

#include "platform/store/storerestriction.h"

#include <QFile>
#include <QTimeZone>
#include <time.h>

namespace {
// The initializer of this namespace-scope constant sets the process time zone to Berlin before any
// test runs, and tzset makes the C library read TZ again. The UTC file times expected below and
// the daylight-saving test rely on this zone.
const bool kZoneSet = [] {
    qputenv("TZ", "Europe/Berlin");
    tzset();
    return true;
}();

// Records each notification as one string: the message and the database identifier in hexadecimal,
// then the record identifier in decimal. A test can then compare the whole sequence with a list.
class CRecordingReceiver : public IStoreNotificationReceiver
{
public:
    void storeNotification(int message, std::uint32_t databaseId, ObjectId recordId) override
    {
        seen << QStringLiteral("%1 %2 %3").arg(message, 0, 16).arg(databaseId, 0, 16).arg(recordId);
    }
    QStringList seen;
};

// Reads db from its first record until readRecord returns zero. Each identifier goes to oids
// (which must not be null), and the record's values are appended to one flat list. With n tags,
// the values of the k-th record (counting from 0) sit at positions k*n to k*n+n-1.
QList<CPropValue> readAll(IRecordDatabase &db, const QList<PropTag> &tags, QList<ObjectId> *oids)
{
    QList<CPropValue> all;
    QList<CPropValue> values;
    db.seekToBeginning();
    while (ObjectId id = db.readRecord(tags, &values)) {
        oids->append(id);
        all += values;
    }
    return all;
}
} // namespace

// Lists the calendar items whose start lies in [from, to) as "Subject yyyy-MM-dd HH:mm", in the
// order the restricted collection gives them. With instances, every occurrence of a series is
// listed; without, a series appears once. A refused restriction counts as a test failure and
// yields an empty list.
QStringList StoreTest::month(const QDate &from, const QDate &to, bool instances)
{
    QStringList out;
    auto items = app->defaultFolder(StoreFolder::Calendar)->items();
    items->setIncludeRecurrences(instances);
    auto restricted = items->restrict(StoreRestriction::startBetween(from, to));
    EXPECT_TRUE(restricted);
    if (!restricted)
        return out;
    // Collection indexes run from 1 to count().
    for (int i = 1; i <= restricted->count(); ++i) {
        auto item = restricted->item(i);
        out << item->property(PimProp::Subject).toString() + QLatin1Char(' ') +
                   item->property(PimProp::Start).toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    }
    return out;
}

TEST_F(StoreTest, ReopensWhatWasSavedAndRefusesFilesThatAreNotStores)
{
    const ObjectId id = addAppt(QStringLiteral("Dentist"), local(2026, 3, 2, 9), 30);
    ASSERT_GT(id, 0);
    // Dropping both the store and the application handle closes the connection, so the reopened
    // store sees only what reached the file.
    store.reset();
    app.reset();
    QString error;
    auto again = CSqliteStore::open(path, &error);
    ASSERT_TRUE(again) << error.toStdString();
    auto item = again->create()->itemFromOid(id);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->property(PimProp::Subject).toString(), QStringLiteral("Dentist"));
    EXPECT_EQ(item->property(PimProp::Start).toDateTime(), local(2026, 3, 2, 9));

    // A text file and a foreign SQLite database are reported and left as they were.
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("my precious notes\n");
    f.close();
    EXPECT_FALSE(CSqliteStore::open(text, &error));
    EXPECT_TRUE(error.contains(text));
    QFile back(text);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), QByteArray("my precious notes\n"));

    const QString foreign = dir.filePath(QStringLiteral("other.db"));
    {
        auto other = CSqliteStore::open(foreign, &error); // make a store, then damage its marker
        ASSERT_TRUE(other);
    }
    // The marker is replaced by text of the same length, 13 bytes, so no other byte shifts. The
    // file remains a SQLite database, but its marker no longer matches, and open must refuse it.
    QFile raw(foreign);
    ASSERT_TRUE(raw.open(QIODevice::ReadWrite));
    QByteArray bytes = raw.readAll();
    bytes.replace("KorvPIM store", "Other program");
    raw.seek(0);
    raw.write(bytes);
    raw.close();
    EXPECT_FALSE(CSqliteStore::open(foreign, &error));
}

TEST_F(StoreTest, IdentifiersArePositiveAndNeverReused)
{
    const ObjectId a = addAppt(QStringLiteral("a"), local(2026, 1, 5, 9), 60);
    const ObjectId b = addTask(QStringLiteral("b"), QDateTime(), 1);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, a);
    ASSERT_TRUE(app->itemFromOid(b)->remove());
    EXPECT_FALSE(app->itemFromOid(b));
    // b's identifier is free again after the removal, yet c gets a larger one.
    const ObjectId c = addTask(QStringLiteral("c"), QDateTime(), 1);
    EXPECT_GT(c, b);
    auto copy = app->itemFromOid(a)->copy();
    ASSERT_TRUE(copy);
    EXPECT_GT(copy->oid(), c);
    EXPECT_EQ(copy->property(PimProp::Subject).toString(), QStringLiteral("a"));
}

TEST_F(StoreTest, MonthRestrictionGivesInstancesInStartOrderWithinTheHalfOpenRange)
{
    addAppt(QStringLiteral("Standup"), local(2026, 2, 23, 9), 15, QStringLiteral("FREQ=WEEKLY;COUNT=4"));
    addAppt(QStringLiteral("Review"), local(2026, 3, 4, 8), 60);
    addAppt(QStringLiteral("Edge"), local(2026, 4, 1, 0), 60); // at the exclusive end: left out
    addAppt(QStringLiteral("Old"), local(2025, 3, 4, 8), 60);
    auto item = app->createItem(ItemKind::Appointment);
    item->setProperty(PimProp::Subject, QStringLiteral("Gym"));
    item->setProperty(PimProp::Start, local(2026, 3, 3, 18));
    item->setProperty(PimProp::Recurrence, QStringLiteral("FREQ=DAILY;COUNT=5"));
    item->setProperty(PimProp::RecurrenceExceptions, QVariantList{local(2026, 3, 5, 18)});
    ASSERT_TRUE(item->save());

    // Traced: Standup starts 23 February, which is before the range, so 2, 9 and 16 March remain.
    // Gym runs daily from 3 to 7 March minus the exception on the 5th. Edge starts exactly at the
    // exclusive end, and Old lies a year earlier.
    EXPECT_EQ(month(QDate(2026, 3, 1), QDate(2026, 4, 1)),
              (QStringList{"Standup 2026-03-02 09:00", "Gym 2026-03-03 18:00", "Review 2026-03-04 08:00",
                           "Gym 2026-03-04 18:00", "Gym 2026-03-06 18:00", "Gym 2026-03-07 18:00",
                           "Standup 2026-03-09 09:00", "Standup 2026-03-16 09:00"}));
    // Without instances a series appears once, at its own start.
    EXPECT_EQ(month(QDate(2026, 2, 1), QDate(2026, 4, 1), false),
              (QStringList{"Standup 2026-02-23 09:00", "Gym 2026-03-03 18:00", "Review 2026-03-04 08:00"}));
    // An unquoted date is refused, so restrict gives no collection at all instead of an unfiltered
    // one.
    EXPECT_FALSE(app->defaultFolder(StoreFolder::Calendar)->items()->restrict(QStringLiteral("[Start] >= nonsense")));
    // A restriction of a restricted collection keeps both.
    auto all = app->defaultFolder(StoreFolder::Calendar)->items();
    all->setIncludeRecurrences(true);
    // Chaining [1 March, 8 March) and [4 March, 1 April) leaves their intersection, [4 March, 8
    // March).
    auto narrow = all->restrict(StoreRestriction::startBetween(QDate(2026, 3, 1), QDate(2026, 3, 8)))
                      ->restrict(StoreRestriction::startBetween(QDate(2026, 3, 4), QDate(2026, 4, 1)));
    ASSERT_TRUE(narrow);
    EXPECT_EQ(narrow->count(), 4); // Review, Gym on the 4th, 6th and 7th
}

TEST_F(StoreTest, RecurringAppointmentsKeepTheirClockTimeAcrossDaylightSaving)
{
    // Berlin moves to summer time on 29 March 2026.
    addAppt(QStringLiteral("Weekly"), local(2026, 3, 16, 9, 30), 60, QStringLiteral("FREQ=WEEKLY;COUNT=4"));
    // Every Monday keeps 09:30 local time. Steps of a fixed seven days in UTC would put the two
    // April-side occurrences at 10:30 after the change on 29 March.
    EXPECT_EQ(month(QDate(2026, 3, 1), QDate(2026, 4, 30)),
              (QStringList{"Weekly 2026-03-16 09:30", "Weekly 2026-03-23 09:30", "Weekly 2026-03-30 09:30",
                           "Weekly 2026-04-06 09:30"}));
}

TEST_F(StoreTest, UnboundedSeriesAreServedFarAheadWithoutExpandingFromTheStart)
{
    addAppt(QStringLiteral("Daily"), local(2020, 1, 1, 7), 10, QStringLiteral("FREQ=DAILY"));
    // The series starts in 2020 and has no end. June 2045 has 30 days, so exactly one 07:00
    // occurrence per day is expected.
    const QStringList june2045 = month(QDate(2045, 6, 1), QDate(2045, 7, 1));
    ASSERT_EQ(june2045.size(), 30);
    EXPECT_EQ(june2045.first(), QStringLiteral("Daily 2045-06-01 07:00"));
}

TEST_F(StoreTest, RecordDatabaseGivesTheAppointmentPropertiesWithTheirTypes)
{
    const ObjectId id = addAppt(QStringLiteral("Lunch"), local(2026, 7, 1, 12), 90, QStringLiteral("FREQ=WEEKLY;COUNT=2"),
                                QStringLiteral("Personal, Business"));
    auto item = app->itemFromOid(id);
    item->setProperty(PimProp::Body, QStringLiteral("bring the contract"));
    item->setProperty(PimProp::AllDayEvent, false);
    item->setProperty(PimProp::Sensitivity, 2);
    ASSERT_TRUE(item->save());

    auto db = store->open(StoreDb::Appointments, 0, nullptr);
    ASSERT_TRUE(db);
    // Values come back in the order of these tags, so v[i] below belongs to tags[i].
    const QList<PropTag> tags{ApptTag::Subject, ApptTag::Location, ApptTag::Start, ApptTag::Duration,
                              ApptTag::ReminderSet, ApptTag::ReminderMinutes, ApptTag::BusyStatus,
                              ApptTag::Sensitivity, ApptTag::Categories, ApptTag::Recurrence, ApptTag::AllDay,
                              ApptTag::Note};
    QList<ObjectId> oids;
    const QList<CPropValue> v = readAll(*db, tags, &oids);
    ASSERT_EQ(oids, QList<ObjectId>{id});
    ASSERT_EQ(v.size(), tags.size());
    EXPECT_EQ(v[0].text, QStringLiteral("Lunch"));
    EXPECT_FALSE(v[1].found); // no location
    EXPECT_EQ(v[2].fileTime, QDateTime(QDate(2026, 7, 1), QTime(10, 0), Qt::UTC)); // summer: UTC+2
    EXPECT_EQ(v[3].number, 90);
    EXPECT_EQ(v[6].number, 2);
    EXPECT_EQ(v[7].number, 2);
    // Personal was added first (number 0), Business second (number 1).
    EXPECT_EQ(v[8].blob, QByteArray("\x03", 1));
    EXPECT_TRUE(v[9].found && !v[9].blob.isEmpty());
    EXPECT_EQ(v[10].number, 2);
    EXPECT_EQ(v[11].blob, QByteArray("bring the contract"));

    // Seeking succeeds only for an identifier that is in the database.
    EXPECT_TRUE(db->seekToRecord(id));
    EXPECT_FALSE(db->seekToRecord(id + 1000));

    auto cats = store->open(StoreDb::Categories, 0, nullptr);
    QList<ObjectId> catIds;
    const QList<CPropValue> c = readAll(*cats, {CategoryTag::Name, CategoryTag::Number}, &catIds);
    // Two category records with two tags each give four values, the name and then the number, in
    // the order the categories were created.
    ASSERT_EQ(c.size(), 4);
    EXPECT_EQ(c[0].text, QStringLiteral("Personal"));
    EXPECT_EQ(c[1].number, 0);
    EXPECT_EQ(c[2].text, QStringLiteral("Business"));
    EXPECT_EQ(c[3].number, 1);
}

TEST_F(StoreTest, BothRoadsGiveTheSameAppointments)
{
    // Forty appointments spread over days 1 to 28 of May and hours 8 to 16, with durations 30 to
    // 69, so several share a day.
    for (int i = 0; i < 40; ++i)
        addAppt(QStringLiteral("item %1").arg(i), local(2026, 5, 1 + i % 28, 8 + i % 9), 30 + i);
    auto items = app->defaultFolder(StoreFolder::Calendar)->items();
    QMap<ObjectId, QString> model;
    for (int i = 1; i <= items->count(); ++i) {
        auto it = items->item(i);
        // The item road gives local time and the record road gives UTC file times, so the start is
        // converted to UTC before the texts are compared.
        model[it->oid()] = it->property(PimProp::Subject).toString() + QLatin1Char('|') +
                           it->property(PimProp::Start).toDateTime().toUTC().toString(Qt::ISODate) + QLatin1Char('|') +
                           QString::number(it->property(PimProp::Duration).toInt());
    }
    auto db = store->open(StoreDb::Appointments, 0, nullptr);
    QMap<ObjectId, QString> records;
    QList<CPropValue> v;
    db->seekToBeginning();
    while (ObjectId id = db->readRecord({ApptTag::Subject, ApptTag::Start, ApptTag::Duration}, &v))
        records[id] = v[0].text + QLatin1Char('|') + v[1].fileTime.toString(Qt::ISODate) + QLatin1Char('|') +
                      QString::number(v[2].number);
    EXPECT_EQ(model.size(), 40);
    EXPECT_EQ(model, records);
}

TEST_F(StoreTest, TasksKeepNoDatePriorityAndDueOrder)
{
    const ObjectId undated = addTask(QStringLiteral("someday"), QDateTime(), 1);
    const ObjectId late = addTask(QStringLiteral("late"), local(2026, 5, 2, 10), 0);
    const ObjectId early = addTask(QStringLiteral("early"), local(2026, 4, 1, 17), 2);
    auto db = store->open(StoreDb::Tasks, TaskTag::DueDate, nullptr);
    ASSERT_TRUE(db);
    QList<ObjectId> oids;
    const QList<CPropValue> v = readAll(*db, {TaskTag::DueDate, TaskTag::Priority, TaskTag::Complete}, &oids);
    // The records are sorted by due date: early (1 April), then late (2 May), then the undated
    // task last.
    EXPECT_EQ(oids, (QList<ObjectId>{early, late, undated}));
    // Task dates are the wall-clock time as stored, no zone conversion.
    EXPECT_EQ(v[0].fileTime, QDateTime(QDate(2026, 4, 1), QTime(17, 0), Qt::UTC));
    // With three tags per record, each priority sits at position 3k+1. early was added with 2 and
    // reads 1, late with 0 reads 3, and undated with 1 reads 2.
    EXPECT_EQ(v[1].number, 1); // high
    EXPECT_EQ(v[4].number, 3); // low
    // An undated task reads back as 1 January 4501, later than every real due date, which matches
    // its last place in the order.
    EXPECT_EQ(v[6].fileTime, QDateTime(QDate(4501, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(v[7].number, 2); // normal
    EXPECT_EQ(app->itemFromOid(undated)->property(PimProp::DueDate).toDateTime().date(), PimProp::NoDate);
    // Asking to sort on a column that cannot be sorted makes open give nothing.
    EXPECT_FALSE(store->open(StoreDb::Tasks, TaskTag::Categories, nullptr)); // not sortable
}

TEST_F(StoreTest, ContactsSortByCompanyIgnoringCaseAndKeepEveryField)
{
    QList<ObjectId> ids;
    // The companies differ in case, and one is empty, which tests both the case-blind comparison
    // and where an empty key sorts.
    for (const auto &[first, company] : {std::pair{"Ann", "zeta"}, {"Bob", "Acme"}, {"Cid", "beta"}, {"Dan", ""}}) {
        auto c = app->createItem(ItemKind::Contact);
        c->setProperty(PimProp::FirstName, QString::fromUtf8(first));
        c->setProperty(PimProp::CompanyName, QString::fromUtf8(company));
        c->setProperty(PimProp::OtherAddressCountry, QStringLiteral("Norway"));
        c->setProperty(PimProp::Birthday, local(1980, 2, 29));
        ASSERT_TRUE(c->save());
        ids << c->oid();
    }
    auto db = store->open(StoreDb::Contacts, ContactTag::CompanyName, nullptr);
    QList<ObjectId> oids;
    const QList<CPropValue> v = readAll(*db, {ContactTag::FirstName, ContactTag::Birthday}, &oids);
    // The empty company comes first (Dan), then Acme, beta and zeta, compared without regard to
    // case.
    EXPECT_EQ(oids, (QList<ObjectId>{ids[3], ids[1], ids[2], ids[0]}));
    // The record road gives the birthday as midnight UTC of the same date, even for 29 February,
    // with no zone shift.
    EXPECT_EQ(v[1].fileTime, QDateTime(QDate(1980, 2, 29), QTime(0, 0), Qt::UTC));
    auto c = app->itemFromOid(ids[0]);
    EXPECT_EQ(c->property(PimProp::OtherAddressCountry).toString(), QStringLiteral("Norway"));
    EXPECT_EQ(c->property(PimProp::Birthday).toDateTime(), local(1980, 2, 29));
    // An unknown property name gives an invalid QVariant rather than an empty value.
    EXPECT_FALSE(c->property(QStringLiteral("NoSuchProperty")).isValid());
}

TEST_F(StoreTest, NotificationsReachReceiversOfThisAndOtherConnections)
{
    CRecordingReceiver mine;
    CRecordingReceiver theirs;
    // mine listens to appointments and, through the second open below, to tasks on this
    // connection. theirs listens only to tasks, and on the other connection.
    auto db = store->open(StoreDb::Appointments, 0, &mine);
    QString error;
    auto other = CSqliteStore::open(path, &error);
    auto otherDb = other->open(StoreDb::Tasks, 0, &theirs);
    auto otherTasksSeenHere = store->open(StoreDb::Tasks, 0, &mine);

    const ObjectId a = addAppt(QStringLiteral("x"), local(2026, 1, 1, 10), 10);
    auto task = other->create()->createItem(ItemKind::Task);
    task->setProperty(PimProp::Subject, QStringLiteral("from elsewhere"));
    ASSERT_TRUE(task->save());
    ASSERT_TRUE(app->itemFromOid(a)->remove());

    // Notifications reach the receivers only when each store is polled, so both are polled before
    // the comparison.
    store->pollNotifications();
    other->pollNotifications();
    // mine gets three entries in the order of the changes: the appointment added here, the task
    // saved through the other connection, then the appointment removed. theirs gets only the task
    // entry, because it opened only the tasks database.
    EXPECT_EQ(mine.seen, (QStringList{QStringLiteral("401 10001 %1").arg(a), QStringLiteral("401 10002 %1").arg(task->oid()),
                                      QStringLiteral("403 10001 %1").arg(a)}));
    EXPECT_EQ(theirs.seen, QStringList{QStringLiteral("401 10002 %1").arg(task->oid())});
}

TEST_F(StoreTest, SortedReadsCrossChunkBoundariesWithoutLosingRecords)
{
    // Equal and empty sort keys on both sides of the read-ahead boundaries.
    const QStringList companies{QString(), QStringLiteral("beta"), QStringLiteral("Alpha"), QString()};
    QList<std::pair<QString, ObjectId>> expected;
    // Ninety contacts cycle through empty, lower-case, capitalised and empty company names, so
    // equal and empty keys fall on both sides of any chunk boundary.
    for (int i = 0; i < 90; ++i) {
        auto c = app->createItem(ItemKind::Contact);
        c->setProperty(PimProp::CompanyName, companies[i % 4]);
        ASSERT_TRUE(c->save());
        expected.append({companies[i % 4].toLower(), c->oid()});
    }
    // The sort is stable and the keys are lowercased, so contacts with equal keys keep their
    // creation order. Those in the store must come back in that order too.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    auto db = store->open(StoreDb::Contacts, ContactTag::CompanyName, nullptr);
    QList<ObjectId> oids;
    readAll(*db, {ContactTag::CompanyName}, &oids);
    QList<ObjectId> want;
    for (const auto &e : expected)
        want << e.second;
    EXPECT_EQ(oids, want);
    // A seek lands on the record and reading goes on in order from there.
    ASSERT_TRUE(db->seekToRecord(want[40]));
    QList<CPropValue> v;
    EXPECT_EQ(db->readRecord({ContactTag::CompanyName}, &v), want[40]);
    EXPECT_EQ(db->readRecord({ContactTag::CompanyName}, &v), want[41]);
}

TEST_F(StoreTest, DamagedStoreIsReportedAndLeftAsItWas)
{
    // Three hundred appointments with long subjects make the file larger than 8192 bytes, so the
    // overwritten range from 100 to 3999 lies inside it.
    for (int i = 0; i < 300; ++i)
        addAppt(QStringLiteral("filler %1 with some text to take room").arg(i), local(2026, 1, 1 + i % 28, 9), 30);
    store.reset();
    app.reset();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    ASSERT_GT(bytes.size(), 8192);
    for (int i = 100; i < 4000; ++i) // the schema page and beyond
        bytes[i] = char(i * 7);
    f.seek(0);
    f.write(bytes);
    f.close();
    // The write-ahead log and shared-memory files are deleted so that opening has only the damaged
    // main file to go on.
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    QString error;
    EXPECT_FALSE(CSqliteStore::open(path, &error));
    EXPECT_TRUE(error.contains(path));
    QFile back(path);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    // The failed open must leave the file exactly as written, byte for byte.
    EXPECT_EQ(back.readAll(), bytes);
}

TEST_F(StoreTest, MovingAnInstanceMovesTheSeriesWithItsExceptions)
{
    auto item = app->createItem(ItemKind::Appointment);
    item->setProperty(PimProp::Subject, QStringLiteral("Class"));
    item->setProperty(PimProp::Start, local(2026, 5, 4, 17));
    item->setProperty(PimProp::Recurrence, QStringLiteral("FREQ=DAILY;COUNT=4"));
    item->setProperty(PimProp::RecurrenceExceptions, QVariantList{local(2026, 5, 5, 17)});
    ASSERT_TRUE(item->save());
    auto items = app->defaultFolder(StoreFolder::Calendar)->items();
    items->setIncludeRecurrences(true);
    // 6 May is the third day of the series and is taken as an instance, while 5 May is an
    // exception.
    auto third = items->restrict(StoreRestriction::startBetween(QDate(2026, 5, 6), QDate(2026, 5, 7)))->item(1);
    ASSERT_TRUE(third);
    ASSERT_TRUE(third->setProperty(PimProp::Start, local(2026, 5, 6, 18, 30)));
    ASSERT_TRUE(third->save());
    // Moving that instance to 18:30 changes the clock time of the whole series. 4, 6 and 7 May are
    // listed at 18:30, and 5 May stays out because its exception moved along.
    EXPECT_EQ(month(QDate(2026, 5, 1), QDate(2026, 6, 1)),
              (QStringList{"Class 2026-05-04 18:30", "Class 2026-05-06 18:30", "Class 2026-05-07 18:30"}));
}
