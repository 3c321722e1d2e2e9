// FakeStore: record databases and object model over plain lists and maps (see fakestore.h).
#include "fakestore.h"

#include <QThread>

#include <algorithm>

namespace {

// Serves either the appointment rows or the category rows, chosen by the name the database was
// opened with. m_pos is a read cursor into that list.
class FakeDb : public IRecordDatabase
{
public:
    FakeDb(FakeStore &s, QString name, std::uint32_t id) : m_s(s), m_name(std::move(name)), m_id(id) {}
    std::uint32_t databaseId() const override { return m_id; }
    // Rewinds the cursor and returns whatever code the test put in seekResult.
    int seekToBeginning() override
    {
        m_pos = 0;
        return m_s.seekResult;
    }
    // Does a linear search by object id. On a miss the cursor stays where it was.
    bool seekToRecord(ObjectId id) override
    {
        for (int i = 0; i < size(); ++i) {
            if (oidAt(i) == id) {
                m_pos = i;
                return true;
            }
        }
        return false;
    }
    ObjectId readRecord(const QList<PropTag> &tags, QList<CPropValue> *values) override
    {
        // Counts every read made on a thread other than the one that built the store, so tests can
        // check on which thread reads run.
        if (std::this_thread::get_id() != m_s.home)
            ++m_s.readsOffThread;
        values->clear();
        // An exhausted cursor returns 0 with an already cleared list. Otherwise the record's id is
        // returned and the cursor advances.
        if (m_pos >= size())
            return 0;
        for (PropTag tag : tags)
            values->append(value(m_pos, tag));
        return oidAt(m_pos++);
    }

private:
    // Only Appointments and Categories have rows. Any other name, Contacts included, is an empty
    // database, so oidAt and value are never reached for it.
    int size() const
    {
        if (m_name == StoreDb::Appointments)
            return int(m_s.appts.size());
        if (m_name == StoreDb::Categories)
            return int(m_s.categories.size());
        return 0;
    }
    ObjectId oidAt(int i) const
    {
        return m_name == StoreDb::Appointments ? m_s.appts[i].oid : m_s.categories[i].oid;
    }
    CPropValue value(int i, PropTag tag) const
    {
        CPropValue v;
        v.tag = tag;
        // Category rows answer only Name and Number. Any other tag comes back with found false.
        if (m_name == StoreDb::Categories) {
            const FakeCategory &c = m_s.categories[i];
            v.found = true;
            if (tag == CategoryTag::Name)
                v.text = c.name;
            else if (tag == CategoryTag::Number)
                v.number = c.number;
            else
                v.found = false;
            return v;
        }
        const FakeAppt &a = m_s.appts[i];
        v.found = true;
        switch (tag) {
        case ApptTag::Subject: v.text = a.subject; break;
        case ApptTag::Location: v.text = a.location; break;
        // The local start is converted to UTC, so the database reports a UTC time while the object
        // model's Start property stays local.
        case ApptTag::Start: v.fileTime = a.start.toUTC(); break;
        case ApptTag::Duration: v.number = a.duration; break;
        // The reminder is fixed in this view: not set, 15 minutes.
        case ApptTag::ReminderSet: v.number = 0; break;
        case ApptTag::ReminderMinutes: v.number = 15; break;
        case ApptTag::BusyStatus: v.number = a.busy; break;
        case ApptTag::Sensitivity: v.number = a.sensitivity; break;
        // Empty category bits or an empty body are reported as not found, not as empty values. A
        // recurring appointment reports a fixed daily rule.
        case ApptTag::Categories: v.blob = a.catBits; v.found = !a.catBits.isEmpty(); break;
        case ApptTag::Recurrence: v.blob = a.recurring ? QByteArray("FREQ=DAILY") : QByteArray(); v.found = a.recurring; break;
        // All-day reads as 1 for true and 2 for false.
        case ApptTag::AllDay: v.number = a.allDay ? 1 : 2; break;
        case ApptTag::Note: v.blob = a.body.toUtf8(); v.found = !a.body.isEmpty(); break;
        default: v.found = false; break;
        }
        return v;
    }

    FakeStore &m_s;
    QString m_name;
    std::uint32_t m_id;
    int m_pos = 0;
};

// Holds its own copy of an appointment; changes reach the store only through save.
class FakeItem : public IPimItem
{
public:
    FakeItem(FakeStore &s, FakeAppt a, bool saved) : m_s(s), m_a(std::move(a)), m_saved(saved) {}
    ItemKind kind() const override { return ItemKind::Appointment; }
    // An item from createItem reports kNoObject until its first save, even though it already
    // carries an oid.
    ObjectId oid() const override { return m_saved ? m_a.oid : kNoObject; }
    QVariant property(const QString &n) const override
    {
        if (n == PimProp::Subject) return m_a.subject;
        if (n == PimProp::Oid) return m_a.oid;
        if (n == PimProp::Location) return m_a.location;
        if (n == PimProp::Start) return m_a.start;
        if (n == PimProp::Duration) return m_a.duration;
        // The reminder is fixed in the object model view: set, 15 minutes before start.
        if (n == PimProp::ReminderSet) return true;
        if (n == PimProp::ReminderMinutesBeforeStart) return 15;
        if (n == PimProp::BusyStatus) return m_a.busy;
        if (n == PimProp::Sensitivity) return m_a.sensitivity;
        if (n == PimProp::Categories) return m_a.categories;
        if (n == PimProp::IsRecurring) return m_a.recurring;
        if (n == PimProp::AllDayEvent) return m_a.allDay;
        if (n == PimProp::Body) return m_a.body;
        return QVariant();
    }
    // Only Subject is written. Any other property is ignored but still reports success.
    bool setProperty(const QString &n, const QVariant &v) override
    {
        if (n == PimProp::Subject) m_a.subject = v.toString();
        return true;
    }
    // Every call and its edit-page flag are logged first, so cancelled displays are recorded too.
    // With cancelDisplay set it returns false without saving. Otherwise an empty subject takes
    // subjectAfterAdd, as if the user had typed it, and the item is saved.
    bool display(bool openOnEditPage) override
    {
        m_s.displayed.append(m_a.oid);
        m_s.displayedOnEditPage.append(openOnEditPage);
        if (m_s.cancelDisplay)
            return false;
        if (m_a.subject.isEmpty())
            m_a.subject = m_s.subjectAfterAdd;
        return save();
    }
    // Overwrites the first store row with the same oid, or appends a new row if there is none.
    // When appts holds duplicates, only the first is replaced.
    bool save() override
    {
        const int i = m_s.indexOf(m_a.oid);
        if (i >= 0)
            m_s.appts[i] = m_a;
        else
            m_s.appts.append(m_a);
        m_saved = true;
        return true;
    }
    // Removes only the first matching row and returns false when there is none.
    bool remove() override
    {
        const int i = m_s.indexOf(m_a.oid);
        if (i < 0)
            return false;
        m_s.appts.removeAt(i);
        return true;
    }
    // Appointments cannot be copied here; copy always returns nullptr.
    std::unique_ptr<IPimItem> copy() override { return nullptr; }

private:
    FakeStore &m_s;
    FakeAppt m_a;
    bool m_saved;
};

// With m_all set, the items are a live view of the store's appointments. Otherwise they are a
// fixed list taken when restrict ran.
class FakeItems : public IPimItems
{
public:
    explicit FakeItems(FakeStore &s, QList<FakeAppt> list = {}, bool all = true) : m_s(s), m_list(std::move(list)), m_all(all) {}
    void setIncludeRecurrences(bool) override {}
    std::unique_ptr<IPimItems> restrict(const QString &text) override
    {
        // Every restriction text is logged, including those that fail.
        m_s.restrictions.append(text);
        // The text is split at double quotes. For x "2024-03-01" y "2024-03-08" z this gives five
        // parts, with the two dates at indexes 1 and 3. Fewer than two quoted values gives
        // nullptr.
        const QStringList parts = text.split(QLatin1Char('"'));
        if (parts.size() < 5)
            return nullptr;
        const QDate from = QDate::fromString(parts[1], Qt::ISODate);
        const QDate to = QDate::fromString(parts[3], Qt::ISODate);
        if (!from.isValid() || !to.isValid())
            return nullptr; // a restriction the store does not understand
        QList<FakeAppt> in;
        // Filters the store's full list, not m_list, so restricting a restricted set starts again
        // from every appointment.
        for (const FakeAppt &a : std::as_const(m_s.appts)) {
            // The from date counts from its midnight; the to date is excluded from its midnight
            // on. From 2024-03-01 to 2024-03-08 keeps starts from the 1st up to the end of the
            // 7th.
            if (a.start >= QDateTime(from, QTime(0, 0)) && a.start < QDateTime(to, QTime(0, 0)))
                in.append(a);
        }
        return std::make_unique<FakeItems>(m_s, in, false);
    }
    int count() override { return int(m_all ? m_s.appts.size() : m_list.size()); }
    std::unique_ptr<IPimItem> item(int i) override
    {
        const QList<FakeAppt> &l = m_all ? m_s.appts : m_list;
        // Indexes are 1-based, so 0 or anything past the count gives nullptr. Each item carries a
        // copy of the row and is marked as saved.
        if (i < 1 || i > l.size())
            return nullptr;
        return std::make_unique<FakeItem>(m_s, l[i - 1], true);
    }

private:
    FakeStore &m_s;
    QList<FakeAppt> m_list;
    bool m_all;
};

class FakeFolder : public IPimFolder
{
public:
    FakeFolder(FakeStore &s, int number) : m_s(s), m_number(number) {}
    // Every folder number lists all appointments.
    std::unique_ptr<IPimItems> items() override { return std::make_unique<FakeItems>(m_s); }
    bool addItem(IPimItem &item, ItemKind asKind) override
    {
        // Only the infrared folder accepts an item, and only under the item's own kind. Acceptance
        // just records the item's oid in beamed.
        if (m_number != StoreFolder::Infrared || asKind != item.kind())
            return false;
        m_s.beamed.append(item.oid());
        return true;
    }
    bool send() override
    {
        // Counts each send and always succeeds.
        ++m_s.sends;
        return true;
    }

private:
    FakeStore &m_s;
    int m_number;
};

// ---------------------------------------------------------------- tasks

CPropValue taskValue(PropTag tag, bool found)
{
    CPropValue v;
    v.tag = tag;
    v.found = found;
    return v;
}

// Walks task ids in the order taken at the last seekToBeginning, which the constructor also runs.
// Tasks added after that are not seen until the next rewind.
class FakeTaskDb : public IRecordDatabase
{
public:
    FakeTaskDb(FakeStore &store, bool sorted) : m_store(store), m_sorted(sorted) { seekToBeginning(); }
    std::uint32_t databaseId() const override { return StoreDbId::Tasks; }
    int seekToBeginning() override
    {
        // QMap keys come out ascending, so the unsorted order is identifier order.
        m_order = m_store.tasks.keys();
        if (m_sorted) {
            // The sorted open orders tasks by due date. The stable sort keeps identifier order
            // among equal due dates, including every task without one.
            std::stable_sort(m_order.begin(), m_order.end(), [&](ObjectId a, ObjectId b) {
                const QDateTime da = due(a), db = due(b);
                return da < db;
            });
        }
        m_pos = 0;
        return m_store.seekResult;
    }
    // Seeking to a single record always fails for tasks.
    bool seekToRecord(ObjectId) override { return false; }
    ObjectId readRecord(const QList<PropTag> &tags, QList<CPropValue> *values) override
    {
        values->clear();
        if (m_pos >= m_order.size())
            return 0;
        const ObjectId id = m_order[m_pos++];
        const FakeTask &t = m_store.tasks[id];
        for (PropTag tag : tags) {
            CPropValue v = taskValue(tag, true);
            switch (tag) {
            case TaskTag::Subject: v.text = t.subject; break;
            case TaskTag::Complete: v.number = t.complete; break;
            // Start and completion dates are never found.
            case TaskTag::StartDate: v.found = false; break;
            case TaskTag::DateCompleted: v.found = false; break;
            case TaskTag::DueDate: v.fileTime = due(id); break;
            case TaskTag::Priority: v.number = t.priority; break;
            case TaskTag::ReminderSet: v.number = t.reminder; break;
            case TaskTag::Sensitivity: v.number = t.sensitivity; break;
            case TaskTag::Categories: v.blob = t.categoryBits; v.found = !t.categoryBits.isEmpty(); break;
            case TaskTag::Recurrence: v.found = t.recurring; v.blob = t.recurring ? "FREQ=DAILY" : ""; break;
            case TaskTag::Note: v.found = t.note; v.blob = t.note ? "note" : ""; break;
            default: v.found = false; break;
            }
            values->append(v);
        }
        return id;
    }

private:
    // A valid due date keeps its date and time of day and is labelled UTC, with no conversion. A
    // missing one becomes PimProp::NoDate at midnight UTC, so undated tasks sort by that date.
    QDateTime due(ObjectId id) const
    {
        const FakeTask &t = m_store.tasks[id];
        if (t.due.isValid())
            return QDateTime(t.due.date(), t.due.time(), Qt::UTC);
        return QDateTime(PimProp::NoDate, QTime(0, 0), Qt::UTC);
    }
    FakeStore &m_store;
    bool m_sorted;
    QList<ObjectId> m_order;
    int m_pos = 0;
};

// Keeps its properties in a map. An existing task loads only its subject and completion;
// everything else starts unset.
class FakeTaskItem : public IPimItem
{
public:
    FakeTaskItem(FakeStore &store, ObjectId id) : m_store(store), m_id(id)
    {
        if (id != kNoObject) {
            const FakeTask &t = store.tasks[id];
            m_props[PimProp::Subject] = t.subject;
            m_props[PimProp::Complete] = t.complete != 0;
        }
    }
    ItemKind kind() const override { return ItemKind::Task; }
    ObjectId oid() const override { return m_id; }
    QVariant property(const QString &name) const override { return m_props.value(name); }
    bool setProperty(const QString &name, const QVariant &v) override
    {
        m_props[name] = v;
        return true;
    }
    bool display(bool openOnEditPage) override
    {
        // Every call is logged. An empty displaySubject stands for leaving without saving and
        // returns false. Otherwise that subject is applied and saved.
        m_store.displayed.append(m_id);
        m_store.displayedOnEditPage.append(openOnEditPage);
        if (m_store.displaySubject.isEmpty())
            return false;
        m_props[PimProp::Subject] = m_store.displaySubject;
        return save();
    }
    bool save() override
    {
        // With failSave set, nothing is written and an unsaved item keeps kNoObject.
        if (m_store.failSave)
            return false;
        // A new item takes its id on its first save, from the same counter FakeStore::add uses.
        // tasks[m_id] creates the entry when it is absent.
        if (m_id == kNoObject)
            m_id = m_store.nextId++;
        FakeTask &t = m_store.tasks[m_id];
        t.subject = m_props.value(PimProp::Subject).toString();
        t.complete = m_props.value(PimProp::Complete).toBool() ? 1 : 0;
        // The due date and priority change only when the property has been set, so a saved
        // existing task keeps its stored values.
        if (m_props.contains(PimProp::DueDate))
            t.due = m_props.value(PimProp::DueDate).toDateTime();
        if (m_props.contains(PimProp::Importance)) {
            const int importance = m_props.value(PimProp::Importance).toInt();
            // Importance 2 becomes priority 1 (high), 0 becomes 3 (low), and anything else, 1
            // included, becomes 2 (normal).
            t.priority = importance == 2 ? 1 : importance == 0 ? 3 : 2;
        }
        return true;
    }
    // Returns true only if an entry existed.
    bool remove() override { return m_store.tasks.remove(m_id) > 0; }
    std::unique_ptr<IPimItem> copy() override
    {
        // The copy is saved at once, so it gets a new id and its own store entry unless failSave
        // is set.
        auto item = std::make_unique<FakeTaskItem>(m_store, kNoObject);
        item->m_props = m_props;
        item->save();
        return item;
    }

private:
    FakeStore &m_store;
    ObjectId m_id;
    QVariantMap m_props;
};

// ---------------------------------------------------------------- the object model

class FakeApp : public IPimApplication
{
public:
    explicit FakeApp(FakeStore &s) : m_s(s) {}
    // Each attempt is counted, failed ones included.
    bool logOn() override { ++m_s.logOns; return !m_s.failLogOn; }
    void logOff() override { ++m_s.logOffs; }
    std::unique_ptr<IPimFolder> defaultFolder(int n) override { return std::make_unique<FakeFolder>(m_s, n); }
    std::unique_ptr<IPimItem> createItem(ItemKind kind) override
    {
        // A task item starts unsaved. Any other kind becomes an appointment with a fresh oid from
        // nextOid, which joins the store only on save.
        if (kind == ItemKind::Task)
            return std::make_unique<FakeTaskItem>(m_s, kNoObject);
        FakeAppt a;
        a.oid = m_s.nextOid++;
        return std::make_unique<FakeItem>(m_s, a, false);
    }
    std::unique_ptr<IPimItem> itemFromOid(ObjectId id) override
    {
        // Task ids are checked first and appointments second. nullptr means the id is in neither.
        if (m_s.tasks.contains(id))
            return std::make_unique<FakeTaskItem>(m_s, id);
        const int i = m_s.indexOf(id);
        return i < 0 ? nullptr : std::make_unique<FakeItem>(m_s, m_s.appts[i], true);
    }
    CInfraredReceipt receiveInfrared() override
    {
        ++m_s.receives;
        // Each receive is counted and returns the same receipt.
        return m_s.receipt;
    }

private:
    FakeStore &m_s;
};

} // namespace

std::unique_ptr<IRecordDatabase> FakeStore::open(const QString &name, PropTag sortProperty,
                                                 IStoreNotificationReceiver *r)
{
    // Each open is counted and logged before any failure check, so failed opens appear in both.
    ++opens;
    opened.append(name);
    if (failOpen.contains(name))
        return nullptr;
    if (name == StoreDb::Tasks && sortProperty != 0) {
        if (refuseSorted)
            return nullptr;
        ++sortedOpens;
    }
    // A non-null receiver replaces the stored one; a null one keeps whichever came before.
    if (r)
        receiver = r;
    if (name == StoreDb::Tasks)
        return std::make_unique<FakeTaskDb>(*this, sortProperty != 0);
    // Any name other than Contacts or Categories gets the appointment database id.
    std::uint32_t id = StoreDbId::Appointments;
    if (name == StoreDb::Contacts) id = StoreDbId::Contacts;
    if (name == StoreDb::Categories) id = StoreDbId::Categories;
    return std::make_unique<FakeDb>(*this, name, id);
}

std::unique_ptr<IPimApplication> FakeStore::create()
{
    ++creates;
    if (failCreate)
        return nullptr;
    return std::make_unique<FakeApp>(*this);
}

int FakeStore::indexOf(ObjectId oid) const
{
    for (int i = 0; i < appts.size(); ++i) {
        if (appts[i].oid == oid)
            return i;
    }
    return -1;
}

void FakeStore::notify(int message, std::uint32_t dbId, ObjectId oid)
{
    // Forwards to the last receiver given to open. Before that, it does nothing.
    if (receiver)
        receiver->storeNotification(message, dbId, oid);
}

ObjectId FakeStore::add(const FakeTask &task)
{
    // Shares nextId with newly saved task items, so ids never collide and ascend in order of
    // addition.
    const ObjectId id = nextId++;
    tasks.insert(id, task);
    return id;
}
