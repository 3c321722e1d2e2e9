// The program's date formats (see dateformat.h).
#include "platform/dateformat.h"

#include <atomic>

namespace {
// Shared by every thread that formats a date; atomic so that a view publishing its style while a
// dialog reads it is no data race. It starts as MonthDayYear until setUserStyle is called.
std::atomic<int> g_userStyle{CDateFormat::MonthDayYear};
} // namespace

QString CDateFormat::pattern(int style)
{
    switch (style) {
    case DayMonthYear: return QStringLiteral("dd/MM/yyyy");
    case YearMonthDay: return QStringLiteral("yyyy-MM-dd");
    case DottedDayMonthYear: return QStringLiteral("dd.MM.yyyy");
    case MonthDayYear:
    default: return QStringLiteral("M/d/yyyy");
    }
}

QString CDateFormat::date(QDate date, int style)
{
    // An invalid date, such as a default-built QDate, gives an empty string rather than text.
    return date.isValid() ? date.toString(pattern(style)) : QString();
}

QString CDateFormat::dateTime(const QDateTime &at)
{
    return at.isValid() ? at.toString(dateTimePattern()) : QString();
}

QString CDateFormat::dateTimePattern()
{
    return pattern(userStyle()) + QStringLiteral(" HH:mm");
}

void CDateFormat::setUserStyle(int style)
{
    g_userStyle = style;
}

int CDateFormat::userStyle()
{
    return g_userStyle;
}
