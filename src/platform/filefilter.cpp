// File-dialog filter conversion and default extensions.
#include "platform/filefilter.h"

#include <QFileInfo>
#include <QRegularExpression>

// The closing "||" leaves empty trailing parts; dropping them keeps them from pairing up into a
// spurious "* (*)" entry, and the i + 1 < size test skips a final name that has no pattern part.
QStringList CFileFilter::toQtFilters(const QString &filter)
{
    QStringList parts = filter.split(QLatin1Char('|'));
    while (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts.at(i).trimmed();
        QStringList patterns;
        for (const QString &p : parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString t = p.trimmed();
            patterns.append(t == QLatin1String("*.*") ? QStringLiteral("*") : t);
        }
        if (patterns.isEmpty())
            patterns.append(QStringLiteral("*"));
        // Strips a trailing parenthesised list from the name so the patterns appear only once,
        // rebuilt from the pattern part: "Text (*.txt)" with "*.txt;*.log" becomes "Text (*.txt
        // *.log)".
        name.remove(QRegularExpression(QStringLiteral("\\s*\\([^()]*\\)\\s*$")));
        if (name.isEmpty())
            name = patterns.join(QLatin1Char(' '));
        out.append(name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return out;
}

QString CFileFilter::withDefaultExtension(const QString &path, const QString &extension)
{
    QString ext = extension;
    if (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    // suffix() looks only at the file name after its last dot, so "a/notes" with "kpt" or ".kpt"
    // gives "a/notes.kpt", while "a/notes.txt" stays as it is.
    if (path.isEmpty() || ext.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + ext;
}
