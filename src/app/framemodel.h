// CFrameModel: the main frame's own state without widgets: the start area, where the tabs sit,
// the four area bar flags with their settings, and the rules that say which bars show for an
// area and schedule view. The area on show is the view core's; the frame asks it there. The
// widgets of the frame only render what it says.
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

    // Frame creation: every bar setting, and the area to start in (the start area, else
    // VIEWTYPE with the search results read as the schedule and written back; a start area
    // is written to VIEWTYPE at once).
    int create(int startArea);

    // A tab click or the wake-up: VIEWTYPE remembers the area for the next start.
    void areaChosen(int area);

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
    bool m_bottomTabs = false;
    bool m_hideTabs = false;
    bool m_mondayStart = false;
    bool m_quickTaskBar = false;
    bool m_letterBar = false;
    bool m_typeSearchBar = false;
    bool m_dayBar = true;
};
