// CToolBarTable: tool bar resources and their buttons.
#include "app/toolbartable.h"

#include "app/appcommands.h"
#include "settings/viewcommands.h"
#include "settings/scheduleview.h"

#include <QHash>

using namespace ViewCommand;

// Picks the command bar's tool bar resource from the area and, in the Schedule area only, from the
// schedule view.
int CToolBarTable::commandBarFor(int area, int schedView)
{
    switch (area) {
    case Area::Schedule:
        switch (schedView) {
        // Week and BarWeek share one bar; an unknown schedule view falls to MonthBar, the same as
        // the month view.
        case SchedView::Week:
        case SchedView::BarWeek: return WeekBar;
        case SchedView::Dates: return DatesBar;
        case SchedView::DayFromOther: return DayFromOtherBar;
        case SchedView::Day: return DayViewBar;
        default: return MonthBar;
        }
    case Area::Tasks: return TasksBar;
    // Contacts load DatesBar, so they get the same button list as the date and day views.
    case Area::Contacts: return DatesBar;
    case Area::Notes: return NotesBar;
    case Area::Journal: return JournalBar;
    case Area::SearchResults: return SearchBar;
    // An unknown area also gets MonthBar, never an empty bar.
    default: return MonthBar;
    }
}

// Returns command ids in display order, with 0 for each separator; an unknown resource gives an
// empty list.
QList<int> CToolBarTable::buttons(int toolBar)
{
    // The Sunday-start day bar: a lead entry, the seven days from Sunday, Today, the week arrows
    // and a tail entry. The Monday bar is derived from this list.
    static const QList<int> sundayDays = {AppCommand::DayBarLead, DayBarSunday, DayBarMonday,
                                          DayBarTuesday, DayBarWednesday, DayBarThursday,
                                          DayBarFriday, DayBarSaturday, 0, DayBarToday, 0,
                                          DayBarWeekBack, DayBarWeekForward, 0,
                                          AppCommand::DayBarTail};
    switch (toolBar) {
    case MonthBar: return {ViewMenu, 0, ThisMonth, SelectMonth, 0, Back, Forward};
    case WeekBar: return {ViewMenu, 0, Beam, View, 0, Back, Forward, 0, Edit};
    case DatesBar:
    case DayViewBar:
    case TasksBar: return {ViewMenu, 0, Beam, View, 0, Add, Remove, 0, Edit};
    case DayFromOtherBar: return {Beam, View, 0, Add, Remove, 0, PreviousView, 0, Edit};
    case NotesBar: return {Beam, 0, Edit, 0, Add, Remove};
    case JournalBar: return {ViewMenu, 0, View, 0, Add, Remove};
    case SearchBar: return {ViewMenu, 0, Beam, View, 0, Remove, 0, PreviousView};
    case QuickTaskBar: return {AppCommand::QuickTaskHolder, 0, QuickTaskAdd};
    // The letter-group commands; their tool tips ("A B" to "X Y Z") are in toolTip.
    case LetterBar: return {32814, 32815, 32816, 0, 32817, 32818, 32819, 0, 32820, 32821, 32822};
    case TypeSearchBar: return {AppCommand::TypeSearchHolder, 0, TypeSearchClear};
    case SundayDayBar: return sundayDays;
    case MondayDayBar: {
        QList<int> days = sundayDays;
        // Index 1 holds DayBarSunday, right after DayBarLead. After removal Saturday sits at index
        // 6, so Sunday is inserted at index 7, just before the separator.
        days.removeAt(1); // Sunday moves from second place to after Saturday
        days.insert(days.indexOf(DayBarSaturday) + 1, DayBarSunday);
        return days;
    }
    // The tab bar has no buttons of its own, only a single separator entry.
    case TabBar: return {0};
    default: return {};
    }
}

// The letter bar's buttons are 18 by 10 and both day bars use 10 by 10; every other bar keeps 16
// by 16.
QSize CToolBarTable::buttonSize(int toolBar)
{
    switch (toolBar) {
    case LetterBar: return {18, 10};
    case SundayDayBar:
    case MondayDayBar: return {10, 10};
    default: return {16, 16};
    }
}

QString CToolBarTable::toolTip(int commandId)
{
    static const QHash<int, QString> tips = {
        {ViewMenu, QStringLiteral("View Menu")},
        {Beam, QStringLiteral("Beam")},
        {View, QStringLiteral("View")},
        {Add, QStringLiteral("Add")},
        {Remove, QStringLiteral("Remove")},
        {Edit, QStringLiteral("Edit")},
        {Back, QStringLiteral("Back")},
        {Forward, QStringLiteral("Forward")},
        {PreviousView, QStringLiteral("Previous View")},
        {ThisMonth, QStringLiteral("This Month")},
        {SelectMonth, QStringLiteral("Select Month")},
        {QuickTaskAdd, QStringLiteral("Add Task")},
        {TypeSearchClear, QStringLiteral("Clear Search")},
        {32814, QStringLiteral("A B")},
        {32815, QStringLiteral("C D E")},
        {32816, QStringLiteral("F G H")},
        {32817, QStringLiteral("I J K")},
        {32818, QStringLiteral("L M N")},
        {32819, QStringLiteral("O P Q")},
        {32820, QStringLiteral("R S T")},
        {32821, QStringLiteral("U V W")},
        {32822, QStringLiteral("X Y Z")},
        {DayBarSunday, QStringLiteral("Sunday")},
        {DayBarMonday, QStringLiteral("Monday")},
        {DayBarTuesday, QStringLiteral("Tuesday")},
        {DayBarWednesday, QStringLiteral("Wednesday")},
        {DayBarThursday, QStringLiteral("Thursday")},
        {DayBarFriday, QStringLiteral("Friday")},
        {DayBarSaturday, QStringLiteral("Saturday")},
        {DayBarToday, QStringLiteral("Today")},
        {DayBarWeekBack, QStringLiteral("Week Back")},
        {DayBarWeekForward, QStringLiteral("Week Forward")},
        {AppCommand::DayBarLead, QStringLiteral("Day Bar")},
        {AppCommand::DayBarTail, QStringLiteral("Day Bar Options")},
    };
    // value() returns an empty string for a command with no entry, e.g. a separator's 0.
    return tips.value(commandId);
}

QString CToolBarTable::tabName(int area)
{
    static const QStringList names = {QStringLiteral("Schedule"), QStringLiteral("Tasks"),
                                      QStringLiteral("Contacts"), QStringLiteral("Notes"),
                                      QStringLiteral("Journal")};
    // Only the five areas 0 to 4 have a tab; search results (6) or a negative area get an empty
    // caption.
    return area >= 0 && area < names.size() ? names.at(area) : QString();
}

int CToolBarTable::tabPicture(int area)
{
    // The picture index in the tab strip for each area, in area order, e.g. Schedule (0) shows
    // picture 2. Any area outside 0 to 4 gets -1.
    static const int pictures[] = {2, 0, 1, 5, 4};
    return area >= 0 && area < 5 ? pictures[area] : -1;
}
