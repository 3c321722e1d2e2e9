// CPimListRow: one row of the owner-drawn task and contact lists: a 32-bit value that is the
// object identifier of the item drawn (0 or more) or a special-row code (negative), and the
// text of a header row.
#pragma once

#include "platform/store/storetypes.h"

#include <QString>

namespace PimRow {
constexpr ObjectId Rule = -1;          // a horizontal rule
constexpr ObjectId Header = -2;        // group header in the title colours
constexpr ObjectId HeaderSwapped = -3; // group header with the title colours swapped
constexpr ObjectId Spacer = -4;        // an empty row between groups
constexpr ObjectId Empty = -5;         // "No Items to Display..."
constexpr ObjectId PrivateHidden = -7; // "Private Items Hidden..."
} // namespace PimRow

struct CPimListRow
{
    ObjectId value = PimRow::Spacer;
    QString text;       // header rows: the group's name
    QString secondText; // header rows: drawn right-aligned, when there is one

    bool isItem() const { return value >= 0; }
    bool operator==(const CPimListRow &) const = default;
};
