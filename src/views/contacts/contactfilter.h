// CContactFilter: what narrows and orders the contact views: CTSSORT, the name format, the
// letter filter of the ABC bar and the text of the type-search bar, and the ABC bar's rule
// of which letter a button press selects.
#pragma once

#include "settings/sortorder.h"

#include <QChar>
#include <QString>

struct CContactFilter
{
    int contactSort = ContactSort::Company; // CTSSORT
    int nameFormat = 1;                     // FIRSTLASTCTS
    QChar letter;                           // null: no letter filter
    QString search;                         // empty: no type search
    bool hideEmptyCat = true;               // HIDEEMPTYCAT

    // The letter a press of that ABC button selects after `current`: a group that does not
    // hold the current letter starts at its first letter, further presses step through the
    // group; the first group ("A", "B") steps on to no letter. Null for any other command.
    static QChar nextLetter(int commandId, QChar current);
};
