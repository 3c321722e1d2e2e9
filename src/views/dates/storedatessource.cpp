// CStoreDatesSource: the store's lists seen by the Dates and Day views.
#include "views/dates/storedatessource.h"

#include "pimdata/apptstore.h"
#include "settings/viewsettings.h"
#include "sidefiles/categorytable.h"
#include "sidefiles/filtertable.h"

const QList<CApptRecord> &CStoreDatesSource::appointments() const
{
    return m_appointments.current();
}

const QList<CApptSpanRecord> &CStoreDatesSource::spans() const
{
    return m_appointments.lists().m_spans;
}

bool CStoreDatesSource::findLoaded(const CApptSpanRecord &span, CApptRecord *record) const
{
    // A recurring item's instances share its identifier: the entry is the one at its start.
    auto find = [&](const QList<CApptRecord> &records) {
        for (const CApptRecord &r : records) {
            if (r.m_oid == span.m_oid && r.m_start == span.m_start) {
                *record = r;
                return true;
            }
        }
        return false;
    };
    const CApptLists &lists = m_appointments.lists();
    // The current list is searched first. The all list is searched only when it is not the current
    // list, so the same records are not scanned twice. Then each month list is searched. The first
    // match is copied into *record.
    if (find(lists.current()) || (!lists.allIsCurrent() && find(lists.m_all)))
        return true;
    for (int i = 0; i < lists.m_months.count(); ++i) {
        if (find(lists.m_months.list(i)))
            return true;
    }
    return false;
}

CStoreDatesSource::SpanRead CStoreDatesSource::readSpanning(int index, CApptRecord *record) const
{
    const QList<CApptSpanRecord> &list = spans();
    // An index outside the spanning list gives Failed. Missing means the entry names no item, or
    // neither the loaded lists nor the store could give it.
    if (index < 0 || index >= list.size())
        return SpanRead::Failed;
    const CApptSpanRecord &span = list.at(index);
    if (span.m_oid == kNoObject)
        return SpanRead::Missing;
    if (findLoaded(span, record))
        return SpanRead::Read;
    // The store is read only after every loaded list has missed. A failed read is reported as
    // Missing.
    return m_appointments.readAppointment(span.m_oid, record) ? SpanRead::Read : SpanRead::Missing;
}

bool CStoreDatesSource::categoryColour(const QString &name, KColor *colour) const
{
    const int index = m_categories.indexOfName(name);
    // An unknown name returns false and leaves *colour as it was.
    if (index < 0)
        return false;
    *colour = m_categories.at(index).m_colour;
    return true;
}

QList<QImage> CStoreDatesSource::categoryPictures(const CApptRecord &record) const
{
    QList<QImage> out;
    if (!m_pictures)
        return out;
    for (const QString &name : record.m_categories) {
        const int index = m_categories.indexOfName(name);
        // Names not in the category table, and categories without a picture, are skipped. So the
        // list can be shorter than the record's categories.
        const QImage *picture = index >= 0 ? m_pictures->picture(m_categories.at(index)) : nullptr;
        if (picture)
            out.append(*picture);
    }
    return out;
}

bool CStoreDatesSource::acceptsAppointment(const CApptRecord &record) const
{
    // When either the filters or the settings are unset, every appointment passes.
    if (!m_filters || !m_settings)
        return true;
    return m_filters->passes(m_settings->curFilter, record.m_categories);
}
