// CViewCommandRouter: where a command of the view's table goes: item commands to the area of
// the selected item (in the schedule a task or contact date selected in a schedule view goes
// to the tasks or contacts), then the current area, then the view's own commands (navigation,
// schedule views, sorting, options, view menu, exit). Also which commands are enabled and how
// the Sort By entries are marked.
#pragma once

class CViewCore;
class IViewArea;

class CViewCommandRouter
{
public:
    explicit CViewCommandRouter(CViewCore &core) : m_core(core) {}

    void onCommand(int id);
    bool isCommandEnabled(int id) const;
    struct SortEntry { bool enabled = false; bool checked = false; };
    SortEntry sortEntry(int id) const;

private:
    bool routeItemCommand(int id);
    IViewArea *itemTarget() const;
    bool builtInCommand(int id);
    void sortCommand(int id);

    CViewCore &m_core;
};
