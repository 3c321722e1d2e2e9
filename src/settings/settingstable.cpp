// The settings table: value names, kinds and defaults in declaration order.
#include "settings/settingstable.h"

#include <array>

namespace {

using K = SettingKind;
using I = SettingId;

// def() reads row std::size_t(id), so each row must sit at the position of its own SettingId.
// Leaving a row out leaves a zeroed row at the end, whose id is BottomTabs (0), and the check
// below fails the build. Names are stored exactly as written, including the mixed-case "HideTabs"
// and "24HOURFMT" for Hour24Fmt. Colour rows use the 0x00BBGGRR layout. The 0 default of the
// String rows is not used, because strings fall back to empty.
constexpr std::array<SettingDef, std::size_t(SettingId::Count)> kTable{{
    {I::BottomTabs, "BOTTOMTABS", K::Integer, 0},
    {I::ViewType, "VIEWTYPE", K::Integer, 0},
    {I::QuickTaskBar, "QUICKTASKBAR", K::Integer, 0},
    {I::AbcBar, "ABCBAR", K::Integer, 0},
    {I::DayBar, "DAYBAR", K::Integer, 1},
    {I::CtsTypeBar, "CTSTYPEBAR", K::Integer, 0},
    {I::DayBarWeek, "DAYBARWEEK", K::Integer, 1},
    {I::CalBars, "CALBARS", K::Integer, 1},
    {I::ContactView, "CONTACTVIEW", K::Integer, 1},
    {I::MyDocs, "MYDOCS", K::Integer, 0},
    {I::DateItems, "DATEITEMS", K::Integer, 1},
    {I::TitlePrimary, "TITLEPRIMARY", K::Colour, 0x0082004B},
    {I::TitleSecond, "TITLESECOND", K::Colour, 0x0000FF00},
    {I::ThinBar, "THINBAR", K::Integer, 1},
    {I::Gradient, "GRADIENT", K::Integer, 1},
    {I::HorzGradient, "HORZGRADIENT", K::Integer, 1},
    {I::MonthTitle, "MONTHTITLE", K::Integer, 0},
    {I::IsoWeek, "ISOWEEK", K::Integer, 0},
    {I::BackHighlight, "BACKHIGHLIGHT", K::Colour, 0x00AFE6D7},
    {I::DoBackHighlight, "DOBACKHIGHLIGHT", K::Integer, 1},
    {I::Hour24Fmt, "24HOURFMT", K::Integer, 0},
    {I::TaskTree, "TASKTREE", K::Integer, 0},
    {I::ContactTree, "CONTACTTREE", K::Integer, 0},
    {I::ViewMenuText, "VIEWMENUTEXT", K::Integer, 0},
    {I::BackWeekColor, "BACKWEEKCOLOR", K::Integer, 0},
    {I::FiveDayWeek, "FIVEDAYWEEK", K::Integer, 0},
    {I::HorzBarWeek, "HORZBARWEEK", K::Integer, 0},
    {I::HorzWeek, "HORZWEEK", K::Integer, 0},
    {I::JumpWeek, "JUMPWEEK", K::Integer, 1},
    {I::SchedView, "SCHEDVIEW", K::Integer, 0},
    {I::ApptOneLine, "APPTONELINE", K::Integer, 0},
    {I::SkipEmpty, "SKIPEMPTY", K::Integer, 1},
    {I::ApptStartEnd, "APPTSTARTEND", K::Integer, 1},
    {I::DateFrmt, "DATEFRMT", K::Integer, 1},
    {I::CalMDayArrow, "CALMDAYARROW", K::Integer, 0},
    {I::ClearType, "CLEARTYPE", K::Integer, 1},
    {I::KeyContactDesc, "KEYCONTACTDESC", K::Integer, 1},
    {I::SearchText1, "SEARCHTEXT1", K::String, 0},
    {I::SearchText2, "SEARCHTEXT2", K::String, 0},
    {I::SearchText3, "SEARCHTEXT3", K::String, 0},
    {I::SearchText4, "SEARCHTEXT4", K::String, 0},
    {I::SearchText5, "SEARCHTEXT5", K::String, 0},
    {I::SearchTasks, "SEARCHTASKS", K::Integer, 1},
    {I::SearchCts, "SEARCHCTS", K::Integer, 1},
    {I::SearchAppts, "SEARCHAPPTS", K::Integer, 1},
    {I::BoldMonth, "BOLDMONTH", K::Integer, 0},
    {I::FontHeight, "FONTHEIGHT", K::Integer, 11},
    {I::ExpandTrees, "EXPANDTREES", K::Integer, 1},
    {I::HideTabs, "HideTabs", K::Integer, 0},
    {I::StatusColors, "STATUSCOLORS", K::Integer, 1},
    {I::BarStartTime, "BARSTARTTIME", K::Integer, 8},
    {I::BarEndTime, "BARENDTIME", K::Integer, 17},
    {I::ViewAhead, "VIEWAHEAD", K::Integer, 7},
    {I::RemoveBack, "REMOVEBACK", K::Integer, 90},
    {I::GrayOutPrevious, "GRAYOUTPREVIOUS", K::Integer, 1},
    {I::NoteText, "NOTETEXT", K::Integer, 1},
    {I::ShowRecurring, "SHOWRECURRING", K::Integer, 1},
    {I::FirstLastCts, "FIRSTLASTCTS", K::Integer, 1},
    {I::WeekendColor, "WEEKENDCOLOR", K::Colour, 0x0082D29B},
    {I::HidePrivate, "HIDEPRIVATE", K::Integer, 0},
    {I::HideCompleted, "HIDECOMPLETED", K::Integer, 0},
    {I::HideEmptyCat, "HIDEEMPTYCAT", K::Integer, 1},
    {I::ShowCat, "SHOWCAT", K::Integer, 1},
    {I::ShowNote, "SHOWNOTE", K::Integer, 1},
    {I::ColorCtgy, "COLORCTGY", K::Integer, 1},
    {I::CrossOutTask, "CROSSOUTTASK", K::Integer, 1},
    {I::RedDueTask, "REDDUETASK", K::Integer, 1},
    {I::QuickApptEntry, "QUICKAPPTENTRY", K::Integer, 0},
    {I::QuickContactEntry, "QUICKCONTACTENTRY", K::Integer, 1},
    {I::LastQuickContact, "LASTQUICKCONTACT", K::Integer, 0},
    {I::VgaCalText, "VGACALTEXT", K::Integer, 1},
    {I::MondayStart, "MONDAYSTART", K::Integer, 0},
    {I::TaskSched, "TASKSCHED", K::Integer, 0},
    {I::DTaskSched, "DTASKSCHED", K::Integer, 1},
    {I::TaskSort, "TASKSORT", K::Integer, 1},
    {I::CtsSort, "CTSSORT", K::Integer, 1},
    {I::JrnlView, "JRNLVIEW", K::Integer, 0},
    {I::JrnlNew, "JRNLNEW", K::Integer, 0},
    {I::JrnlRem, "JRNLREM", K::Integer, 0},
    {I::AllNotes, "ALLNOTES", K::Integer, 0},
    {I::CurFilter, "CURFILTER", K::Integer, -1},
}};

// The table is indexed by SettingId: each row must sit at its own identifier's position.
constexpr bool tableInOrder()
{
    // This runs at compile time and checks every row, not only the first mismatch that a reader
    // would notice.
    for (std::size_t i = 0; i < kTable.size(); ++i)
        if (std::size_t(kTable[i].id) != i)
            return false;
    return true;
}
// If the enum and the table are reordered without each other, the build stops here instead of
// reading one setting's stored value into another.
static_assert(tableInOrder(), "settings table rows out of SettingId order");

} // namespace

// This is a view over the static array, valid for the whole run, in SettingId order and without a
// Count row.
std::span<const SettingDef> CSettingsTable::all()
{
    return kTable;
}

// Count only marks the end of the identifiers and has no row. The assert rejects it in debug
// builds.
const SettingDef &CSettingsTable::def(SettingId id)
{
    Q_ASSERT(id != SettingId::Count);
    return kTable[std::size_t(id)];
}

// Names are converted from Latin-1 on each call. For example, Hour24Fmt gives "24HOURFMT".
QString CSettingsTable::name(SettingId id)
{
    return QString::fromLatin1(def(id).name);
}

int CSettingsTable::defaultValue(SettingId id)
{
    return def(id).defaultValue;
}

SettingKind CSettingsTable::kind(SettingId id)
{
    return def(id).kind;
}

// This is a linear scan in table order that returns a pointer into the static table, so the
// pointer never dangles. The comparison is exact, so "HIDETABS" is not found because the row is
// "HideTabs".
const SettingDef *CSettingsTable::find(const QString &name)
{
    for (const SettingDef &d : kTable)
        if (name == QLatin1String(d.name))
            return &d;
    return nullptr;
}

// The position is not range-checked. 3 gives "SEARCHTEXT3", which matches the SearchText3 row,
// while 0 or 6 give names that find() does not know.
QString CSettingsTable::searchTextName(int position)
{
    return QStringLiteral("SEARCHTEXT") + QString::number(position);
}
