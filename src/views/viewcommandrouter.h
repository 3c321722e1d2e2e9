// CViewCommandRouter: where a command of the view's table goes: item commands to the area of
// the selected item (in the schedule a task or contact date selected in a schedule view goes
// to the tasks or contacts), then the current area, then the view's own commands (navigation,
// schedule views, Task Tree and Task List, sorting, options, view menu, exit). Also which
// commands are enabled (a command that would change nothing is grayed) and how the Sort By
// entries are marked.
#pragma once

#include <optional>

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
    static bool isItemCommand(int id);
    bool routeItemCommand(int id);
    bool itemCommandEnabled(int id) const;
    IViewArea *itemTarget() const;
    bool builtInCommand(int id);
    // Built-in commands: whether one would change anything now (nullopt: not built in).
    std::optional<bool> builtInEnabled(int id) const;
    bool scheduleViewEnabled(int view) const;
    bool treeSwitchEnabled(int id) const;
    void treeSwitch(int id);
    void sortCommand(int id);
    // No Filter (-1) or the filter of that menu index; false when there is none.
    bool filterEnabled(int index) const;
    void chooseFilter(int index);

    CViewCore &m_core;
};
