// CAreaSettings: the two stored view choices that are checked when read: VIEWTYPE (the area,
// 0 Schedule .. 4 Journal) and SCHEDVIEW (0 Month .. 5 Day, 4 = Day reached from another view).
#pragma once

#include "platform/profilestore.h"

class CAreaSettings
{
public:
    // The area as stored, with 6 (search results) and any other value outside 0..4 taken as 0.
    static int areaFromStored(int stored);
    // Reads VIEWTYPE; a value that areaFromStored changes is written back as 0 at once.
    static int readViewType(IProfileStore &store);
    static bool writeViewType(IProfileStore &store, int area);

    // The schedule view as stored, with a value outside 0..5 taken as 0.
    static int schedViewFromStored(int stored);
    // Reads SCHEDVIEW; a value outside 0..5 is written back as 0 at once.
    static int readSchedView(IProfileStore &store);
    // What is written at exit: 4 (Day reached from another view) is stored as 5 (Day).
    static int schedViewToStore(int view);
    static bool writeSchedView(IProfileStore &store, int view);
};
