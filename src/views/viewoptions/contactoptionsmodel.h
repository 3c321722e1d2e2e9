// CContactOptionsModel: the Contacts area's options sheet against the view. The contact area
// reads the entry, view and keypad flags from the store when it uses them, so writing them
// hands them over; the name format sorts the contacts again; the letter and type-search bars
// are the frame's.
#pragma once

#include "settings/settingstable.h"

#include <QList>

class CViewCore;
class IProfileStore;

struct CContactOptionsValues
{
    bool quickContactEntry = true; // QUICKCONTACTENTRY
    bool contactView = true;       // CONTACTVIEW
    bool keyContactDesc = true;    // KEYCONTACTDESC
    bool letterBar = false;        // ABCBAR (the frame's)
    bool typeSearchBar = false;    // CTSTYPEBAR (the frame's)
    int nameFormat = 1;            // FIRSTLASTCTS: 0 "Last, First", 1 "First Last", 2 "File As"
};

class CContactOptionsModel
{
public:
    static CContactOptionsValues fromView(const IProfileStore &store);
    // Writes and follows up; returns the settings written by the view.
    static QList<SettingId> apply(CViewCore &view, const CContactOptionsValues &page);
};
