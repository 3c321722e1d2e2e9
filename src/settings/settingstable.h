// CSettingsTable: every value name of the "Settings" section with its kind and default,
// in declaration order. Integers and colours are 32-bit; colours are 0x00BBGGRR.
#pragma once

#include <QString>
#include <span>

inline const QString kSettingsSection = QStringLiteral("Settings");

enum class SettingKind { Integer, Colour, String };

// One identifier per value name, in the table's order (the search history strings are the
// five SearchText entries).
enum class SettingId {
    BottomTabs, ViewType, QuickTaskBar, AbcBar, DayBar, CtsTypeBar, DayBarWeek, CalBars,
    ContactView, MyDocs, DateItems, TitlePrimary, TitleSecond, ThinBar, Gradient, HorzGradient,
    MonthTitle, IsoWeek, BackHighlight, DoBackHighlight, Hour24Fmt, TaskTree, ContactTree,
    ViewMenuText, BackWeekColor, FiveDayWeek, HorzBarWeek, HorzWeek, JumpWeek, SchedView,
    ApptOneLine, SkipEmpty, ApptStartEnd, DateFrmt, CalMDayArrow, ClearType, KeyContactDesc,
    SearchText1, SearchText2, SearchText3, SearchText4, SearchText5,
    SearchTasks, SearchCts, SearchAppts, BoldMonth, FontHeight, ExpandTrees, HideTabs,
    StatusColors, BarStartTime, BarEndTime, ViewAhead, RemoveBack, GrayOutPrevious, NoteText,
    ShowRecurring, FirstLastCts, WeekendColor, HidePrivate, HideCompleted, HideEmptyCat, ShowCat,
    ShowNote, ColorCtgy, CrossOutTask, RedDueTask, QuickApptEntry, QuickContactEntry,
    LastQuickContact, VgaCalText, MondayStart, TaskSched, DTaskSched, TaskSort, CtsSort,
    JrnlView, JrnlNew, JrnlRem, AllNotes, CurFilter,
    Count
};

struct SettingDef
{
    SettingId id;
    const char *name;   // value name as stored
    SettingKind kind;
    int defaultValue;   // integers and colours; strings default to empty
};

class CSettingsTable
{
public:
    static std::span<const SettingDef> all();          // declaration order
    static const SettingDef &def(SettingId id);
    static QString name(SettingId id);
    static int defaultValue(SettingId id);
    static SettingKind kind(SettingId id);
    // nullptr when the name is not a value of the table (names are case-sensitive).
    static const SettingDef *find(const QString &name);
    // "SEARCHTEXT1" .. "SEARCHTEXT5" for positions 1..5.
    static QString searchTextName(int position);
};
