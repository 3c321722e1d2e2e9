// CLoadSteps: category and appointment loads run by the start-up loader.
#include "pimdata/loadsteps.h"

#include <memory>

CLoadDBsThread::Step CLoadSteps::categories(CPimStoreAccess &access, CCategoryTable &target)
{
    return [&access, &target](CLoadContext &context) -> CLoadDBsThread::HandOver {
        access.readCategoryDatabase(&context.categories);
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
