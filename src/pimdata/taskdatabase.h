// CTaskDatabase: reads the store's "Tasks Database" into the task array. It keeps the
// database handle between reloads and reopens it when the wanted order changes: sorted on the
// due date for TASKSORT 6 (or unsorted plus an in-memory due-date order when the store refuses
// that sort), unsorted otherwise. File times are taken as stored (no zone shift).
//
// Handle states: Closed (never opened or closed for a reopen) -> Open | Invalid by open();
// Open/Invalid -> Closed when the open order differs from TASKSORT and no in-memory sort is in
// use. An Invalid handle is kept, so later reloads report the failure again.
#pragma once

#include "pimdata/taskitem.h"
#include "platform/store/pimprops.h"
#include "platform/store/recorddatabase.h"
#include "settings/sortorder.h"

#include <QList>
#include <memory>

class CCategoryTable;
class IClock;
class IUi;

class CTaskDatabase
{
public:
    static constexpr PropTag kDueDateProp = TaskTag::DueDate;
    static constexpr int kNoDateDayNumber = 949998;  // 4501-01-01: the store's "no date"

    // `ui` shows the reader's messages; readers off the user-interface thread pass one that
    // hands them over to it.
    CTaskDatabase(IRecordDatabaseStore &store, IUi &ui, const IClock &clock,
                  IStoreNotificationReceiver *receiver = nullptr);
    ~CTaskDatabase();

    // Empties `tasks` and reads every record into it, in store order or in due-date order for
    // TASKSORT 6. Shows "Unable To open Tasks db" and returns false (tasks empty) when the
    // database cannot be opened; a misplaced seek shows "Task db : UGHH!!" and reading goes on.
    // Category names come from the category bit set through `categories`.
    bool reload(int taskSort, bool showNote, const CCategoryTable &categories,
                QList<CTaskItem> *tasks);

    // Whether switching TASKSORT from `oldSort` to `newSort` must reload the tasks so that the
    // handle is reopened in the right order.
    bool sortChangeNeedsReload(int oldSort, int newSort) const;

    bool isOpen() const { return m_state == State::Open; }
    bool openFailed() const { return m_state == State::Invalid; }
    int openOrder() const { return m_openOrder; }
    bool sortsInMemory() const { return m_sortInMemory; }
    bool tasksLoaded() const { return m_tasksLoaded; }
    std::uint32_t databaseId() const;

    // The property tags read, in order; the note only when it is shown.
    static QList<PropTag> propertyList(bool showNote);
    // Stored priority value to CTaskItem::Priority: 1 high, 0 and 2 normal, 3 low.
    static int mapStoredPriority(int stored);
    // Stable due-date order: dated tasks first by due day (times ignored), undated after;
    // equal keys keep their order.
    static void sortByDueDay(QList<CTaskItem> *tasks);
    // Builds one record from the values of propertyList(), by position.
    // Dates that the record lacks take `now` (wall-clock fields).
    static CTaskItem fromValues(const QList<CPropValue> &values, ObjectId id, const QDateTime &now,
                                const CCategoryTable &categories);

private:
    enum class State { Closed, Open, Invalid };
    void open(int taskSort);
    void say(const QString &text) const;

    IRecordDatabaseStore &m_store;
    IUi &m_ui;
    const IClock &m_clock;
    IStoreNotificationReceiver *m_receiver;
    std::unique_ptr<IRecordDatabase> m_db;
    State m_state = State::Closed;
    int m_openOrder = 0;       // 0 unsorted, 6 due date
    bool m_sortInMemory = false;
    bool m_tasksLoaded = false;
};
