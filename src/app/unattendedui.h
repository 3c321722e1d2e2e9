// CUnattendedUi: the user interface of a run nobody watches (a --screenshot run). Messages and
// questions go to standard error instead of boxes that would wait forever; a question is
// answered No. Everything else goes to the interface it wraps.
#pragma once

#include "platform/ui.h"

class CUnattendedUi : public IUi
{
public:
    explicit CUnattendedUi(IUi &inner) : m_inner(inner) {}

    void message(const QString &text, const QString &caption = QString()) override;
    bool askYesNo(const QString &text, const QString &caption = QString()) override;
    int askChoice(const QString &text, const QStringList &answers, const QString &caption = QString()) override;
    QString openFileName(const QString &filter, const QString &defaultExtension) override;
    QString saveFileName(const QString &filter, const QString &defaultExtension,
                         const QString &proposedName) override;
    void setWaitCursor(bool on) override { m_inner.setWaitCursor(on); }
    bool openUrl(const QString &url) override { return m_inner.openUrl(url); }
    bool startProcess(const QString &program, const QStringList &arguments) override
    {
        return m_inner.startProcess(program, arguments);
    }

private:
    IUi &m_inner;
};
