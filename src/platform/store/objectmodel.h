// The store's object model: an application object that logs on, gives folders, item
// collections (with recurrence instances and a restriction), items of three kinds with named
// properties, and the item operations display, save, delete, copy; infrared exchange.
// Every use: create the application object, log on, act, log off, release.
#pragma once

#include "platform/store/storetypes.h"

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
    // Opens the store's own dialog for the item, which saves it on OK; returns when it closes.
    virtual void display(bool openOnEditPage = false) = 0;
    virtual bool save() = 0;
    virtual bool remove() = 0;
    // Why the last save or remove failed (empty when unknown).
    virtual QString lastError() const { return QString(); }
    virtual std::unique_ptr<IPimItem> copy() = 0; // saved copy with its own identifier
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

class IPimApplication
{
public:
    virtual ~IPimApplication() = default;
    virtual bool logOn() = 0;
    virtual void logOff() = 0;
    virtual std::unique_ptr<IPimFolder> defaultFolder(int folderNumber) = 0; // StoreFolder::*
    virtual std::unique_ptr<IPimItem> createItem(ItemKind kind) = 0;
    virtual std::unique_ptr<IPimItem> itemFromOid(ObjectId id) = 0; // null when there is none
    virtual bool receiveInfrared() = 0;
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
