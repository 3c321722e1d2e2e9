// CFrameModel: the main frame's own state without widgets: the area on show, where the tabs
// sit, the four area bar flags with their settings, and the rules that say which bars show
// for an area and schedule view. The widgets of the frame only render what it says.
#pragma once

#include "platform/profilestore.h"

class CFrameModel
{
public:
    struct Bars
    {
        bool quickTask = false;
        bool letter = false;
        bool typeSearch = false;
        bool day = false;
        bool operator==(const Bars &) const = default;
    };

    explicit CFrameModel(IProfileStore &store) : m_store(store) {}

    // Frame creation: the area (start area, else VIEWTYPE with 6 read as 0 and written back;
    // a start area is written to VIEWTYPE at once) and every bar setting.
    void create(int startArea);

    int currentArea() const { return m_area; }
    // A tab click or the wake-up: the area becomes current and VIEWTYPE is written.
    void setArea(int area);
    // The search results: area 6, no tab, nothing written.
    void enterSearchResults() { m_area = 6; }

    bool bottomTabs() const { return m_bottomTabs; }
    bool hideTabs() const { return m_hideTabs; }
    bool mondayStart() const { return m_mondayStart; }
    bool quickTaskBar() const { return m_quickTaskBar; }
    bool letterBar() const { return m_letterBar; }
    bool typeSearchBar() const { return m_typeSearchBar; }
    bool dayBar() const { return m_dayBar; }

    // The bars of an area after a rebuild (schedView counts in the Schedule area: the day
    // bar shows in a Day view, 4 or 5).
    Bars barsFor(int area, int schedView) const;

    // Bar flags changed from the View Options: stored and written.
    void setQuickTaskBar(bool on);
    void setLetterBar(bool on);
    void setTypeSearchBar(bool on);
    void setDayBar(bool on);
    // The week start of the day bar (re-read from MONDAYSTART when the schedule options change).
    void reloadWeekStart();
    // In memory only: the options sheet writes BOTTOMTABS / HideTabs itself.
    void toggleTabPosition() { m_bottomTabs = !m_bottomTabs; }
    void setHideTabs(bool hide) { m_hideTabs = hide; }

    IProfileStore &store() { return m_store; }

private:
    IProfileStore &m_store;
    int m_area = 0;
    bool m_bottomTabs = false;
    bool m_hideTabs = false;
    bool m_mondayStart = false;
    bool m_quickTaskBar = false;
    bool m_letterBar = false;
    bool m_typeSearchBar = false;
    bool m_dayBar = true;
};
