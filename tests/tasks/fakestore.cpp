// The in-memory task store of the task tests.
#include "fakestore.h"

#include <algorithm>

namespace {
// Builds a value carrying only the tag and the found flag; the caller fills in the rest.
CPropValue value(PropTag tag, bool found)
{
    CPropValue v;
    v.tag = tag;
    v.found = found;
    return v;
}

// Walks task ids in the order taken at the last seekToBeginning, which the constructor also runs.
// Tasks added later are not seen until the next rewind.
class FakeDb : public IRecordDatabase
{
public:
    FakeDb(FakeTaskStore &store, bool sorted) : m_store(store), m_sorted(sorted) { seekToBeginning(); }
    std::uint32_t databaseId() const override { return StoreDbId::Tasks; }
    int seekToBeginning() override
    {
        // QMap keys come out ascending, so the unsorted order is identifier order.
        m_order = m_store.tasks.keys();
        if (m_sorted) {
            // The stable sort keeps identifier order among equal due dates, including every task
            // without one.
            std::stable_sort(m_order.begin(), m_order.end(), [&](ObjectId a, ObjectId b) {
                const QDateTime da = due(a), db = due(b);
                return da < db;
            });
        }
        m_pos = 0;
        // Returns whatever code the test put in seekResult.
        return m_store.seekResult;
    }
    // Seeking to a single record always fails.
    bool seekToRecord(ObjectId) override { return false; }
    ObjectId readRecord(const QList<PropTag> &tags, QList<CPropValue> *values) override
    {
        values->clear();
        // An exhausted cursor returns 0 with an already cleared list.
        if (m_pos >= m_order.size())
            return 0;
        const ObjectId id = m_order[m_pos++];
        const FakeTask &t = m_store.tasks[id];
        for (PropTag tag : tags) {
            CPropValue v = value(tag, true);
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
    // A valid due date is labelled UTC with its date and time of day unchanged. A missing one
    // becomes PimProp::NoDate at midnight UTC.
    QDateTime due(ObjectId id) const
    {
        const FakeTask &t = m_store.tasks[id];
        if (t.due.isValid())
            return QDateTime(t.due.date(), t.due.time(), Qt::UTC);
        return QDateTime(PimProp::NoDate, QTime(0, 0), Qt::UTC);
    }
    FakeTaskStore &m_store;
    bool m_sorted;
    QList<ObjectId> m_order;
    int m_pos = 0;
};

class FakeItem : public IPimItem
{
public:
    // An existing task loads only its subject and completion into the property map; the rest stays
    // unset until set.
    FakeItem(FakeTaskStore &store, ObjectId id) : m_store(store), m_id(id)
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
    void display(bool) override
    {
        // An empty displaySubject stands for leaving without saving. Otherwise that subject is
        // applied and saved, and the save result is dropped.
        if (!m_store.displaySubject.isEmpty()) {
            m_props[PimProp::Subject] = m_store.displaySubject;
            save();
        }
    }
    bool save() override
    {
        if (m_store.failSave)
            return false;
        // A new item takes its id on its first save, from the counter FakeTaskStore::add also
        // uses. tasks[m_id] creates the entry if it is absent.
        if (m_id == kNoObject)
            m_id = m_store.nextId++;
        FakeTask &t = m_store.tasks[m_id];
        t.subject = m_props.value(PimProp::Subject).toString();
        t.complete = m_props.value(PimProp::Complete).toBool() ? 1 : 0;
        if (m_props.contains(PimProp::DueDate))
            t.due = m_props.value(PimProp::DueDate).toDateTime();
        if (m_props.contains(PimProp::Importance)) {
            const int importance = m_props.value(PimProp::Importance).toInt();
            // Importance 2 becomes priority 1, 0 becomes 3, and anything else becomes 2.
            t.priority = importance == 2 ? 1 : importance == 0 ? 3 : 2;
        }
        return true;
    }
    bool remove() override { return m_store.tasks.remove(m_id) > 0; }
    std::unique_ptr<IPimItem> copy() override
    {
        // The copy is saved at once, so it gets its own new id unless failSave is set.
        auto item = std::make_unique<FakeItem>(m_store, kNoObject);
        item->m_props = m_props;
        item->save();
        return item;
    }

private:
    FakeTaskStore &m_store;
    ObjectId m_id;
    QVariantMap m_props;
};

class FakeApp : public IPimApplication
{
public:
    explicit FakeApp(FakeTaskStore &store) : m_store(store) {}
    bool logOn() override { ++m_store.logOns; return !m_store.failLogOn; }
    void logOff() override { ++m_store.logOffs; }
    // There are no folders, and createItem makes a task whatever kind is asked for.
    std::unique_ptr<IPimFolder> defaultFolder(int) override { return nullptr; }
    std::unique_ptr<IPimItem> createItem(ItemKind) override
    {
        return std::make_unique<FakeItem>(m_store, kNoObject);
    }
    std::unique_ptr<IPimItem> itemFromOid(ObjectId id) override
    {
        if (!m_store.tasks.contains(id))
            return nullptr;
        return std::make_unique<FakeItem>(m_store, id);
    }
    // Infrared receive always fails.
    bool receiveInfrared() override { return false; }

private:
    FakeTaskStore &m_store;
};
} // namespace

ObjectId FakeTaskStore::add(const FakeTask &task)
{
    const ObjectId id = nextId++;
    tasks.insert(id, task);
    return id;
}

std::unique_ptr<IRecordDatabase> FakeTaskStore::open(const QString &name, PropTag sortProperty,
                                                     IStoreNotificationReceiver *)
{
    // Each open is counted before any failure check. Only the Tasks name opens, and failOpen fails
    // every open. The receiver is ignored.
    ++opens;
    if (failOpen || name != StoreDb::Tasks)
        return nullptr;
    if (sortProperty != 0) {
        // refuseSorted fails only opens that ask for a sort property; the others still succeed.
        if (refuseSorted)
            return nullptr;
        ++sortedOpens;
    }
    return std::make_unique<FakeDb>(*this, sortProperty != 0);
}

std::unique_ptr<IPimApplication> FakeTaskStore::create()
{
    return std::make_unique<FakeApp>(*this);
}
