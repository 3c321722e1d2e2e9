// CAutoJournal: the automatic entries' texts and their settings.
#include "views/journal/autojournal.h"

#include "platform/clock.h"
#include "platform/profilestore.h"
#include "settings/settingstable.h"
#include "views/journal/journalsink.h"

namespace {
// The word that opens each entry's subject and text; the empty string is reached only for a value
// outside the enum.
const char *verb(CAutoJournal::Action action)
{
    switch (action) {
    case CAutoJournal::Action::Viewed: return "Viewed";
    case CAutoJournal::Action::Added: return "Added";
    case CAutoJournal::Action::Removed: return "Removed";
    }
    return "";
}
} // namespace

CAutoJournal::CAutoJournal(IProfileStore &store, const IClock &clock, IJournalSink &sink)
    : m_store(store), m_clock(clock), m_sink(sink)
{
    readSettings();
}

void CAutoJournal::readSettings()
{
    const SettingId ids[] = {SettingId::JrnlView, SettingId::JrnlNew, SettingId::JrnlRem};
    // The ids follow the Action order Viewed, Added, Removed, so m_on[int(action)] finds the right
    // setting. Any nonzero stored value counts as on.
    for (int i = 0; i < 3; ++i)
        m_on[i] = m_store.readInt(kSettingsSection, CSettingsTable::name(ids[i]), CSettingsTable::defaultValue(ids[i])) != 0;
}

bool CAutoJournal::isOn(Action action) const
{
    return m_on[int(action)];
}

CJournalItem CAutoJournal::entryFor(Action action, int type, ObjectId id, const QString &name)
{
    CJournalItem item;
    item.m_type = type;
    item.m_itemId = id;
    const QString v = QString::fromLatin1(verb(action));
    switch (type) {
    case JournalType::Appointment:
        // An appointment that was not found leaves both texts empty.
        if (!name.isEmpty()) {
            // Example: Added with the name "Lunch" gives the subject "Added Appt: Lunch" and the
            // text "Added Appointment 'Lunch'".
            item.m_subject = QStringLiteral("%1 Appt: %2").arg(v, name);
            item.m_entry = QStringLiteral("%1 Appointment '%2'").arg(v, name);
        }
        break;
    case JournalType::Task:
        item.m_subject = item.m_entry = QStringLiteral("%1 Task: %2").arg(v, name);
        break;
    case JournalType::Contact:
        item.m_subject = item.m_entry = QStringLiteral("%1 Contact: %2").arg(v, name);
        break;
    // Any other type (Document, Entry) keeps both texts empty.
    default:
        break;
    }
    return item;
}

bool CAutoJournal::log(Action action, int type, ObjectId id, const QString &name)
{
    // A failed create or copy reports no item: there is nothing to log.
    if (!isOn(action) || id == kNoObject)
        return false;
    CJournalItem item = entryFor(action, type, id, name);
    // The time is stamped here rather than in entryFor, which stays static and needs no clock.
    item.m_when = m_clock.now();
    m_sink.addEntry(item);
    return true;
}
