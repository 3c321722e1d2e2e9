// The text form of a start-time restriction of the object model:
//   [Start] >= "date" AND [Start] < "date"
// with dates in the system's short date format (year always written with four digits so
// that the text reads back to the same day). Dates are local calendar days.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace StoreRestriction {
// The system short date format with a four-digit year.
inline QString shortDateFormat()
{
    QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}
inline QString formatDate(const QDate &date) { return QLocale::system().toString(date, shortDateFormat()); }
// Half-open interval of start times [from, to) as restriction text.
inline QString startBetween(const QDate &from, const QDate &to)
{
    return QStringLiteral("[Start] >= \"%1\" AND [Start] < \"%2\"").arg(formatDate(from), formatDate(to));
}
} // namespace StoreRestriction
