// vCard reading: any bytes give contacts or a fault with its line, and contacts can be
// written again.
#include "platform/exchange/vcardformat.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const CExchangeResult r = CVCardFormat::read(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (r.ok)
        CVCardFormat::write(r.items);
    return 0;
}
