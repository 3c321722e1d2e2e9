// vCard reading (versions 2.1, 3.0 and 4.0) and writing (3.0) for contacts: names, company,
// every telephone number, three e-mail addresses, web page, home/work/other addresses,
// birthday and anniversary (local dates at 00:00), spouse, children, assistant, categories
// and note, under the object-model names of pimprops.h.
#pragma once

#include "platform/exchange/exchangeitem.h"

#include <QByteArray>

class CVCardFormat
{
public:
    // Reads every BEGIN:VCARD ... END:VCARD; on the first fault the result names its line
    // and holds no items.
    static CExchangeResult read(const QByteArray &text);
    static QByteArray write(const QList<CExchangeItem> &contacts);
};
