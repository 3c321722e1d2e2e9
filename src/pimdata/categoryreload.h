// ICategoryReload: reads the category table again (after a category notification, or after
// the store's editor closed, since a new category may have been made there).
#pragma once

class ICategoryReload
{
public:
    virtual ~ICategoryReload() = default;
    virtual void reloadCategoryTable() = 0;
};
