// CTaskItem: one task of the store's "Tasks Database" held in memory by value.
// Calendar values (start, due, completed) are wall-clock date-times kept in a QDateTime with
// Qt::UTC as a plain, zone-free carrier: they are the store's values as stored, never shifted
// between zones. "Zero" is 30 December 1899 00:00, the start of the day count.
#pragma once

#include "platform/store/storetypes.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

class CArchiveReader;
class CArchiveWriter;

class CTaskItem
{
public:
    // Stored values of the task's priority field (what the views group by).
    enum Priority { Low = 0, Normal = 1, High = 2 };

    static QDateTime zeroDate();

    ObjectId oid = kNoObject;   // -1: not a stored task (e.g. a master-list entry)
    int offsetIndex = 0;        // master lists: index 0-11 into the "When:" choices
    int reserved = 6;           // carried through the archive unchanged
    int completed = 0;          // 0/1
    int hasDueDate = 0;         // 0/1: dueDate holds a real date
    QString subject;
    QDateTime startDate = zeroDate();
    QDateTime dueDate = zeroDate();
    QDateTime dateCompleted = zeroDate();
    int priority = Normal;      // Low, Normal, High
    int reminderSet = 0;        // 0/1
    int isPrivate = 0;          // 0/1: sensitivity private
    int hasNote = 0;            // 0/1: only filled when notes are read
    int recurring = 0;          // 0/1
    QStringList categories;     // names in store order

    static const char *className() { return "CTaskItem"; }
    static constexpr int kSchema = 1;

    // The archive form (master task lists): subject, reserved, completed, has due date, object
    // identifier, priority, reminder set, private, has note, recurring, offset index, due date
    // (eight 16-bit words), category count and names. Start and completion dates are not kept.
    void serialize(CArchiveWriter &archive) const;
    // Reads the same form; the category list is emptied first. False when the bytes ran out.
    bool serialize(CArchiveReader &archive);

    void setSubject(const QString &text) { subject = text; }
    void setStartDate(const QDateTime &at) { startDate = at; }
    void setDueDate(const QDateTime &at) { dueDate = at; }
    void setDateCompleted(const QDateTime &at) { dateCompleted = at; }

    // Case-insensitive match against any of the task's category names.
    bool hasCategory(const QString &name) const;
    // The subject, lower-cased, contains `lowerText` (already lower-cased by the caller).
    bool subjectContains(const QString &lowerText) const;
    // No due date, or `day` lies before the due day (time of day ignored).
    bool isDueBeforeOrUndated(const QDate &day) const;
    // Has a due date and `day` lies after the due day: due today is not overdue.
    bool isOverdue(const QDate &day) const;

    bool isCompleted() const { return completed != 0; }
    bool isPrivateTask() const { return isPrivate != 0; }
    bool hasDue() const { return hasDueDate != 0; }
    QDate dueDay() const { return dueDate.date(); }
};
