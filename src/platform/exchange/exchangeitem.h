// One item read from or written to an exchange file (iCalendar, vCalendar, vCard): its kind
// and its object-model properties by name (see pimprops.h; dates as local QDateTime), plus
// the line of the file where it began.
#pragma once

#include "platform/store/storetypes.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

struct CExchangeItem
{
    ItemKind kind = ItemKind::Appointment;
    QVariantMap properties;
    int line = 0; // 1-based line of its BEGIN in the file it came from
};

// The outcome of reading one file: the items, or the first fault with its line.
struct CExchangeResult
{
    bool ok = true;
    int line = 0;    // line of the fault (1-based), 0 when none
    QString message; // what is wrong, without the file name
    QList<CExchangeItem> items;
    QStringList warnings; // "LINE: what" for values taken differently (an unknown time zone)
};
