// The line syntax shared by iCalendar, vCalendar and vCard: unfolds continuation lines,
// splits "NAME;PARAM=VALUE:value" and keeps the line number where each logical line began.
// Quoted-printable values of the 2.1/1.0 formats are decoded here.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMultiMap>
#include <QString>
#include <QStringList>

struct CContentLine
{
    int line = 0;      // 1-based line where it begins
    QString name;      // upper case, group prefix removed
    QMultiMap<QString, QString> params; // upper-case names; bare 2.1 words under "TYPE"
    QString value;     // raw (still escaped) value
    bool hasType(const QString &type) const; // TYPE parameter contains it (any case)
};

class CContentLines
{
public:
    // Longest logical line taken (after unfolding): no calendar or card needs more, and the
    // library readers behind this one slow down badly on longer lines.
    static constexpr qsizetype kMaxLineLength = 1024 * 1024;
    // Parses the text; false with *errorLine/*error at the first line without a name and a colon.
    static bool parse(const QByteArray &text, QList<CContentLine> *lines, int *errorLine, QString *error);
    // Text value unescaping (\n \, \; \\) and the reverse.
    static QString unescape(const QString &value);
    static QString escape(const QString &value);
    // Splits a structured value at unescaped separators (';' or ','), unescaping each part.
    static QStringList split(const QString &value, QChar separator);
    // Folds a logical line to at most 75 bytes per physical line, ending with CRLF.
    static QByteArray fold(const QString &line);
};
