// COptionsSheetModel: loading the options sheet from the view and applying it on OK.
#include "views/optionssheetmodel.h"

#include "settings/settingsaccess.h"
#include "views/areadata.h"
#include "views/viewcore.h"
#include "views/viewhost.h"

namespace {
// Compares, stores and writes one value; true when it changed.
template <typename T>
bool take(IProfileStore &store, T &field, T page, SettingId id)
{
    // Equal values write nothing, so the store is touched only for changed settings; bools and
    // colours are written as ints.
    if (field == page)
        return false;
    field = page;
    CSettingsAccess::writeInt(store, id, int(page));
    return true;
}
} // namespace

COptionsValues COptionsSheetModel::fromView(const CViewCore &view, const IProfileStore &store)
{
    const CViewSettings &s = view.settings();
    COptionsValues v;
    // The tab placement is read from the store, not from the view settings.
    v.bottomTabs = CSettingsAccess::readFlag(store, SettingId::BottomTabs);
    v.hideTabs = s.hideTabs;
    v.viewMenuText = s.viewMenuText;
    v.expandTrees = s.expandTrees;
    v.hour24 = s.hour24;
    v.showCat = s.showCat;
    v.showNote = s.showNote;
    v.colorCtgy = s.colorCtgy;
    v.hidePrivate = s.hidePrivate;
    v.hideEmptyCat = s.hideEmptyCat;
    v.clearType = s.clearType;
    v.fontHeight = s.fontHeight;
    v.titlePrimary = s.titlePrimary;
    v.titleSecond = s.titleSecond;
    v.thinBar = s.thinBar;
    v.gradient = s.gradient;
    v.horzGradient = s.horzGradient;
    v.backHighlight = s.backHighlight;
    v.doBackHighlight = s.doBackHighlight;
    v.removeBack = s.removeBack;
    v.myDocs = s.myDocs;
    return v;
}

bool COptionsSheetModel::apply(CViewCore &view, const COptionsValues &page)
{
    IProfileStore &store = view.store();
    CViewSettings &s = view.settings();
    IAreaData *data = view.areaData();
    bool redraw = false;

    // Compared with the stored flag, because the view settings do not hold it; the host hears of
    // the new placement.
    const bool storedBottom = CSettingsAccess::readFlag(store, SettingId::BottomTabs);
    if (page.bottomTabs != storedBottom) {
        CSettingsAccess::writeFlag(store, SettingId::BottomTabs, page.bottomTabs);
        view.host().tabBarPlacementChanged(page.bottomTabs);
        redraw = true;
    }
    redraw |= take(store, s.doBackHighlight, page.doBackHighlight, SettingId::DoBackHighlight);
    redraw |= take(store, s.colorCtgy, page.colorCtgy, SettingId::ColorCtgy);
    const bool privateChanged = take(store, s.hidePrivate, page.hidePrivate, SettingId::HidePrivate);
    const bool emptyChanged = take(store, s.hideEmptyCat, page.hideEmptyCat, SettingId::HideEmptyCat);
    redraw |= privateChanged || emptyChanged;
    const bool noteChanged = take(store, s.showNote, page.showNote, SettingId::ShowNote);
    redraw |= noteChanged;
    redraw |= take(store, s.showCat, page.showCat, SettingId::ShowCat);
    redraw |= take(store, s.hour24, page.hour24, SettingId::Hour24Fmt);
    redraw |= take(store, s.backHighlight, page.backHighlight, SettingId::BackHighlight);
    redraw |= take(store, s.titlePrimary, page.titlePrimary, SettingId::TitlePrimary);
    redraw |= take(store, s.titleSecond, page.titleSecond, SettingId::TitleSecond);
    redraw |= take(store, s.gradient, page.gradient, SettingId::Gradient);
    redraw |= take(store, s.horzGradient, page.horzGradient, SettingId::HorzGradient);
    redraw |= take(store, s.thinBar, page.thinBar, SettingId::ThinBar);
    // Tree expansion is stored but does not force a redraw.
    take(store, s.expandTrees, page.expandTrees, SettingId::ExpandTrees); // no redraw
    if (take(store, s.hideTabs, page.hideTabs, SettingId::HideTabs)) {
        // The host gets the new value after it has been stored.
        view.host().tabBarVisibilityChanged(s.hideTabs);
        redraw = true;
    }
    if (take(store, s.viewMenuText, page.viewMenuText, SettingId::ViewMenuText)) {
        view.host().viewMenuChanged();
        redraw = true;
    }
    // Both are taken before the test so that both get written, even when only one changed.
    const bool typeChanged = take(store, s.clearType, page.clearType, SettingId::ClearType);
    const bool heightChanged = take(store, s.fontHeight, page.fontHeight, SettingId::FontHeight);
    if (typeChanged || heightChanged) {
        // Fonts are rebuilt before the settings notice and the refresh, so the repaint uses the
        // new smoothing and height.
        view.createFonts();
        redraw = true;
    }
    // removeBack is assigned and written even when unchanged, and never counts toward a redraw.
    s.removeBack = page.removeBack;
    CSettingsAccess::writeInt(store, SettingId::RemoveBack, s.removeBack); // on every OK
    redraw |= take(store, s.myDocs, page.myDocs, SettingId::MyDocs);
    // The parts that keep data worked out from the settings follow before anything reloads.
    view.settingsChanged();
    // Without area data these steps are skipped; the settings are still stored.
    if (data) {
        if (emptyChanged)
            data->categoriesChanged();
        // Note flags are reloaded only when notes were turned on, not when turned off.
        if (noteChanged && s.showNote)
            data->noteFlagsReload();
        if (privateChanged || emptyChanged)
            data->treesRebuild();
        // The lists are told of a change on every OK while area data exists.
        data->listsChanged();
    }
    if (redraw)
        view.refresh(RefreshScope::All);
    // Tells the caller whether a full refresh was requested.
    return redraw;
}
