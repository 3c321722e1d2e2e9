// CContactDatabase: reads the store's "Contacts Database" into the contact array and the
// birthdays and anniversaries into the date items. It keeps the database handle between
// reloads and reopens it when the wanted order changes: sorted on the company for CTSSORT 1
// (or unsorted plus an in-memory company order when the store refuses that sort), unsorted
// otherwise. Dates are taken as stored (no zone shift).
#pragma once

#include "pimdata/contactitem.h"
#include "pimdata/dateitemarray.h"
#include "platform/store/pimprops.h"
#include "platform/store/recorddatabase.h"

#include <QList>
#include <memory>

class CCategoryTable;
class IUi;

class CContactDatabase
{
public:
    // What a reload reads besides the names and numbers.
    struct Options
    {
        int contactSort = 1;  // CTSSORT
        bool showNote = true; // SHOWNOTE: the note flag
        bool dateItems = true; // DATEITEMS: birthdays and anniversaries
    };

    CContactDatabase(IRecordDatabaseStore &store, IUi &ui, IStoreNotificationReceiver *receiver = nullptr);
    ~CContactDatabase();

    // Empties both lists and reads every record, in store order or in company order for
    // CTSSORT 1. Shows "Unable To open Contact db" and returns false (lists empty) when the
    // database cannot be opened; a misplaced seek shows "Contact db : UGHH!!" and reading goes on.
    bool reload(const Options &options, const CCategoryTable &categories, QList<CContactItem> *contacts,
                CDateItemArray *dateItems);

    // Whether switching CTSSORT to `newSort` must reload so that the handle is reopened in
    // the right order.
    bool sortChangeNeedsReload(int newSort) const;
    int openOrder() const { return m_openOrder; }
    bool sortsInMemory() const { return m_sortInMemory; }
    bool contactsLoaded() const { return m_loaded; }

    // The property tags read, in order: all fourteen with the note, thirteen without it when
    // the dates are read, else eleven.
    static QList<PropTag> propertyList(bool showNote, bool dateItems);
    // The number fields in the order they are tried for the main number, with their kinds.
    static const QList<std::pair<PropTag, int>> &numberFields();
    // Builds one contact from the values of propertyList(), by position; birthdays and
    // anniversaries go into `dateItems` when it is given.
    static CContactItem fromValues(const QList<CPropValue> &values, ObjectId id,
                                   const CCategoryTable &categories, CDateItemArray *dateItems);
    // Stable order of the companies, case ignored.
    static void sortByCompany(QList<CContactItem> *contacts);

private:
    void open(int contactSort);

    IRecordDatabaseStore &m_store;
    IUi &m_ui;
    IStoreNotificationReceiver *m_receiver;
    std::unique_ptr<IRecordDatabase> m_db;
    bool m_opened = false; // an open was tried (m_db null: the invalid handle)
    int m_openOrder = 0;   // 0 unsorted, 1 company
    bool m_sortInMemory = false;
    bool m_loaded = false;
};
