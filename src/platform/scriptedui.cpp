// Scripted user interface: queued answers, recorded texts.
#include "platform/scriptedui.h"

namespace {
QString captionOr(const QString &caption)
{
    return caption.isEmpty() ? kProgramTitle : caption;
}
} // namespace

void CScriptedUi::message(const QString &text, const QString &caption)
{
    m_shown.append({Shown::Kind::Message, text, captionOr(caption), {}, {}, {}});
}

bool CScriptedUi::askYesNo(const QString &text, const QString &caption)
{
    m_shown.append({Shown::Kind::Question, text, captionOr(caption), {}, {}, {}});
    // Each question takes one queued answer. An empty queue answers No without failing.
    return m_answers.isEmpty() ? false : m_answers.dequeue();
}

int CScriptedUi::askChoice(const QString &text, const QStringList &answers, const QString &caption)
{
    m_shown.append({Shown::Kind::Choice, text, captionOr(caption), {}, {}, answers});
    const int index = m_choices.isEmpty() ? -1 : m_choices.dequeue();
    // The queued index is used up even when it is out of range. For example, 5 for two answers
    // returns -1, the same value as Cancel.
    return index >= 0 && index < answers.size() ? index : -1;
}

QString CScriptedUi::openFileName(const QString &filter, const QString &defaultExtension)
{
    m_shown.append({Shown::Kind::OpenFile, filter, {}, defaultExtension, {}, {}});
    // Open and save dialogs share one queue, so queued names are used in the order the dialogs
    // appear, whatever their kind.
    return m_fileNames.isEmpty() ? QString() : m_fileNames.dequeue();
}

QString CScriptedUi::saveFileName(const QString &filter, const QString &defaultExtension,
                                  const QString &proposedName)
{
    m_shown.append({Shown::Kind::SaveFile, filter, {}, defaultExtension, proposedName, {}});
    return m_fileNames.isEmpty() ? QString() : m_fileNames.dequeue();
}

void CScriptedUi::setWaitCursor(bool on)
{
    // Only real changes are counted: calling setWaitCursor(true) twice from off counts 1.
    if (on != m_waitCursor)
        ++m_waitChanges;
    m_waitCursor = on;
}

bool CScriptedUi::openUrl(const QString &url)
{
    m_urls.append(url);
    return m_openUrlResult;
}

bool CScriptedUi::startProcess(const QString &program, const QStringList &arguments)
{
    m_processes.append(QStringList{program} + arguments);
    return m_startResult;
}

QStringList CScriptedUi::texts(Shown::Kind kind) const
{
    QStringList out;
    for (const Shown &s : m_shown)
        if (s.kind == kind)
            out.append(s.text);
    return out;
}

QStringList CScriptedUi::messages() const
{
    return texts(Shown::Kind::Message);
}

QStringList CScriptedUi::questions() const
{
    return texts(Shown::Kind::Question);
}

QStringList CScriptedUi::choices() const
{
    return texts(Shown::Kind::Choice);
}

void CScriptedUi::clear()
{
    // The queues and records are emptied, but the wait cursor state and the results set for
    // openUrl and startProcess are kept.
    m_shown.clear();
    m_urls.clear();
    m_processes.clear();
    m_answers.clear();
    m_choices.clear();
    m_fileNames.clear();
    m_waitChanges = 0;
}
