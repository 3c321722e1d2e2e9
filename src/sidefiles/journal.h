// CJournal: the journal's entries, newest first, and their side file jrnlinfo.kpd (a count,
// then each CJournalItem in array order). The owner saves after every change so that nothing
// the user confirmed waits for the exit. The file is written only after it was loaded, and a
// file found damaged is not overwritten with less until the journal was changed.
#pragma once

#include "sidefiles/journalitem.h"

#include <QList>

class CSideFileFolder;

class CJournal
{
public:
    static const QString &fileName(); // "jrnlinfo.kpd"

    // Inserts before the first entry that is older, else appends: newest first, and an entry
    // goes behind those of the same date and time. Returns its index.
    int add(const CJournalItem &item);
    void removeAt(int index);
    // The entry at index replaced by the edited one, moved to its place by date and time.
    int replace(int index, const CJournalItem &item);

    // "%d/%d-%d:%02d%s": month/day-hour:minute, with "a" or "p" unless in 24-hour form.
    static QString dateText(const QDateTime &when, bool hour24);

    void load(const CSideFileFolder &folder);
    // False when it was not written (not loaded yet, damaged and unchanged, or a write error).
    bool save(const CSideFileFolder &folder) const;

    const QList<CJournalItem> &items() const { return m_items; }
    bool loaded() const { return m_loaded; }

private:
    QList<CJournalItem> m_items;
    bool m_loaded = false;
    bool m_damaged = false;
    bool m_changed = false;
};
