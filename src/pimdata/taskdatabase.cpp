// CTaskDatabase: open-order rules, the property list and the record mapping of the task read.
#include "pimdata/taskdatabase.h"

#include "platform/clock.h"
#include "sidefiles/categorytable.h"
#include "platform/ui.h"

#include <algorithm>

namespace {
// Positions of the values in kProps and in each record read. Note is last, so dropping it leaves
// every other position unchanged.
enum Pos { Subject, Completed, Start, DateCompleted, Due, Priority, Reminder, Sensitivity,
           Categories, Recurrence, Note };

// The order here must match Pos, because fromValues reads each value by position.
const QList<PropTag> kProps = {TaskTag::Subject,     TaskTag::Complete,    TaskTag::StartDate,
                               TaskTag::DateCompleted, TaskTag::DueDate,    TaskTag::Priority,
                               TaskTag::ReminderSet, TaskTag::Sensitivity, TaskTag::Categories,
                               TaskTag::Recurrence,  TaskTag::Note};

const QDateTime &noDateValue()
{
    // Built once on first use; due dates are compared with it by value to recognise the store's
    // "no date".
    static const QDateTime value(QDate(4501, 1, 1), QTime(0, 0), Qt::UTC);
    return value;
}

// Integer values travel through their decimal text; a value that is not found gives 0.
int number(const QList<CPropValue> &values, int pos)
{
    // A record shorter than the tag list yields 0 for the positions it lacks.
    return pos < values.size() ? CCategoryTable::propNumber(values[pos]) : 0;
}

bool hasBlob(const QList<CPropValue> &values, int pos)
{
    // The recurrence and note flags need a found, non-empty blob; an empty blob counts as absent.
    return pos < values.size() && values[pos].found && !values[pos].blob.isEmpty();
}

// The file time as stored: its UTC fields become the calendar value unchanged.
QDateTime dateOr(const QList<CPropValue> &values, int pos, const QDateTime &fallback)
{
    // A missing, unfound or invalid time takes the fallback: start and completion dates take now,
    // and the due date takes the no-date value.
    if (pos >= values.size() || !values[pos].found || !values[pos].fileTime.isValid())
        return fallback;
    const QDateTime utc = values[pos].fileTime.toUTC();
    // Rebuilt from the UTC fields so that, like every other calendar value, it carries Qt::UTC:
    // 14:00Z stays 14:00.
    return QDateTime(utc.date(), utc.time(), Qt::UTC);
}
} // namespace

CTaskDatabase::CTaskDatabase(IRecordDatabaseStore &store, IUi &ui, const IClock &clock,
                             IStoreNotificationReceiver *receiver)
    : m_store(store), m_ui(ui), m_clock(clock), m_receiver(receiver)
{
}

CTaskDatabase::~CTaskDatabase() = default;

void CTaskDatabase::say(const QString &text) const
{
    m_ui.message(text);
}

std::uint32_t CTaskDatabase::databaseId() const
{
    // Gives 0 before the first open and while the handle is missing.
    return m_db ? m_db->databaseId() : 0;
}

QList<PropTag> CTaskDatabase::propertyList(bool showNote)
{
    // Without notes the last tag is cut, so ten tags are read instead of eleven.
    return showNote ? kProps : kProps.mid(0, kProps.size() - 1);
}

int CTaskDatabase::mapStoredPriority(int stored)
{
    switch (stored) {
    case 1: return CTaskItem::High;
    case 3: return CTaskItem::Low;
    default: return CTaskItem::Normal; // 0, 2 and anything unknown
    }
}

void CTaskDatabase::open(int taskSort)
{
    // For due-date order the store is asked for a sorted handle first. If it refuses, an unsorted
    // handle is opened and sorting moves into memory, while the open order is still recorded as
    // due date.
    if (taskSort == TaskSort::DueDate) {
        m_db = m_store.open(StoreDb::Tasks, kDueDateProp, m_receiver);
        if (!m_db) {
            m_db = m_store.open(StoreDb::Tasks, 0, m_receiver);
            m_sortInMemory = true;
        }
        m_openOrder = TaskSort::DueDate;
    } else {
        m_db = m_store.open(StoreDb::Tasks, 0, m_receiver);
        m_openOrder = 0;
    }
    m_state = m_db ? State::Open : State::Invalid;
}

bool CTaskDatabase::reload(int taskSort, bool showNote, const CCategoryTable &categories,
                           QList<CTaskItem> *tasks)
{
    // A handle opened in the wrong order is dropped unless sorting is done in memory. For example,
    // open order 0 with TASKSORT 6 and no in-memory sort closes the handle and reopens it sorted.
    if (m_state != State::Closed && m_openOrder != taskSort && !m_sortInMemory) {
        m_db.reset();
        m_state = State::Closed;
    }
    if (m_state == State::Closed) {
        open(taskSort);
    } else {
        // A kept handle is rewound. Any position other than 0, including -1 for a missing handle,
        // is reported, and reading continues.
        m_openOrder = taskSort;
        const int position = m_db ? m_db->seekToBeginning() : -1;
        if (position != 0)
            say(QStringLiteral("Task db : UGHH!!"));
    }
    // The array is emptied before the open check, so a failed open leaves no stale tasks behind.
    tasks->clear();
    if (m_state == State::Invalid) {
        say(QStringLiteral("Unable To open Tasks db"));
        return false;
    }

    const QList<PropTag> tags = propertyList(showNote);
    const QDateTime now = m_clock.now();
    // The current time becomes wall-clock fields in the UTC carrier, to match how stored file
    // times are read.
    const QDateTime nowFields(now.date(), now.time(), Qt::UTC);
    QList<CPropValue> values;
    // Reading stops when readRecord returns 0; each nonzero identifier adds one task built from
    // the values just read.
    while (const ObjectId id = m_db->readRecord(tags, &values))
        tasks->append(fromValues(values, id, nowFields, categories));

    // The in-memory sort runs only when the store refused its sorted handle and due-date order is
    // wanted.
    if (m_sortInMemory && m_openOrder == TaskSort::DueDate) {
        m_ui.setWaitCursor(true);
        sortByDueDay(tasks);
        m_ui.setWaitCursor(false);
    }
    m_tasksLoaded = true;
    return true;
}

CTaskItem CTaskDatabase::fromValues(const QList<CPropValue> &values, ObjectId id,
                                    const QDateTime &now, const CCategoryTable &categories)
{
    CTaskItem task;
    task.oid = id;
    if (!values.isEmpty())
        task.subject = CCategoryTable::propText(values[Subject]);
    task.completed = number(values, Completed) != 0 ? 1 : 0;
    task.startDate = dateOr(values, Start, now);
    task.dateCompleted = dateOr(values, DateCompleted, now);
    // A record without a due-date value counts as undated, like the store's own "no date".
    const QDateTime due = dateOr(values, Due, noDateValue());
    if (due != noDateValue()) {
        task.dueDate = due;
        task.hasDueDate = 1;
    }
    task.priority = mapStoredPriority(number(values, Priority));
    task.reminderSet = number(values, Reminder) != 0 ? 1 : 0;
    task.isPrivate = number(values, Sensitivity) != 0 ? 1 : 0;
    // Category names are filled only when the record reached that position.
    if (Categories < values.size())
        categories.namesFromBitSet(values[Categories], &task.categories);
    task.recurring = hasBlob(values, Recurrence) ? 1 : 0;
    task.hasNote = hasBlob(values, Note) ? 1 : 0;
    return task;
}

void CTaskDatabase::sortByDueDay(QList<CTaskItem> *tasks)
{
    // stable_sort keeps store order among equal keys. A dated task sorts before an undated one,
    // two undated tasks compare equal, and two dated tasks compare by day only, so 09:00 and 17:00
    // on the same day keep their read order.
    std::stable_sort(tasks->begin(), tasks->end(), [](const CTaskItem &a, const CTaskItem &b) {
        if (a.hasDue() != b.hasDue())
            return a.hasDue();
        return a.hasDue() && a.dueDay() < b.dueDay();
    });
}

bool CTaskDatabase::sortChangeNeedsReload(int oldSort, int newSort) const
{
    // Moving to due date needs a reload unless an open handle already has that order. Leaving due
    // date needs one only when the handle is not unsorted. Any other change is served by the same
    // handle.
    if (newSort == TaskSort::DueDate)
        return !(isOpen() && m_openOrder == TaskSort::DueDate);
    if (oldSort == TaskSort::DueDate)
        return m_openOrder != 0;
    return false;
}
