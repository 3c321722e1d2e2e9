// Command identifiers of the view's command table and the private message numbers the view
// handles. Menus, tool bars, keys and tests all reach the view through these numbers
// (CKorvPIMView::onCommand), so they are named once here.
#pragma once

namespace ViewCommand {
// Item commands, routed by area (and in the schedule by the selected item kind).
constexpr int View = 32771;
constexpr int InfraredIn = 32774;
constexpr int Beam = 32775;
constexpr int Add = 32777;
constexpr int Remove = 32778;
constexpr int ContactTreeSwitch = 32779;
constexpr int ShowTree = 32780;
constexpr int ShowList = 32781;
constexpr int Month = 32782;
constexpr int ViewMenu = 32783;
constexpr int ViewOptions = 32784;
constexpr int Back = 32785;
constexpr int BarWeek = 32786;
constexpr int Week = 32787;
constexpr int Dates = 32792;
constexpr int Day = 32793;
constexpr int Edit = 32797;
constexpr int Options = 32801;
constexpr int QuickTaskAdd = 32803;
constexpr int Forward = 32813;
// Letter bar of the contacts: 32814 (A, B) to 32822 (X, Y, Z).
constexpr int LetterFirst = 32814;
constexpr int LetterLast = 32822;
constexpr int Links = 32825;
// Day bar: weekday buttons, today, a week back and forward, and the outer buttons.
constexpr int DayBarMonday = 32826;
constexpr int DayBarTuesday = 32828;
constexpr int DayBarWednesday = 32829;
constexpr int DayBarThursday = 32830;
constexpr int DayBarFriday = 32831;
constexpr int DayBarSaturday = 32832;
constexpr int DayBarSunday = 32834;
constexpr int DayBarToday = 32835;
constexpr int DayBarFirst = 32826;
constexpr int DayBarLast = 32835;
constexpr int PreviousView = 32836;
constexpr int AddIns = 32837;
constexpr int AddJournalEntry = 32838;
constexpr int GoToDayView = 32841;
constexpr int MoveToTop = 32842;
constexpr int DayBarWeekBack = 32843;
constexpr int DayBarWeekForward = 32844;
constexpr int DayBarExtraFirst = 32843;
constexpr int DayBarExtraLast = 32847;
constexpr int EditNote = 32848;
constexpr int DeleteNote = 32849;
constexpr int RenameNote = 32850;
constexpr int Copy = 32851;
constexpr int ThisMonth = 32852;
constexpr int SetTopDate = 32855;
constexpr int SelectMonth = 32856;
constexpr int Search = 32857;
constexpr int TypeSearchClear = 32858;
constexpr int TopDateToday = 32861;
constexpr int ContactPhoto = 32862;
constexpr int ManageFilters = 32864;
// Sort By entries.
constexpr int SortCategory = 33000;
constexpr int SortCompany = 33001;
constexpr int SortCompleted = 33002;
constexpr int SortDueDate = 33003;
constexpr int SortName = 33004;
constexpr int SortPriority = 33005;
constexpr int SortSensitivity = 33006;
constexpr int SortFirst = 33000;
constexpr int SortLast = 33006;
constexpr int MasterTasks = 33008;
// Filter menu: "No Filter" and the first twenty filters.
constexpr int NoFilter = 33999;
constexpr int FilterFirst = 34000;
constexpr int FilterLast = 34019;
constexpr int Exit = 57665;
} // namespace ViewCommand

// Private messages between the launchers, the loader, the store notifications and the view.
// They travel as queued Qt events or signals; the numbers are kept for their meaning.
namespace ViewMessage {
constexpr int ShowArea = 0x41F;        // a launcher asks for an area (number in the parameter)
constexpr int ToggleTaskDone = 0x4CF;  // the Task Tree's check box: toggle the task with that id
constexpr int DataLoaded = 0x4D6;      // the loader has read the start area's data
constexpr int LoaderFinished = 0x4D7;  // the loader has read everything and ends
// The store's notifications are StoreNotify (platform/store/storetypes.h).
} // namespace ViewMessage

// The day-change timer and its period.
constexpr int kDayChangeTimerId = 1235;
constexpr int kDayChangePeriodMs = 36000000; // ten hours
