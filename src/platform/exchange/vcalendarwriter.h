// CVCalendarWriter: appointments and tasks as vCalendar 1.0 (.vcs, VERSION:1.0), the older
// form that small devices exchange. Recurrence rules are written in that version's grammar
// ("W1 MO WE #10"); a rule that grammar cannot say is written in iCalendar form, which the
// reader of this program also takes. Texts with line breaks or non-ASCII characters are
// quoted-printable UTF-8. Times as in the iCalendar writer: recurring and all-day times on
// the local clock, others in UTC; an all-day appointment runs from midnight to midnight.
#pragma once

#include "platform/exchange/exchangeitem.h"

#include <QByteArray>
#include <QDateTime>

class CVCalendarWriter
{
public:
    // `stamp` becomes each item's DCREATED. Each item's "Oid" makes its UID.
    static QByteArray write(const QList<CExchangeItem> &items, const QDateTime &stamp);
    // The rule in vCalendar 1.0 grammar; empty when that grammar cannot say it.
    static QString basicRule(const QString &rule);
};
