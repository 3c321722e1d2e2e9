// IJournalSink: where entries written by the program go (the journal area adds them by the
// insertion rule, saves and shows them).
#pragma once

#include "sidefiles/journalitem.h"

class IJournalSink
{
public:
    virtual ~IJournalSink() = default;
    virtual void addEntry(const CJournalItem &item) = 0;
};
