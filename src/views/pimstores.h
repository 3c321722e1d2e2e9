// CPimStores: the two interfaces of the store the view reads and writes through, handed to it
// by the application object (which opens the store file and owns it).
#pragma once

class IPimApplicationFactory;
class IRecordDatabaseStore;

struct CPimStores
{
    IRecordDatabaseStore &databases;
    IPimApplicationFactory &objectModel;
};
