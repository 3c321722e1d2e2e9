// CCategoryTable: the categories in the order "\Categories Database" returns them, and the
// helpers every record-database reader shares: a property value as text, the category names
// of a category bit set, and lookup by name (case-insensitive).
#pragma once

#include "sidefiles/categoryitem.h"
#include "platform/store/pimprops.h"
#include "platform/store/recorddatabase.h"

#include <QList>
#include <QStringList>
#include <functional>

class CSideFileFolder;

class CCategoryTable
{
public:
    static const QString &fileName(); // "cgyinfo.kpd"

    static constexpr PropTag kNameTag = CategoryTag::Name;
    static constexpr PropTag kNumberTag = CategoryTag::Number;

    // Rebuilds the table from the category database. `db` null means the database could not be
    // opened: "Unable To open Category db" is shown and the table stays empty. `alreadyOpen`
    // seeks to the beginning first; a seek that does not land on 0 shows "Category db : UGHH!!"
    // and reading goes on.
    void readDatabase(IRecordDatabase *db, bool alreadyOpen,
                      const std::function<void(const QString &)> &message);

    // Index of the first category of that name (ignoring case), -1 when there is none.
    int indexOfName(const QString &name) const;
    // Names of the categories whose numbers are set in the bit set (bit j of byte i = number
    // 8*i+j), sorted by name ignoring case (equal names keep their order). Returns false for a
    // value that is absent; a value that is not a blob gives true and no names.
    bool namesFromBitSet(const CPropValue &value, QStringList *names) const;

    // A property value as text: numbers "%d", text as is, file time "<Date>", blob "<BLOB>";
    // a value not found leaves `text` unchanged.
    static void formatPropValue(const CPropValue &value, QString *text);
    // The number of a value the way every reader takes it: its text parsed as a decimal
    // integer (0 when not found or not a number).
    static std::int32_t propNumber(const CPropValue &value);
    static QString propText(const CPropValue &value);

    // Reads cgyinfo.kpd and merges it in: each category takes the first stored record of its
    // name (ignoring case), all but the category number, which stays the store's; stored
    // records that match none are dropped. Sets loaded.
    void loadStored(const CSideFileFolder &folder);
    void merge(const QList<CCategoryItem> &stored);
    // Writes cgyinfo.kpd; false when it was not written: not loaded yet, the database could
    // not be opened (the stored colours would be lost), the file was found damaged and nothing
    // changed since, or a write error.
    bool save(const CSideFileFolder &folder) const;
    // The user changed a colour or an icon (a damaged file may then be replaced).
    void markChanged() { m_changed = true; }

    bool loaded() const { return m_loaded; }
    bool databaseOpened() const { return m_databaseOpened; }

    QList<CCategoryItem> &items() { return m_items; }
    const QList<CCategoryItem> &items() const { return m_items; }
    int count() const { return int(m_items.size()); }
    const CCategoryItem &at(int i) const { return m_items.at(i); }

private:
    QList<CCategoryItem> m_items;
    bool m_loaded = false;          // the side file was read (guards its writing)
    bool m_databaseOpened = false;  // the last database read found the database
    bool m_storedDamaged = false;   // the last side-file read stopped early
    bool m_changed = false;         // changed by the user since that read
};
