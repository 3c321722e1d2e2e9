// CFileFilter: turns the organizer's file-dialog filters, "Name (*.ext)|*.ext|...||", into
// Qt's name filters, and gives a chosen file name its default extension.
#pragma once

#include <QString>
#include <QStringList>

class CFileFilter
{
public:
    // "Theme Files (*.kpt)|*.kpt|All Files (*.*)|*.*||" -> {"Theme Files (*.kpt)", "All Files (*)"}.
    // Patterns separated by ';' become space separated; "*.*" means every file.
    static QStringList toQtFilters(const QString &filter);
    // Appends "." + extension when the file name has none (the dot may be given or not).
    static QString withDefaultExtension(const QString &path, const QString &extension);
};
