// vCalendar 1.0 reading: the input is the body of a calendar that says VERSION:1.0, so that
// every run takes the 1.0 road.
#include "platform/exchange/icalendarformat.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:1.0\r\n" +
                            QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)) + "\r\nEND:VCALENDAR\r\n";
    CICalendarFormat::read(text);
    return 0;
}
