// The organizer's areas: the tab index equals the area number, and VIEWTYPE stores it. The
// search results have no tab and are never restored at start.
#pragma once

namespace Area {
constexpr int Schedule = 0, Tasks = 1, Contacts = 2, Notes = 3, Journal = 4;
constexpr int TabCount = 5;
constexpr int SearchResults = 6;
} // namespace Area
