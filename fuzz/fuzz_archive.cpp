// Side-file archive reading: the first byte of each step picks what is read next, so that
// every reading function meets every kind of truncated or lying input.
#include "sidefiles/archivereader.h"
#include "sidefiles/categoryitem.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    CArchiveReader in(bytes);
    if (data[0] & 1) {
        // A category table as the program keeps it.
        const int n = in.readCount(8);
        for (int i = 0; i < n && in.ok(); ++i) {
            CCategoryItem item;
            item.read(in);
        }
        return 0;
    }
    for (int step = 0; step < 64 && in.ok() && !in.atEnd(); ++step) {
        switch (in.readUInt16() % 7) {
        case 0: in.readInt32(); break;
        case 1: in.readUInt32(); break;
        case 2: in.readInt16(); break;
        case 3: in.readSystemTime(); break;
        case 4: in.readString(); break;
        case 5: in.readCount(4); break;
        default: in.readUInt16(); break;
        }
    }
    return 0;
}
