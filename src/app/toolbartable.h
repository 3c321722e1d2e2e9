// CToolBarTable: the frame's tool bars as plain data: which bar each area and schedule view
// loads into the command bar, the buttons of every bar (0 = separator), the tab pictures and
// a tool tip for every button. Button sizes are in pixels.
#pragma once

#include <QList>
#include <QSize>
#include <QString>

class CToolBarTable
{
public:
    // Tool bar resources.
    static constexpr int DatesBar = 128, TabBar = 131, TasksBar = 136, QuickTaskBar = 140,
                         WeekBar = 141, LetterBar = 147, SundayDayBar = 158, JournalBar = 159,
                         DayFromOtherBar = 160, NotesBar = 161, MonthBar = 163, SearchBar = 164,
                         TypeSearchBar = 165, DayViewBar = 166, MondayDayBar = 168;

    // The command bar's tool bar for an area (6 = search results); schedView only counts in
    // the Schedule area, where a value outside 0..5 counts as 0.
    static int commandBarFor(int area, int schedView);
    // Buttons in order; 0 is a separator. Empty for an unknown resource.
    static QList<int> buttons(int toolBar);
    // The day bar by week start.
    static int dayBar(bool mondayStart) { return mondayStart ? MondayDayBar : SundayDayBar; }
    // Size of one button of that bar.
    static QSize buttonSize(int toolBar);
    // Names a command for its tool tip ("Beam", "Add", ...); empty when unknown.
    static QString toolTip(int commandId);

    // Tabs: caption and picture index in the tab strip, by area 0..4.
    static QString tabName(int area);
    static int tabPicture(int area);
};
