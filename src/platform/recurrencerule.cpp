// Recurrence rules as words and editor fields (see recurrencerule.h).
#include "platform/recurrencerule.h"

#include "platform/dateformat.h"

#include <QStringList>
#include <algorithm>

namespace {
// Index 0 is Monday, so a weekday 1..7 (Monday to Sunday, as QDate::dayOfWeek gives it) is found
// at index weekday - 1.
const char *const kDayCodes[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};
const char *const kDayNames[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
const char *const kOrdinals[] = {"first", "second", "third", "fourth"};

int dayFromCode(QStringView code)
{
    for (int d = 0; d < 7; ++d)
        if (code == QLatin1String(kDayCodes[d]))
            return d + 1;
    return 0;
}

QString dayCode(int weekday)
{
    // Out-of-range weekdays are clamped rather than refused: 0 gives "MO" and 9 gives "SU", so
    // rule() always writes a real code.
    return QString::fromLatin1(kDayCodes[std::clamp(weekday, 1, 7) - 1]);
}

// "2TU", "-1FR", "TU": the week number (0 when absent) and the weekday (0 when not a day).
std::pair<int, int> splitByDay(const QString &text)
{
    // The last two characters are the code and the rest is the week: "-1FR" gives (-1, 5) and "TU"
    // gives (0, 2). A week that is not a number, as in "XFR", becomes 99, which readByDay treats
    // as out of range.
    const QString code = text.right(2);
    bool ok = true;
    const QString number = text.chopped(std::min<qsizetype>(2, text.size()));
    const int week = number.isEmpty() ? 0 : number.toInt(&ok);
    return {ok ? week : 99, dayFromCode(code)};
}

QDate parseUntil(const QString &text)
{
    // Only the date is read, so the time and any trailing Z are dropped: "20240630T235959Z" gives
    // 30 June 2024. A malformed date gives an invalid QDate.
    return QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd"));
}

// The week of the month of a date for "on the Nth weekday": the fifth counts as the last.
int weekOfMonth(QDate date)
{
    // Days 1-7 give 1, 22-28 give 4 and 29-31 give 5, which becomes -1. For example, day 15 gives
    // 14 / 7 + 1 = 3.
    const int week = (date.day() - 1) / 7 + 1;
    return week > 4 ? -1 : week;
}

void readByDay(CRecurrenceRuleText::Fields &f, const QString &value)
{
    using F = CRecurrenceRuleText::Frequency;
    const QStringList days = value.split(QLatin1Char(','));
    // A weekly entry must be a bare code. A numbered one such as "2TU", or an unknown code, clears
    // exact, but the other days are still kept, sorted and without duplicates.
    if (f.frequency == F::Weekly) {
        for (const QString &d : days) {
            const auto [week, day] = splitByDay(d);
            if (week != 0 || day == 0)
                f.exact = false;
            else if (!f.weekdays.contains(day))
                f.weekdays.append(day);
        }
        std::sort(f.weekdays.begin(), f.weekdays.end());
        return;
    }
    // "FREQ=MONTHLY;BYDAY=2TU" gives week 2 and weekday 2. The entries "5TU" and "TU", two
    // entries, or any BYDAY on a daily or yearly rule, leave monthlyBy as Date and clear exact.
    const auto [week, day] = splitByDay(days.value(0));
    if (f.frequency != F::Monthly || days.size() != 1 || day == 0 || !(week == -1 || (week >= 1 && week <= 4))) {
        f.exact = false;
        return;
    }
    f.monthlyBy = CRecurrenceRuleText::MonthlyBy::Weekday;
    f.weekOfMonth = week;
    f.weekday = day;
}
} // namespace

CRecurrenceRuleText::Fields CRecurrenceRuleText::fields(const QString &rule, QDate start)
{
    // The monthly weekday fields are seeded from the start. For example, a start on Friday 31 May
    // gives week -1 and weekday 5.
    Fields f;
    if (start.isValid()) {
        f.weekOfMonth = weekOfMonth(start);
        f.weekday = start.dayOfWeek();
    }
    const QString text = rule.trimmed().toUpper();
    if (text.isEmpty())
        return f;
    QString byDay;
    for (const QString &part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // A part without '=' (eq is -1) keeps its whole text as the key and has an empty value. ok
        // starts false for that part and for one that begins with '='.
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        const QString key = part.left(eq);
        const QString value = eq < 0 ? QString() : part.mid(eq + 1);
        bool ok = eq > 0;
        if (key == QLatin1String("FREQ")) {
            static const QStringList names{QStringLiteral("DAILY"), QStringLiteral("WEEKLY"), QStringLiteral("MONTHLY"),
                                           QStringLiteral("YEARLY")};
            const qsizetype at = names.indexOf(value);
            ok = at >= 0;
            // The list position plus one is the enum value, so DAILY at index 0 gives Daily. An
            // unknown value gives None, which clears exact further down.
            f.frequency = ok ? Frequency(int(at) + 1) : Frequency::None;
        } else if (key == QLatin1String("INTERVAL")) {
            f.interval = value.toInt(&ok);
            ok = ok && f.interval >= 1 && f.interval <= kMaxInterval;
        } else if (key == QLatin1String("COUNT")) {
            f.count = value.toInt(&ok);
            ok = ok && f.count >= 1 && f.count <= kMaxCount;
            f.ends = Ends::AfterCount;
        } else if (key == QLatin1String("UNTIL")) {
            f.until = parseUntil(value);
            ok = f.until.isValid();
            f.ends = Ends::OnDate;
        } else if (key == QLatin1String("BYDAY")) {
            // BYDAY is kept until after the loop, because how it is read depends on FREQ, which
            // may come later in the rule.
            byDay = value;
        } else if (key == QLatin1String("BYMONTHDAY")) {
            f.monthDay = value.toInt(&ok);
            ok = ok && (f.monthDay == -1 || (f.monthDay >= 1 && f.monthDay <= 31));
        } else if (key == QLatin1String("BYMONTH")) {
            // A yearly rule on the start's month says nothing the start does not.
            ok = value.toInt(&ok) == start.month() && ok;
        } else if (key == QLatin1String("WKST")) {
            ok = dayFromCode(value) == 1; // Monday is the week start the fields assume
        } else {
            ok = false;
        }
        // One bad part makes the whole rule inexact. Later parts are still read, so the fields
        // keep whatever could be read.
        f.exact = f.exact && ok;
    }
    if (!byDay.isEmpty())
        readByDay(f, byDay);
    // "FREQ=WEEKLY;BYMONTHDAY=1" is inexact, and so is a monthly rule that has both BYMONTHDAY and
    // a BYDAY that was read.
    if (f.monthDay != 0 && (f.frequency != Frequency::Monthly || f.monthlyBy == MonthlyBy::Weekday))
        f.exact = false;
    if (f.frequency == Frequency::None)
        f.exact = false;
    // ends is AfterCount here only when COUNT was read after an UNTIL, and that pair is marked
    // inexact.
    if (f.ends == Ends::AfterCount && text.contains(QLatin1String("UNTIL=")))
        f.exact = false;
    // Out-of-range values already cleared exact above. They are reset to the defaults so that the
    // editor receives usable numbers.
    if (f.interval < 1 || f.interval > kMaxInterval)
        f.interval = 1;
    if (f.count < 1 || f.count > kMaxCount)
        f.count = 10;
    return f;
}

QString CRecurrenceRuleText::rule(const Fields &f)
{
    static const char *const freq[] = {"", "DAILY", "WEEKLY", "MONTHLY", "YEARLY"};
    if (f.frequency == Frequency::None)
        return QString();
    QStringList parts{QStringLiteral("FREQ=") + QLatin1String(freq[int(f.frequency)])};
    const int interval = std::clamp(f.interval, 1, kMaxInterval);
    if (interval > 1)
        parts << QStringLiteral("INTERVAL=%1").arg(interval);
    // A weekly rule with no chosen days writes no BYDAY. Chosen days are sorted and deduplicated,
    // so {3, 1, 3} gives "BYDAY=MO,WE".
    if (f.frequency == Frequency::Weekly && !f.weekdays.isEmpty()) {
        QList<int> days = f.weekdays;
        std::sort(days.begin(), days.end());
        days.erase(std::unique(days.begin(), days.end()), days.end());
        QStringList codes;
        for (int d : days)
            codes << dayCode(d);
        parts << QStringLiteral("BYDAY=") + codes.join(QLatin1Char(','));
    }
    if (f.frequency == Frequency::Monthly) {
        if (f.monthlyBy == MonthlyBy::Weekday) {
            // Week 0 is clamped to 1 and week 5 to 4, while -1 is kept. Week -1 with weekday 5
            // writes "BYDAY=-1FR".
            const int week = f.weekOfMonth == -1 ? -1 : std::clamp(f.weekOfMonth, 1, 4);
            parts << QStringLiteral("BYDAY=%1%2").arg(week).arg(dayCode(f.weekday));
        } else if (f.monthDay == -1 || (f.monthDay >= 1 && f.monthDay <= 31)) {
            parts << QStringLiteral("BYMONTHDAY=%1").arg(f.monthDay);
        }
    }
    if (f.ends == Ends::AfterCount)
        parts << QStringLiteral("COUNT=%1").arg(std::clamp(f.count, 1, kMaxCount));
    else if (f.ends == Ends::OnDate && f.until.isValid())
        parts << QStringLiteral("UNTIL=") + f.until.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("T235959");
    return parts.join(QLatin1Char(';'));
}

QString CRecurrenceRuleText::words(const QString &rule, QDate start)
{
    if (rule.trimmed().isEmpty())
        return QStringLiteral("Once");
    const Fields f = fields(rule, start);
    return f.exact ? words(f, start) : QStringLiteral("Custom: ") + rule.trimmed();
}

QString CRecurrenceRuleText::words(const Fields &f, QDate start)
{
    static const char *const units[] = {"", "day", "week", "month", "year"};
    if (f.frequency == Frequency::None)
        return QStringLiteral("Once");
    const QString unit = QLatin1String(units[int(f.frequency)]);
    QString text = f.interval <= 1 ? QStringLiteral("Every ") + unit
                                   : QStringLiteral("Every %1 %2s").arg(f.interval).arg(unit);
    if (f.frequency == Frequency::Weekly && !f.weekdays.isEmpty()) {
        QStringList names;
        for (int d : f.weekdays)
            names << dayName(d, true);
        text += QStringLiteral(" on ") + names.join(QStringLiteral(", "));
    } else if (f.frequency == Frequency::Monthly && f.monthlyBy == MonthlyBy::Weekday) {
        text += QStringLiteral(" on the %1 %2").arg(ordinal(f.weekOfMonth), dayName(f.weekday, false));
    } else if (f.frequency == Frequency::Monthly) {
        // A monthDay of 0 falls back to the start's day, so a start on 15 May reads "Every month
        // on day 15". With no valid start, no day is added.
        const int day = f.monthDay != 0 ? f.monthDay : (start.isValid() ? start.day() : 0);
        if (day == -1)
            text += QStringLiteral(" on the last day");
        else if (day > 0)
            text += QStringLiteral(" on day %1").arg(day);
    }
    // A count of 1 reads ", once". An OnDate end with an invalid date adds nothing.
    if (f.ends == Ends::AfterCount)
        text += f.count == 1 ? QStringLiteral(", once") : QStringLiteral(", %1 times").arg(f.count);
    else if (f.ends == Ends::OnDate && f.until.isValid())
        text += QStringLiteral(", until ") + CDateFormat::date(f.until);
    return text;
}

QString CRecurrenceRuleText::dayName(int weekday, bool shortName)
{
    if (weekday < 1 || weekday > 7)
        return QString();
    const QString name = QString::fromLatin1(kDayNames[weekday - 1]);
    return shortName ? name.left(3) : name;
}

QString CRecurrenceRuleText::ordinal(int weekOfMonth)
{
    if (weekOfMonth == -1)
        return QStringLiteral("last");
    return weekOfMonth >= 1 && weekOfMonth <= 4 ? QString::fromLatin1(kOrdinals[weekOfMonth - 1]) : QString();
}
