// CTaskItem: predicates over one task. Day comparisons look at the calendar day only.
#include "pimdata/taskitem.h"

#include "sidefiles/archivereader.h"
#include "sidefiles/archivewriter.h"

QDateTime CTaskItem::zeroDate()
{
    // Day 0 of the day count, carried in Qt::UTC like the other calendar values; every date field
    // starts with it.
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
}

bool CTaskItem::hasCategory(const QString &name) const
{
    // Whole names are compared without regard to case, so "Work" matches "work" but not
    // "Workshop".
    for (const QString &own : categories) {
        if (own.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool CTaskItem::subjectContains(const QString &lowerText) const
{
    // Only the subject is lower-cased here, so capitals in lowerText never match: "Milk" finds
    // nothing even in the subject "Milk".
    return subject.toLower().contains(lowerText);
}

bool CTaskItem::isDueBeforeOrUndated(const QDate &day) const
{
    // Both predicates compare calendar dates only. With a due date of 5 May 17:00, the day 5 May
    // is neither before nor after the due day.
    return !hasDue() || day < dueDay();
}

bool CTaskItem::isOverdue(const QDate &day) const
{
    return hasDue() && day > dueDay();
}

void CTaskItem::serialize(CArchiveWriter &archive) const
{
    archive.writeString(subject);
    // The write order is the archive layout, and the reader below must follow it field for field.
    archive.writeInt32(reserved);
    archive.writeInt32(completed);
    archive.writeInt32(hasDueDate);
    archive.writeInt32(oid);
    archive.writeInt32(priority);
    archive.writeInt32(reminderSet);
    archive.writeInt32(isPrivate);
    archive.writeInt32(hasNote);
    archive.writeInt32(recurring);
    archive.writeInt32(offsetIndex);
    // Calendar words of the stored wall-clock value, without any zone shift.
    archive.writeSystemTime(ArchiveSystemTime::fromDateTime(dueDate));
    archive.writeCount(categories.size());
    for (const QString &name : categories)
        archive.writeString(name);
}

bool CTaskItem::serialize(CArchiveReader &archive)
{
    categories.clear();
    subject = archive.readString();
    reserved = archive.readInt32();
    completed = archive.readInt32();
    hasDueDate = archive.readInt32();
    oid = archive.readInt32();
    priority = archive.readInt32();
    reminderSet = archive.readInt32();
    isPrivate = archive.readInt32();
    hasNote = archive.readInt32();
    recurring = archive.readInt32();
    offsetIndex = archive.readInt32();
    // Words taken as they are: a local conversion would move times of a daylight-saving gap.
    const ArchiveSystemTime words = archive.readSystemTime();
    const QDate day(words.year, words.month, words.day);
    const QTime time(words.hour, words.minute, words.second, words.milliseconds);
    // dueDate is replaced only when the read succeeded and the words form a real date and time;
    // otherwise it keeps its earlier value.
    if (archive.ok() && day.isValid() && time.isValid())
        dueDate = QDateTime(day, time, Qt::UTC);
    const int count = archive.readCount(1);
    // The loop stops at the first failed read, so a cut-off list keeps the names read so far and
    // the method returns false.
    for (int i = 0; i < count && archive.ok(); ++i)
        categories.append(archive.readString());
    return archive.ok();
}
