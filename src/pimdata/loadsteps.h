// CLoadSteps: the load steps of this folder for CLoadDBsThread. Each reads on the loader
// thread into objects of its own and hands the result to the view's objects on the
// user-interface thread. Other loads (tasks, contacts, side files) add their steps likewise.
#pragma once

#include "pimdata/apptstore.h"
#include "pimdata/loaddbsthread.h"

class CLoadSteps
{
public:
    // Reads the category database into the loader's table (used by the readers after it) and
    // hands a copy to `target`.
    static CLoadDBsThread::Step categories(CPimStoreAccess &access, CCategoryTable &target);
    // Reloads appointments with force, with the options `target` has when the step is made, into
    // a store of its own; `target` adopts the lists.
    static CLoadDBsThread::Step appointments(CPimStoreAccess &access, const IClock &clock, CApptStore &target);
};
