// CDemoCategories: colours and 8 x 8 pictures for the sample's categories, written to the
// side files of the data folder (MYDOCS 0): cgyinfo.kpd, and for one category a custom picture
// file with its CustomIcons.kpd entry. Categories that already have a stored record keep it.
#pragma once

class IRecordDatabaseStore;

class CDemoCategories
{
public:
    static bool write(IRecordDatabaseStore &store);
};
