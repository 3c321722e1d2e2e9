// The store's object model: an application object that logs on, gives folders, item
// collections (with recurrence instances and a restriction), items of three kinds with named
// properties, and the item operations display, save, delete, copy; infrared exchange.
// Every use: create the application object, log on, act, log off, release.
#pragma once

#include "platform/store/storetypes.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <memory>

class IPimItem
{
public:
    virtual ~IPimItem() = default;
    virtual ItemKind kind() const = 0;
    virtual ObjectId oid() const = 0; // kNoObject until saved
    // Named properties (see PimProp); an unknown or unset property gives an invalid QVariant.
    virtual QVariant property(const QString &name) const = 0;
    virtual bool setProperty(const QString &name, const QVariant &value) = 0;
    // Opens the store's own dialog for the item, which saves it on OK; returns when it closes,
    // true when the item was saved (false: cancelled, or no dialog).
    virtual bool display(bool openOnEditPage = false) = 0;
    virtual bool save() = 0;
    virtual bool remove() = 0;
    // Why the last save or remove failed (empty when unknown).
    virtual QString lastError() const { return QString(); }
    virtual std::unique_ptr<IPimItem> copy() = 0; // saved copy with its own identifier

    // Single occurrences of recurring appointments. A collection with recurrences included
    // (and IPimApplication::occurrence) gives each occurrence of a series as an item of its
    // own whose oid() is the series'. On such an item save() and remove() act on the whole
    // series ("all occurrences"); removeOccurrence() and detachOccurrence() act on this one
    // ("this occurrence"). A detached occurrence is a single appointment that replaces one
    // occurrence of its series: it is listed like any single appointment, the series'
    // occurrences leave its original start out, and deleting the series deletes it too.
    //
    // The item is one occurrence of a recurring series (oid() is the series).
    virtual bool isOccurrence() const { return false; }
    // The item is a detached occurrence: a single appointment that replaces one occurrence.
    virtual bool isDetachedOccurrence() const { return false; }
    // The series of an occurrence or of a detached occurrence; kNoObject for other items.
    virtual ObjectId seriesOid() const { return kNoObject; }
    // The start (local time) the occurrence has in its series, whatever its item's Start is
    // now: for an occurrence the start it was read with, for a detached occurrence the start
    // of the occurrence it replaces. Invalid for other items.
    virtual QDateTime occurrenceStart() const { return QDateTime(); }
    // Deletes this occurrence only: its start becomes an exception of the series (one
    // transaction; unsaved changes of this item are not saved). False, with lastError(),
    // when the item is no occurrence or the series cannot be changed.
    virtual bool removeOccurrence() { return false; }
    // Makes this occurrence a single appointment of its own: a new, unsaved appointment with
    // this item's properties (its current Start, Subject, ...) that remembers the series and
    // occurrenceStart(). The caller changes it and saves it (or shows it with display(),
    // which saves on OK); its save() also makes the occurrence an exception of the series,
    // in one transaction. Not saving it changes nothing. Null, with lastError(), when the
    // item is no occurrence or the occurrence is no longer part of its series.
    virtual std::unique_ptr<IPimItem> detachOccurrence() { return nullptr; }
};

class IPimItems
{
public:
    virtual ~IPimItems() = default;
    virtual void setIncludeRecurrences(bool include) = 0;
    // Restriction text: [Start] >= "date" AND [Start] < "date" (short date format).
    // Returns null when the text cannot be understood.
    virtual std::unique_ptr<IPimItems> restrict(const QString &restriction) = 0;
    virtual int count() = 0; // -1 when the store could not be read
    virtual std::unique_ptr<IPimItem> item(int oneBasedIndex) = 0; // null on failure
};

class IPimFolder
{
public:
    virtual ~IPimFolder() = default;
    virtual std::unique_ptr<IPimItems> items() = 0;
    virtual bool addItem(IPimItem &item, ItemKind asKind) = 0; // infrared folder
    virtual bool send() = 0;                                   // infrared folder: beam its items
};

// What an infrared receive brought into the store.
struct CInfraredReceipt
{
    bool ok = true;  // false: a file was refused or could not be imported (see message)
    int items = 0;   // items added
    QString message; // the first problem, naming its file
};

class IPimApplication
{
public:
    virtual ~IPimApplication() = default;
    virtual bool logOn() = 0;
    virtual void logOff() = 0;
    virtual std::unique_ptr<IPimFolder> defaultFolder(int folderNumber) = 0; // StoreFolder::*
    virtual std::unique_ptr<IPimItem> createItem(ItemKind kind) = 0;
    virtual std::unique_ptr<IPimItem> itemFromOid(ObjectId id) = 0; // null when there is none
    // The occurrence of recurring appointment `series` that starts at `start` (local time),
    // as a collection with recurrences included gives it; null when the series has none then
    // (removed or detached occurrences included).
    virtual std::unique_ptr<IPimItem> occurrence(ObjectId /*series*/, const QDateTime & /*start*/) { return nullptr; }
    // Imports every calendar and contact file waiting in the infrared inbox.
    virtual CInfraredReceipt receiveInfrared() = 0;
};

class IPimApplicationFactory
{
public:
    virtual ~IPimApplicationFactory() = default;
    virtual std::unique_ptr<IPimApplication> create() = 0; // null on failure
};

// Shows the store's own item dialogs; the widget layer installs the real one.
class IItemDialogs
{
public:
    virtual ~IItemDialogs() = default;
    // Edits the item in place and saves it on OK; returns true when it was saved. A save that
    // fails is shown with its reason and the dialog stays open with the user's entries.
    virtual bool showItem(IPimItem &item, bool openOnEditPage) = 0;
};
