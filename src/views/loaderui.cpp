// CLoaderUi: loader-thread messages handed to the user-interface thread.
#include "views/loaderui.h"

#include "pimdata/pimstoreaccess.h"

void CLoaderUi::message(const QString &text, const QString &)
{
    m_access.message(text);
}
