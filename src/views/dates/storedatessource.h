// CStoreDatesSource: the Dates and Day views' data as the view holds it: the appointment lists
// of the store (current list, day-spanning list), the category table, birthdays and
// anniversaries, the task array and the linked items. It only reads; the owners keep the data.
#pragma once

#include "views/dates/datessource.h"

#include <QHash>
#include <QPair>
#include <QSet>

class CApptStore;
class CCategoryTable;
class CPimStoreAccess;

class CStoreDatesSource : public IDatesSource
{
public:
    CStoreDatesSource(const CApptStore &appointments, const CCategoryTable &categories,
                      const CDateItemArray &dateItems, const QList<CTaskItem> &tasks)
        : m_appointments(appointments), m_categories(categories), m_dateItems(dateItems), m_tasks(tasks) {}

    const QList<CApptRecord> &appointments() const override;
    const QList<CApptSpanRecord> &spans() const override;
    // The spanning entry's appointment, looked up in the loaded lists by its start and
    // duration (the spanning list keeps no identifier); failing that, read from the
    // appointments database when the store access is given.
    SpanRead readSpanning(int index, CApptRecord *record) const override;
    void setStoreAccess(CPimStoreAccess *access) { m_access = access; }
    const CDateItemArray &dateItems() const override { return m_dateItems; }
    const QList<CTaskItem> &tasks() const override { return m_tasks; }
    // Every item passes until the category filters exist.
    bool acceptsAppointment(const CApptRecord &) const override { return true; }
    bool acceptsTask(const CTaskItem &) const override { return true; }
    bool categoryColour(const QString &name, KColor *colour) const override;
    // No pictures until the custom category icons exist.
    QList<QImage> categoryPictures(const CApptRecord &) const override { return {}; }
    // No links until the links exist.
    bool hasLinks(ObjectId) const override { return false; }

private:
    // Identifier of the spanning record with that start and duration, from one pass over the
    // database kept until the spanning list changes; kNoObject when there is none, -2 when
    // the database cannot be read.
    ObjectId spanningOid(const CApptSpanRecord &span) const;
    SpanRead readFromDatabase(ObjectId oid, CApptRecord *record) const;

    const CApptStore &m_appointments;
    CPimStoreAccess *m_access = nullptr;
    mutable QHash<QPair<qint64, int>, ObjectId> m_spanOids;
    mutable size_t m_spanSignature = 0;
    mutable bool m_spanOidsRead = false;
    const CCategoryTable &m_categories;
    const CDateItemArray &m_dateItems;
    const QList<CTaskItem> &m_tasks;
};
