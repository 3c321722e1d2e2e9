// Identifiers owned by the application shell: its own commands, the place-holder buttons of
// the area bars that carry edit boxes, and the control ids of the frame. The view's commands
// are in views/viewcommands.h.
#pragma once

#include "settings/area.h"

namespace AppCommand {
constexpr int Help = 32812;
constexpr int About = 57664;
constexpr int QuickTaskHolder = 32802;   // quick task bar: the slot of the priority list and edit
constexpr int TypeSearchHolder = 32859;  // type-search bar: the slot of the edit box
constexpr int DayBarLead = 32845;        // day bar: first button
constexpr int DayBarTail = 32847;        // day bar: last button
constexpr int ImageMenuFirst = 700;      // image menu button: entry i has id 700 + i
} // namespace AppCommand

namespace AppControl {
constexpr int CommandBar = 0xE800;
constexpr int TabControl = 40000;
constexpr int PriorityList = 1005;
constexpr int QuickTaskEdit = 1295;
constexpr int TypeSearchEdit = 1296;
} // namespace AppControl

// Areas: settings/area.h.
