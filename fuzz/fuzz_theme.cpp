// Theme files: any bytes give the nine values or nothing.
#include "settings/themefile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto values = CThemeFile::decode(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (values)
        CThemeFile::encode(*values);
    return 0;
}
