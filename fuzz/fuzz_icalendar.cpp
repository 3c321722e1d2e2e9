// iCalendar reading: any bytes give items or a fault with its line, and what was read can be
// written again.
#include "platform/exchange/icalendarformat.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const CExchangeResult r = CICalendarFormat::read(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (r.ok)
        CICalendarFormat::write(r.items, QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC));
    return 0;
}
