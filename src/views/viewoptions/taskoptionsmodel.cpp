// CTaskOptionsModel: loading and applying the Tasks area's options sheet.
#include "views/viewoptions/taskoptionsmodel.h"

#include "settings/refreshscope.h"
#include "settings/settingsaccess.h"
#include "views/areadata.h"
#include "views/viewcore.h"
#include "views/viewhost.h"

namespace {
// Stores and writes one flag when it changed; true when it did.
bool take(IProfileStore &store, bool &field, bool page, SettingId id, QList<SettingId> &written)
{
    if (field == page)
        return false;
    field = page;
    CSettingsAccess::writeFlag(store, id, page);
    written.append(id);
    return true;
}
} // namespace

CTaskOptionsValues CTaskOptionsModel::fromView(const CViewCore &view, const IProfileStore &store)
{
    const CViewSettings &s = view.settings();
    return {s.hideCompleted, s.crossOutTask, s.redDueTask,
            CSettingsAccess::readFlag(store, SettingId::QuickTaskBar)};
}

QList<SettingId> CTaskOptionsModel::apply(CViewCore &view, const CTaskOptionsValues &page)
{
    IProfileStore &store = view.store();
    CViewSettings &s = view.settings();
    QList<SettingId> written;
    const bool hideChanged = take(store, s.hideCompleted, page.hideCompleted, SettingId::HideCompleted, written);
    take(store, s.crossOutTask, page.crossOutTask, SettingId::CrossOutTask, written);
    take(store, s.redDueTask, page.redDueTask, SettingId::RedDueTask, written);
    if (page.quickTaskBar != CSettingsAccess::readFlag(store, SettingId::QuickTaskBar))
        view.host().quickTaskBarChanged(page.quickTaskBar); // the frame writes it and lays out again
    if (written.isEmpty())
        return written;
    view.settingsChanged(); // the task views take the new values first
    if (IAreaData *data = view.areaData()) {
        if (hideChanged)
            data->reloadTasks(); // reads the rows again and rebuilds the task view
        else
            data->taskViewRebuild();
    }
    view.refresh(RefreshScope::Tasks);
    return written;
}
