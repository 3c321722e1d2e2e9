// iCalendar (.ics, RFC 5545) and vCalendar 1.0 (.vcs) reading and iCalendar writing, with
// libical: VEVENT becomes an appointment, VTODO a task (properties as in pimprops.h).
// Times: UTC ("Z") and TZID times are converted to local time, floating times are taken as
// local; all-day events start at local midnight and last whole days (1440 minutes each).
#pragma once

#include "platform/exchange/exchangeitem.h"

#include <QByteArray>
#include <QDateTime>

class CICalendarFormat
{
public:
    // Reads every VEVENT and VTODO; on the first fault the result names its line and holds
    // no items.
    static CExchangeResult read(const QByteArray &text);
    // Writes appointments and tasks as one VCALENDAR (version 2.0). `stamp` is the DTSTAMP.
    // Each item's "Oid" property, when present, makes its UID.
    static QByteArray write(const QList<CExchangeItem> &items, const QDateTime &stamp);

    // A detached occurrence of a recurring appointment travels as a VEVENT with its series'
    // UID and a RECURRENCE-ID. Read: an event's UID as the property named here, and its
    // RECURRENCE-ID as PimProp::OccurrenceStart. Written: the UID from PimProp::SeriesOid
    // and the RECURRENCE-ID from PimProp::OccurrenceStart when an item has both.
    static inline const QString Uid = QStringLiteral("Uid");
};
