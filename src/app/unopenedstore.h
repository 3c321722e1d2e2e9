// CUnopenedStore: the store the view uses when its file could not be opened. Every database
// open and every object-model connection fails, so each reader reports its own "Unable To
// open ... db" message and its list stays empty; nothing is written anywhere.
#pragma once

#include "platform/store/objectmodel.h"
#include "platform/store/recorddatabase.h"

class CUnopenedStore : public IRecordDatabaseStore, public IPimApplicationFactory
{
public:
    std::unique_ptr<IRecordDatabase> open(const QString &, PropTag, IStoreNotificationReceiver *) override
    {
        return nullptr;
    }
    std::unique_ptr<IPimApplication> create() override { return nullptr; }
};
