// CStoreDatesSource: the Dates and Day views' data as the view holds it: the appointment lists
// of the store (current list, day-spanning list), the category table, birthdays and
// anniversaries, the task array and the linked items. It only reads; the owners keep the data.
#pragma once

#include "views/dates/datessource.h"
#include "views/tasks/taskelementspainter.h"

class CApptStore;
class CCategoryTable;
class CFilterTable;
struct CViewSettings;

class CStoreDatesSource : public IDatesSource
{
public:
    CStoreDatesSource(const CApptStore &appointments, const CCategoryTable &categories,
                      const CDateItemArray &dateItems, const QList<CTaskItem> &tasks)
        : m_appointments(appointments), m_categories(categories), m_dateItems(dateItems), m_tasks(tasks) {}

    const QList<CApptRecord> &appointments() const override;
    const QList<CApptSpanRecord> &spans() const override;
    // The spanning entry's appointment by the entry's identifier: from the loaded lists when
    // they hold it (same item, same start), otherwise read from the store; the loaded range
    // need not reach back to the day it began.
    SpanRead readSpanning(int index, CApptRecord *record) const override;
    const CDateItemArray &dateItems() const override { return m_dateItems; }
    const QList<CTaskItem> &tasks() const override { return m_tasks; }
    // The category filter in force (CURFILTER for this run); tasks are never filtered.
    bool acceptsAppointment(const CApptRecord &record) const override;
    bool acceptsTask(const CTaskItem &) const override { return true; }
    bool categoryColour(const QString &name, KColor *colour) const override;
    // The pictures of the appointment's categories in its order (none until pictures are set).
    QList<QImage> categoryPictures(const CApptRecord &record) const override;
    void setCategoryPictures(const CTaskElementsPainter::ICategoryPictures *pictures) { m_pictures = pictures; }
    // The filters and the settings that name the current one (both must outlive this object).
    void setFilters(const CFilterTable *filters, const CViewSettings *settings)
    {
        m_filters = filters;
        m_settings = settings;
    }
    // No links until the links exist.
    bool hasLinks(ObjectId) const override { return false; }

private:
    bool findLoaded(const CApptSpanRecord &span, CApptRecord *record) const;

    const CApptStore &m_appointments;
    const CCategoryTable &m_categories;
    const CDateItemArray &m_dateItems;
    const QList<CTaskItem> &m_tasks;
    const CTaskElementsPainter::ICategoryPictures *m_pictures = nullptr;
    const CFilterTable *m_filters = nullptr;
    const CViewSettings *m_settings = nullptr;
};
