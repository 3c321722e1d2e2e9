// Command identifiers of the view's command table and the private message numbers the view
// handles. Menus, tool bars, keys and tests all reach the view through these numbers
// (CKorvPIMView::onCommand), so they are named once here.
#pragma once

namespace ViewCommand {
// Item commands, routed by area (and in the schedule by the selected item kind).
constexpr int View = 32771, Beam = 32775, Add = 32777, Remove = 32778, Edit = 32797, Copy = 32851;
constexpr int InfraredIn = 32774;
// Tree or list of the tasks and contacts.
constexpr int ContactTreeSwitch = 32779, ShowTree = 32780, ShowList = 32781;
// The schedule's views and moves through time.
constexpr int Month = 32782, BarWeek = 32786, Week = 32787, Dates = 32792, Day = 32793;
constexpr int Back = 32785, Forward = 32813, PreviousView = 32836, GoToDayView = 32841;
constexpr int ThisMonth = 32852, SelectMonth = 32856, SetTopDate = 32855, TopDateToday = 32861;
// The view menu, the options, the task quick entry and the program's end.
constexpr int ViewMenu = 32783, ViewOptions = 32784, Options = 32801, QuickTaskAdd = 32803;
constexpr int Exit = 57665;
// Letter bar of the contacts: LetterFirst (A, B) to LetterLast (X, Y, Z).
constexpr int LetterFirst = 32814, LetterLast = 32822;
// Day bar: weekday buttons, today, a week back and forward, and the outer buttons.
constexpr int DayBarMonday = 32826, DayBarTuesday = 32828, DayBarWednesday = 32829, DayBarThursday = 32830,
              DayBarFriday = 32831, DayBarSaturday = 32832, DayBarSunday = 32834;
constexpr int DayBarToday = 32835;
constexpr int DayBarFirst = DayBarMonday, DayBarLast = DayBarToday;
constexpr int DayBarWeekBack = 32843, DayBarWeekForward = 32844;
constexpr int DayBarExtraFirst = DayBarWeekBack, DayBarExtraLast = 32847;
// Features of other areas that reach the view's table.
constexpr int Links = 32825, AddIns = 32837, AddJournalEntry = 32838, MoveToTop = 32842;
constexpr int EditNote = 32848, DeleteNote = 32849, RenameNote = 32850;
constexpr int Search = 32857, TypeSearchClear = 32858, ContactPhoto = 32862, ManageFilters = 32864;
// Sort By entries.
constexpr int SortCategory = 33000, SortCompany = 33001, SortCompleted = 33002, SortDueDate = 33003,
              SortName = 33004, SortPriority = 33005, SortSensitivity = 33006;
constexpr int SortFirst = SortCategory, SortLast = SortSensitivity;
constexpr int MasterTasks = 33008;
// Filter menu: "No Filter" and the first twenty filters.
constexpr int NoFilter = 33999, FilterFirst = 34000, FilterLast = 34099; // a hundred filters reach the menu
} // namespace ViewCommand

// Private messages between the launchers, the loader, the store notifications and the view.
// They travel as queued Qt events or signals; the numbers are kept for their meaning.
namespace ViewMessage {
// ShowArea: a launcher asks for an area (number in the parameter). ToggleTaskDone: the Task
// Tree's check box, toggle the task with that identifier. DataLoaded: the loader has read the
// start area's data. LoaderFinished: the loader has read everything and ends.
constexpr int ShowArea = 0x41F, ToggleTaskDone = 0x4CF, DataLoaded = 0x4D6, LoaderFinished = 0x4D7;
// The store's notifications are StoreNotify (platform/store/storetypes.h).
} // namespace ViewMessage

// The day-change timer and its period.
constexpr int kDayChangeTimerId = 1235;
constexpr int kDayChangePeriodMs = 36000000; // ten hours
