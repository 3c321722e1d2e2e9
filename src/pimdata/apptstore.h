// CApptStore: reading appointments from the store into CApptLists, by the database road (raw
// records: full scan, span scan) or the object-model road (one month into the month cache, or
// the Dates range). Dates: the database gives UTC file times, turned into local time; the
// object model gives local times. Restriction bounds are local midnight, upper bound exclusive.
#pragma once

#include "pimdata/apptlists.h"
#include "pimdata/pimstoreaccess.h"
#include "settings/scheduleview.h"

#include <QDate>
#include <functional>

class CCategoryItem;
class CCategoryTable;
class IClock;

// The settings the appointment loads depend on (copies of the view's fields).
struct CApptLoadOptions
{
    int showRecurring = 1; // SHOWRECURRING
    int noteText = 1;      // NOTETEXT
    int showNote = 1;      // SHOWNOTE
    int viewAhead = 7;     // VIEWAHEAD, days
    int schedView = SchedView::Month; // SCHEDVIEW
    // The dates of the schedule views; an invalid date means today by the clock.
    QDate monthDate;
    QDate weekDate;
    QDate dayDate;
    QDate datesDate;
};

// A date as text for the restriction; `error` is 0 or the formatter's failure code
// (87 invalid parameter, 122 buffer too small, 1004 invalid flags) with the partial text.
struct CDateText
{
    QString text;
    int error = 0;
};

class CApptStore
{
public:
    using DateFormatter = std::function<CDateText(QDate)>;

    CApptStore(CPimStoreAccess &access, const CCategoryTable &categories, const IClock &clock);

    CApptLoadOptions &options() { return m_options; }
    const CApptLoadOptions &options() const { return m_options; }

    // The single entry of every caller: clears everything when `force`, then loads by the road
    // SHOWRECURRING and NOTETEXT choose.
    void reloadAppointments(bool force);
    // Object-model load of one month (cached unless `force`).
    void loadMonth(int year, int month, bool force);
    // Object-model load of [anchor, anchor + VIEWAHEAD + 1 days), the days the Dates view draws, into the all-appointments list.
    void loadDatedRange(QDate anchor, bool force);
    // Database road: every record into the all-appointments list, in start order; sets the loaded flag.
    void scanAll();
    // Database road: (start, duration) of every appointment that ends on a later day.
    void spanScan();
    // Reads one appointment by its identifier from the database; false when it is not there
    // or cannot be read.
    bool readAppointment(ObjectId oid, CApptRecord *record) const;

    const CApptLists &lists() const { return m_lists; }
    const QList<CApptRecord> &current() const { return m_lists.current(); }
    // Hand-over: a loader fills its own store and the view's store takes the result.
    CApptLists takeLists() { return std::exchange(m_lists, CApptLists()); }
    void adoptLists(CApptLists &&lists) { m_lists = std::move(lists); }

    // The system's short date form (four-digit year) that the store reads back; replaceable.
    void setDateFormatter(DateFormatter formatter) { m_formatDate = std::move(formatter); }
    const DateFormatter &dateFormatter() const { return m_formatDate; }
    static CDateText systemShortDate(QDate date);

    // Bounds of a month load: the previous month's length minus 5, and the 7th of the next month.
    static QDate monthLowerBound(int year, int month);
    static QDate monthUpperBound(int year, int month);
    // The property list of the database road, in reading order (the note only when asked).
    static QList<PropTag> scanTags(bool withNote);

    // Building records (used by the loads; public for the other readers and for tests).
    CApptRecord recordFromDatabase(const QList<CPropValue> &values) const;
    void takeCategories(CApptRecord *record, bool (*stopAt)(const CCategoryItem &)) const;
    void resolveDatabaseCategories(CApptRecord *record) const;
    void resolveItemCategories(const QString &categoriesText, CApptRecord *record) const;

private:
    IRecordDatabase *openForRead();
    QString restriction(QDate from, QDate to);
    QString formatBound(QDate date);
    // The calendar folder's items under the restriction (with recurrence instances when
    // SHOWRECURRING asks); null when a step fails.
    std::unique_ptr<IPimItems> restrictedItems(IPimApplication &app, const QString &restriction);
    // Reads the items into `out`, dropping duplicate instances; a failed fetch ends the loop.
    void readItems(IPimItems &items, QList<CApptRecord> *out);
    QDate today() const;

    CPimStoreAccess &m_access;
    const CCategoryTable &m_categories;
    const IClock &m_clock;
    CApptLoadOptions m_options;
    CApptLists m_lists;
    DateFormatter m_formatDate;
};
