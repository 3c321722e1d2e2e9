// IApptCommandHost: what the appointment commands ask of the view that owns the other areas'
// data: a refresh, the tasks read again (infrared in on the Tasks area), the category table
// read again after the store's editor closed.
#pragma once

class IApptCommandHost
{
public:
    virtual ~IApptCommandHost() = default;
    virtual void refresh(int scope) = 0; // RefreshScope
    virtual void reloadTasks() = 0;
    virtual void reloadCategories() = 0;
};
