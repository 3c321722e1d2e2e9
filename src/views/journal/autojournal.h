// CAutoJournal: the entries the program writes by itself when an appointment, task or contact
// is viewed, added or removed, each only while its setting (JRNLVIEW, JRNLNEW, JRNLREM) is on.
#pragma once

#include "platform/store/storetypes.h"
#include "sidefiles/journalitem.h"

class IClock;
class IJournalSink;
class IProfileStore;

class CAutoJournal
{
public:
    enum class Action { Viewed, Added, Removed };

    CAutoJournal(IProfileStore &store, const IClock &clock, IJournalSink &sink);

    // Reads the three settings again.
    void readSettings();
    bool isOn(Action action) const;
    // Writes the entry for that item when its setting is on; `name` is the item's subject or
    // display name (empty when it was not found). True when an entry was written.
    bool log(Action action, int type, ObjectId id, const QString &name);

    // The entry's subject and text for an item of that journal type.
    static CJournalItem entryFor(Action action, int type, ObjectId id, const QString &name);

private:
    IProfileStore &m_store;
    const IClock &m_clock;
    IJournalSink &m_sink;
    bool m_on[3] = {false, false, false};
};
