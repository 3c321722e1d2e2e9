// IJournalLookup: the name of the store item a journal entry names, for the "Journal" dialog's
// label; nullopt when the item no longer exists.
#pragma once

#include "platform/store/storetypes.h"

#include <QString>
#include <optional>

class IJournalLookup
{
public:
    virtual ~IJournalLookup() = default;
    // `type` is the entry's JournalType (Appointment, Task or Contact).
    virtual std::optional<QString> itemName(int type, ObjectId id) = 0;
};
