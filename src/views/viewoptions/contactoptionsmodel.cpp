// CContactOptionsModel: loading and applying the Contacts area's options sheet.
#include "views/viewoptions/contactoptionsmodel.h"

#include "settings/refreshscope.h"
#include "settings/settingsaccess.h"
#include "views/areadata.h"
#include "views/viewcore.h"
#include "views/viewhost.h"

CContactOptionsValues CContactOptionsModel::fromView(const IProfileStore &store)
{
    using I = SettingId;
    // The values follow the struct's field order: entry, view, keypad, letter bar, type-search
    // bar, name format.
    return {CSettingsAccess::readFlag(store, I::QuickContactEntry), CSettingsAccess::readFlag(store, I::ContactView),
            CSettingsAccess::readFlag(store, I::KeyContactDesc), CSettingsAccess::readFlag(store, I::AbcBar),
            CSettingsAccess::readFlag(store, I::CtsTypeBar), CSettingsAccess::readInt(store, I::FirstLastCts)};
}

QList<SettingId> CContactOptionsModel::apply(CViewCore &view, const CContactOptionsValues &page)
{
    using I = SettingId;
    IProfileStore &store = view.store();
    // The stored values before writing are the base for every "changed" test below.
    const CContactOptionsValues before = fromView(store);
    QList<SettingId> written;
    auto write = [&](SettingId id, int value) {
        CSettingsAccess::writeInt(store, id, value);
        written.append(id);
    };
    // The entry and keypad flags are always written and returned. The contact view and the name
    // format are written only when changed. The two bars are never written here; the frame writes
    // them.
    write(I::QuickContactEntry, page.quickContactEntry);
    const bool viewChanged = page.contactView != before.contactView;
    if (viewChanged)
        write(I::ContactView, page.contactView);
    write(I::KeyContactDesc, page.keyContactDesc);
    if (page.letterBar != before.letterBar)
        view.host().letterBarChanged(page.letterBar); // the frame writes it and lays out again
    if (page.typeSearchBar != before.typeSearchBar)
        view.host().typeSearchBarChanged(page.typeSearchBar);
    const bool formatChanged = page.nameFormat != before.nameFormat;
    if (formatChanged) {
        write(I::FirstLastCts, page.nameFormat);
        // settingsChanged runs before reloadContacts so that the reload already sorts by the new
        // name format.
        view.settingsChanged(); // the contact area takes the new name format
        if (IAreaData *data = view.areaData())
            data->reloadContacts(); // read again in the new order
    }
    // One Contacts refresh covers a changed view, a changed name format, or both.
    if (viewChanged || formatChanged)
        view.refresh(RefreshScope::Contacts);
    return written;
}
