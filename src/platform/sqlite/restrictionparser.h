// Reads the object model's restriction text: terms `[Property] op "value"` joined by AND,
// op one of >= > < <=, the value a date (00:00) or date and time in the system's short
// formats or ISO 8601, all local time. The result is a half-open interval [from, to).
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

struct CRestriction
{
    QString property;  // e.g. "Start"
    QDateTime from;    // inclusive, local; invalid = unbounded
    QDateTime to;      // exclusive, local; invalid = unbounded
};

class CRestrictionParser
{
public:
    // nullopt when the text cannot be understood or names two different properties.
    static std::optional<CRestriction> parse(const QString &text);
    // A date or date-time in one of the accepted forms; invalid when none fits.
    static QDateTime parseDateTime(const QString &text);
};
