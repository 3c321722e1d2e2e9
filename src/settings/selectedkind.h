// The kind of item selected in a schedule view: an appointment, a task, or a contact's
// birthday or anniversary (ContactDate). Item commands follow it to the area that owns the item.
#pragma once

namespace SelectedKind {
constexpr int None = -1;
constexpr int Appointment = 0, Task = 1, ContactDate = 2;
} // namespace SelectedKind
