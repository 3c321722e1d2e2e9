// CScriptedUi: the user interface for tests. Answers come from queues set up by the test
// (Yes/No answers, file names); with an empty queue a question is answered No and a file
// dialog is cancelled. Every message, question and dialog is recorded with its texts.
#pragma once

#include "platform/ui.h"

#include <QList>
#include <QQueue>

class CScriptedUi : public IUi
{
public:
    struct Shown
    {
        enum class Kind { Message, Question, Choice, OpenFile, SaveFile };
        Kind kind;
        QString text;       // message or question text; file dialogs: the filter
        QString caption;    // the caption shown (the program title when none was given)
        QString extension;  // file dialogs
        QString proposed;   // save dialog
        QStringList answers; // choice
    };

    void message(const QString &text, const QString &caption = QString()) override;
    bool askYesNo(const QString &text, const QString &caption = QString()) override;
    int askChoice(const QString &text, const QStringList &answers, const QString &caption = QString()) override;
    QString openFileName(const QString &filter, const QString &defaultExtension) override;
    QString saveFileName(const QString &filter, const QString &defaultExtension,
                         const QString &proposedName) override;
    void setWaitCursor(bool on) override;
    bool openUrl(const QString &url) override;
    bool startProcess(const QString &program, const QStringList &arguments) override;

    // Script.
    void queueAnswer(bool yes) { m_answers.enqueue(yes); }
    void queueChoice(int index) { m_choices.enqueue(index); } // -1 = Cancel; empty queue: Cancel
    void queueFileName(const QString &path) { m_fileNames.enqueue(path); } // "" = cancel
    void setOpenUrlResult(bool ok) { m_openUrlResult = ok; }
    void setStartProcessResult(bool ok) { m_startResult = ok; }

    // Record.
    const QList<Shown> &shown() const { return m_shown; }
    QStringList messages() const;       // texts of plain messages, in order
    QStringList questions() const;      // texts of Yes/No questions, in order
    QStringList choices() const;        // texts of choice questions, in order
    const QStringList &urls() const { return m_urls; }
    const QList<QStringList> &processes() const { return m_processes; } // program then arguments
    bool waitCursor() const { return m_waitCursor; }
    int waitCursorChanges() const { return m_waitChanges; }
    void clear();

private:
    QStringList texts(Shown::Kind kind) const;

    QQueue<bool> m_answers;
    QQueue<int> m_choices;
    QQueue<QString> m_fileNames;
    QList<Shown> m_shown;
    QStringList m_urls;
    QList<QStringList> m_processes;
    bool m_openUrlResult = true;
    bool m_startResult = true;
    bool m_waitCursor = false;
    int m_waitChanges = 0;
};
