// CUnattendedUi: boxes of an unattended run written to standard error.
#include "app/unattendedui.h"

#include <cstdio>

void CUnattendedUi::message(const QString &text, const QString &caption)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(caption.isEmpty() ? kProgramTitle : caption), qPrintable(text));
}

bool CUnattendedUi::askYesNo(const QString &text, const QString &caption)
{
    message(text + QStringLiteral(" (answered No)"), caption);
    return false;
}

// A choice is cancelled, as a question is answered No.
int CUnattendedUi::askChoice(const QString &text, const QStringList &, const QString &caption)
{
    message(text + QStringLiteral(" (cancelled)"), caption);
    return -1;
}

// No file dialogs either: cancelled.
QString CUnattendedUi::openFileName(const QString &, const QString &)
{
    return QString();
}

QString CUnattendedUi::saveFileName(const QString &, const QString &, const QString &)
{
    return QString();
}
