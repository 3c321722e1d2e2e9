// CLoaderUi: the dialogs as readers on any thread may use them (the loader's and the areas'
// own readers). Messages are shown by the store access's owner thread (the user-interface
// thread), not waited for; the wait cursor is only set from that thread; questions and file
// dialogs are never asked from a reader and answer "no" and "none".
#pragma once

#include "platform/ui.h"

class CPimStoreAccess;

class CLoaderUi : public IUi
{
public:
    explicit CLoaderUi(CPimStoreAccess &access) : m_access(access) {}

    void message(const QString &text, const QString &caption = QString()) override;
    bool askYesNo(const QString &, const QString & = QString()) override { return false; }
    int askChoice(const QString &, const QStringList &, const QString & = QString()) override { return -1; }
    QString openFileName(const QString &, const QString &) override { return QString(); }
    QString saveFileName(const QString &, const QString &, const QString &) override { return QString(); }
    void setWaitCursor(bool on) override;
    bool openUrl(const QString &) override { return false; }
    bool startProcess(const QString &, const QStringList &) override { return false; }

private:
    CPimStoreAccess &m_access;
};
