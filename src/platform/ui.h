// IUi: everything the organizer asks of the user outside its own view: message boxes,
// Yes/No questions, file dialogs, the wait cursor, and handing URLs and programs to the desktop.
// The Qt implementation shows real dialogs; the scripted one answers from a queue for tests.
#pragma once

#include <QString>
#include <QStringList>

class IUi
{
public:
    virtual ~IUi() = default;

    // The caption of every box is the program's title unless one is given.
    virtual void message(const QString &text, const QString &caption = QString()) = 0;
    // true for Yes.
    virtual bool askYesNo(const QString &text, const QString &caption = QString()) = 0;
    // A question with the given answers (at most three, short texts) and Cancel: the index of
    // the answer chosen, -1 for Cancel.
    virtual int askChoice(const QString &text, const QStringList &answers, const QString &caption = QString()) = 0;
    // filter uses the "Name (*.ext)|*.ext|...||" form; an empty result means cancelled.
    virtual QString openFileName(const QString &filter, const QString &defaultExtension) = 0;
    virtual QString saveFileName(const QString &filter, const QString &defaultExtension,
                                 const QString &proposedName) = 0;
    virtual void setWaitCursor(bool on) = 0;
    virtual bool openUrl(const QString &url) = 0;
    virtual bool startProcess(const QString &program, const QStringList &arguments) = 0;
};

inline const QString kProgramTitle = QStringLiteral("Korv-Planner");
