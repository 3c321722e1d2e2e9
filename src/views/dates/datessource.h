// IDatesSource: the data the Dates and Day views draw, as the view holds it: the current
// appointment list (sorted by start), the day-spanning list, birthdays and anniversaries, the
// tasks, and the filter, category and link questions asked of single items.
#pragma once

#include "pimdata/apptrecord.h"
#include "pimdata/apptspanrecord.h"
#include "pimdata/dateitemarray.h"
#include "pimdata/taskitem.h"
#include "platform/canvas.h"

#include <QImage>
#include <QList>

class IDatesSource
{
public:
    virtual ~IDatesSource() = default;

    virtual const QList<CApptRecord> &appointments() const = 0; // sorted by start
    virtual const QList<CApptSpanRecord> &spans() const = 0;     // appointments ending on a later day
    // Reading the appointment behind an entry of spans(): read; not held by the store any more
    // (the entry is passed over); or the read failed (the scan of the spanning list ends).
    enum class SpanRead { Read, Missing, Failed };
    virtual SpanRead readSpanning(int index, CApptRecord *record) const = 0;
    virtual const CDateItemArray &dateItems() const = 0;
    virtual const QList<CTaskItem> &tasks() const = 0;

    // The category filter in force; everything passes until filters are set.
    virtual bool acceptsAppointment(const CApptRecord &) const { return true; }
    virtual bool acceptsTask(const CTaskItem &) const { return true; }
    // Colour of the category of that name (first match ignoring case); false when none matches.
    virtual bool categoryColour(const QString &name, KColor *colour) const
    {
        Q_UNUSED(name);
        Q_UNUSED(colour);
        return false;
    }
    // The 8 x 8 category pictures of an appointment, in order.
    virtual QList<QImage> categoryPictures(const CApptRecord &) const { return {}; }
    // The item has links to other items.
    virtual bool hasLinks(ObjectId) const { return false; }
};
