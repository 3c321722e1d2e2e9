// IApptCommandHost: what the appointment commands ask of the view that owns the other areas'
// data: a refresh, the tasks read again (infrared in on the Tasks area), the category table
// read again after the store's editor closed.
#pragma once

#include "platform/store/storetypes.h"

#include <QString>

class IApptCommandHost
{
public:
    virtual ~IApptCommandHost() = default;
    virtual void refresh(int scope) = 0; // RefreshScope
    virtual void reloadTasks() = 0;
    virtual void reloadCategories() = 0;
    // The journal's automatic entries, with the appointment's subject (empty when not found).
    virtual void journalApptCreated(ObjectId, const QString &) {}
    virtual void journalApptViewed(ObjectId, const QString &) {}
    virtual void journalApptRemoved(ObjectId, const QString &) {}
};
