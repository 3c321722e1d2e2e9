// The kind of item selected in a schedule view: an appointment, a task, or a contact's
// birthday or anniversary. Item commands follow it to the area that owns the item.
#pragma once

namespace SelectedKind {
constexpr int None = -1;
constexpr int Appointment = 0;
constexpr int Task = 1;
constexpr int ContactDate = 2;
} // namespace SelectedKind
