// CLoadSteps: the load steps of this folder for CLoadDBsThread. Each reads on the loader
// thread into objects of its own and hands the result to the view's objects on the
// user-interface thread. Other loads (tasks, contacts, side files) add their steps likewise.
#pragma once

#include "pimdata/apptstore.h"
#include "pimdata/loaddbsthread.h"
#include "sidefiles/sidefilefolder.h"

#include <memory>

class CLoadSteps
{
public:
    // Reads the category database and merges cgyinfo.kpd of `folder` (its MYDOCS value taken
    // now) into the loader's table (used by the readers after it) and hands a copy to `target`.
    static CLoadDBsThread::Step categories(CPimStoreAccess &access, const CSideFileFolder &folder,
                                           CCategoryTable &target);
    // Reads a side file's table (custom icons, filters) from `folder` (its MYDOCS value taken
    // now) and hands it to `target`.
    template <class Table>
    static CLoadDBsThread::Step sideFile(const CSideFileFolder &folder, Table &target)
    {
        // MYDOCS as it is now: the loader thread never reads the view's settings.
        auto myDocs = std::make_shared<const int>(folder.myDocs());
        return [&target, myDocs](CLoadContext &) -> CLoadDBsThread::HandOver {
            auto table = std::make_shared<Table>();
            table->load(CSideFileFolder(myDocs.get()));
            return [&target, table] { target = *table; };
        };
    }
    // Reloads appointments with force, with the options `target` has when the step is made, into
    // a store of its own; `target` adopts the lists.
    static CLoadDBsThread::Step appointments(CPimStoreAccess &access, const IClock &clock, CApptStore &target);
};
