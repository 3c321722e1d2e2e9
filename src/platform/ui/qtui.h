// CQtUi: the user interface on Qt widgets: message boxes and Yes/No questions (wrapped, within
// the small screen) captioned "Korv-Planner" unless told otherwise, file dialogs, the wait
// cursor, and URLs and programs handed to the desktop.
#pragma once

#include "platform/ui.h"

#include <QPointer>
#include <QWidget>

class CQtUi : public IUi
{
public:
    explicit CQtUi(QWidget *parent = nullptr);
    ~CQtUi() override;

    // The window that dialogs are centred on and modal to.
    void setParentWidget(QWidget *parent) { m_parent = parent; }

    void message(const QString &text, const QString &caption = QString()) override;
    bool askYesNo(const QString &text, const QString &caption = QString()) override;
    int askChoice(const QString &text, const QStringList &answers, const QString &caption = QString()) override;
    // Start in the documents folder; a name without extension gets the default one.
    QString openFileName(const QString &filter, const QString &defaultExtension) override;
    // Asks before overwriting an existing file.
    QString saveFileName(const QString &filter, const QString &defaultExtension,
                         const QString &proposedName) override;
    void setWaitCursor(bool on) override;
    // A URL with a scheme is opened as it is; anything else is a local path (with an optional
    // "#anchor"). false when the desktop could not open it.
    bool openUrl(const QString &url) override;
    // Starts the program detached; false when it could not be started.
    bool startProcess(const QString &program, const QStringList &arguments) override;

private:
    QPointer<QWidget> m_parent;
    bool m_waitCursor = false;
};
