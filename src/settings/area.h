// The organizer's areas: the tab index equals the area number, and VIEWTYPE stores it.
// 6 is the search results, which have no tab and are never restored at start.
#pragma once

namespace Area {
constexpr int Schedule = 0;
constexpr int Tasks = 1;
constexpr int Contacts = 2;
constexpr int Notes = 3;
constexpr int Journal = 4;
constexpr int SearchResults = 6;
constexpr int TabCount = 5;
} // namespace Area
