// Recurrence rules from files: every accepted rule expands a month far from its start in
// bounded time.
#include "platform/recurrence/recurrence.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 300)
        return 0;
    const QString rule = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!CRecurrence::isValidRule(rule))
        return 0;
    const QDateTime start(QDate(1990, 1, 31), QTime(9, 30), Qt::UTC);
    CRecurrence::expand(rule, start, false, {start.addDays(1)}, QDateTime(QDate(2026, 3, 1), QTime(0, 0), Qt::UTC),
                        QDateTime(QDate(2026, 4, 1), QTime(0, 0), Qt::UTC), 5000);
    return 0;
}
