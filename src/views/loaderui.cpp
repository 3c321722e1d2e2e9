// CLoaderUi: loader-thread messages handed to the user-interface thread.
#include "views/loaderui.h"

#include "pimdata/pimstoreaccess.h"

#include <QCoreApplication>
#include <QThread>

void CLoaderUi::message(const QString &text, const QString &)
{
    m_access.message(text);
}

void CLoaderUi::setWaitCursor(bool on)
{
    // The cursor belongs to the user-interface thread.
    const QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread())
        m_access.ui().setWaitCursor(on);
}
