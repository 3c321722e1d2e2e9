// One item of the object model over the SQLite store: an appointment (or one instance of a
// recurring appointment), a task or a contact, held as a copy of its row until saved.
// Start/End are local QDateTime; see pimprops.h for every property and its type.
#pragma once

#include "platform/sqlite/storeconnection.h"
#include "platform/store/objectmodel.h"

// The object model's item dialogs as installed on the store object, shared by its application
// objects, folders and items, so that dialogs installed later reach those made before.
using ItemDialogsRef = std::shared_ptr<IItemDialogs *>;

class CSqlitePimItem : public IPimItem
{
public:
    // `dialogs`: the object model's item dialogs behind display() (may be null).
    CSqlitePimItem(std::shared_ptr<CStoreConnection> connection, CStoreRow row, ItemDialogsRef dialogs = {});
    // A new, unsaved item of the kind with the store's defaults (`now`: local time, may be invalid).
    static std::unique_ptr<CSqlitePimItem> create(std::shared_ptr<CStoreConnection> connection, ItemKind kind,
                                                  const QDateTime &now, ItemDialogsRef dialogs = {});

    ItemKind kind() const override;
    ObjectId oid() const override { return m_row.oid; }
    QVariant property(const QString &name) const override;
    bool setProperty(const QString &name, const QVariant &value) override;
    // Shows the object model's item dialog, which saves the item.
    bool display(bool openOnEditPage = false) override;
    bool save() override;
    bool remove() override;
    QString lastError() const override;
    std::unique_ptr<IPimItem> copy() override;

    bool isOccurrence() const override { return m_row.isInstance; }
    bool isDetachedOccurrence() const override;
    ObjectId seriesOid() const override;
    QDateTime occurrenceStart() const override;
    bool removeOccurrence() override;
    std::unique_ptr<IPimItem> detachOccurrence() override;

    // Makes this new appointment the detached occurrence of `series` that replaces the
    // occurrence starting at `occurrenceStart` (local); its save() attaches it. False for a
    // saved item, another kind, or a recurring one.
    bool linkToSeries(ObjectId series, const QDateTime &occurrenceStart);
    // Whether the series row has an occurrence (not excluded) starting at `utc` (seconds).
    static bool occursAt(const CStoreRow &series, qint64 utc);

    const CStoreRow &row() const { return m_row; }

private:
    bool refuse(const QString &why);
    qint64 startUtc() const; // the instance's or the stored start; 0 when unset
    QVariant columnProperty(int index) const;
    bool setColumn(const CColumnDef &col, int index, const QVariant &value);

    std::shared_ptr<CStoreConnection> m_connection;
    CStoreRow m_row;
    ItemDialogsRef m_dialogs;
    qint64 m_occurrenceUtc = 0; // an occurrence's start as read, whatever Start becomes
    QString m_error;            // why the last operation was refused here (not by the store)
};
