// What a refresh of the view covers: every area's data, one area's, or only the picture and
// the selection.
#pragma once

namespace RefreshScope {
constexpr int Picture = -1;
constexpr int Schedule = 0;
constexpr int Tasks = 1;
constexpr int Contacts = 2;
constexpr int All = 5;
} // namespace RefreshScope
