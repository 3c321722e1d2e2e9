// What a refresh of the view covers: only the picture and the selection, one area's data, or
// every area's data (settings may have changed).
#pragma once

namespace RefreshScope {
constexpr int Picture = -1;
constexpr int Schedule = 0, Tasks = 1, Contacts = 2;
constexpr int All = 5;
} // namespace RefreshScope
