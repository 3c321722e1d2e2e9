// CDateBarText: date bar texts and the schedule date formats.
#include "views/dates/datebartext.h"

#include "platform/dateformat.h"
#include "views/dates/weeknumber.h"

namespace {
// Indexed by QDate::dayOfWeek() minus one, so the list starts on Monday to match Qt's numbering,
// where 1 is Monday and 7 is Sunday.
const char *const kDayNames[] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                 "Friday", "Saturday", "Sunday"};
const char *const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
} // namespace

QString CDateBarText::dayName(QDate date)
{
    // An invalid date has no weekday (dayOfWeek gives 0), so it returns an empty name instead of
    // reading before the table.
    if (!date.isValid())
        return QString();
    return QString::fromLatin1(kDayNames[date.dayOfWeek() - 1]);
}

QString CDateBarText::monthName(int month)
{
    if (month < 1 || month > 12)
        return QString();
    return QString::fromLatin1(kMonthNames[month - 1]);
}

QString CDateBarText::formatDate(QDate date, int dateFormat)
{
    return CDateFormat::date(date, dateFormat);
}

CDateBarTexts CDateBarText::texts(QDate date, bool thinBar, int dateFormat, bool isoWeek)
{
    CDateBarTexts out;
    // The week number is worked out even when isoWeek is off; it is only shown when the flag is
    // set.
    const int week = CWeekNumber::number(date);
    if (!thinBar) {
        // Day and year are ints, so they are added by separate arg calls after the two names; 5
        // January 2004 gives "Monday January 5, 2004".
        out.left = QStringLiteral("%1 %2 %3, %4")
                       .arg(dayName(date), monthName(date.month()))
                       .arg(date.day())
                       .arg(date.year());
        if (isoWeek)
            out.right = QStringLiteral("W%1").arg(week);
        return out;
    }
    out.left = formatDate(date, dateFormat);
    // The week follows the formatted date with no space between them.
    if (isoWeek)
        out.left += QStringLiteral("(W%1)").arg(week);
    out.right = dayName(date);
    return out;
}
