// Identifiers owned by the application shell: its own commands, the place-holder buttons of
// the area bars that carry edit boxes, and the control ids of the frame. The view's commands
// are in settings/viewcommands.h.
#pragma once

#include "settings/area.h"

namespace AppCommand {
constexpr int Help = 32812, About = 57664;
// The slots of the quick task bar (priority list and edit) and the type-search bar (edit box).
constexpr int QuickTaskHolder = 32802, TypeSearchHolder = 32859;
// The day bar's first and last buttons.
constexpr int DayBarLead = 32845, DayBarTail = 32847;
constexpr int ImageMenuFirst = 700; // image menu button: entry i has id ImageMenuFirst + i
} // namespace AppCommand

namespace AppControl {
constexpr int CommandBar = 0xE800, TabControl = 40000;
constexpr int PriorityList = 1005, QuickTaskEdit = 1295, TypeSearchEdit = 1296;
} // namespace AppControl

// Areas: settings/area.h.
