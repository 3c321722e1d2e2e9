// CLoadSteps: category and appointment loads run by the start-up loader.
#include "pimdata/loadsteps.h"

#include <memory>

CLoadDBsThread::Step CLoadSteps::categories(CPimStoreAccess &access, const CSideFileFolder &folder,
                                            CCategoryTable &target)
{
    // MYDOCS as it is now: the loader thread never reads the view's settings.
    auto myDocs = std::make_shared<const int>(folder.myDocs());
    return [&access, &target, myDocs](CLoadContext &context) -> CLoadDBsThread::HandOver {
        access.readCategoryDatabase(&context.categories);
        context.categories.loadStored(CSideFileFolder(myDocs.get()));
        return [&target, table = context.categories] { target = table; };
    };
}

CLoadDBsThread::Step CLoadSteps::appointments(CPimStoreAccess &access, const IClock &clock, CApptStore &target)
{
    // The options are copied now, on the user-interface thread, not read by the loader later.
    return [&access, &clock, &target, options = target.options(),
            format = target.dateFormatter()](CLoadContext &context) -> CLoadDBsThread::HandOver {
        CApptStore own(access, context.categories, clock);
        own.options() = options;
        own.setDateFormatter(format);
        own.reloadAppointments(true);
        auto lists = std::make_shared<CApptLists>(own.takeLists());
        return [&target, lists] { target.adoptLists(std::move(*lists)); };
    };
}
