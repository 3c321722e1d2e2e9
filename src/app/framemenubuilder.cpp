// CFrameMenuBuilder: menu 128 and its per-area changes.
#include "app/framemenubuilder.h"

#include "settings/area.h"

#include "app/appcommands.h"
#include "settings/viewcommands.h"

#include <algorithm>

using namespace ViewCommand;

// Returns a fresh copy on every call, so `build` can change it freely. The root is an uncaptioned
// pop-up with exactly one child, the "Korv-Planner" pop-up, and `firstPopup` depends on that
// single child.
CMenuEntry CFrameMenuBuilder::baseMenu()
{
    // These four captions are only the loaded state. `build` replaces them with the area's own
    // entries from `sortEntries`.
    CMenuEntry sortBy = CMenuEntry::popup(QStringLiteral("Sort By"),
                                          {CMenuEntry::command(SortCompany, QStringLiteral("Company")),
                                           CMenuEntry::command(SortCategory, QStringLiteral("Category")),
                                           CMenuEntry::command(SortPriority, QStringLiteral("Priority")),
                                           CMenuEntry::command(SortName, QStringLiteral("Name"))});
    // Base positions: Help 0, About 1, separator 2, Configuration 3, view options 4, separator 5,
    // Infrared 6, separator 7, Search 8, Sort By 9, separator 10, Exit 11. The area entries that
    // `build` inserts at index 3 land after the first separator.
    CMenuEntry popup = CMenuEntry::popup(
        QStringLiteral("Korv-Planner"),
        {CMenuEntry::command(AppCommand::Help, QStringLiteral("&Help")),
         CMenuEntry::command(AppCommand::About, QStringLiteral("&About Korv-Planner...")),
         CMenuEntry::separator(),
         CMenuEntry::command(Options, QStringLiteral("Configuration")),
         CMenuEntry::command(ViewOptions, QStringLiteral("&View Options...")),
         CMenuEntry::separator(),
         CMenuEntry::command(InfraredIn, QStringLiteral("Infrared In...")),
         CMenuEntry::separator(),
         CMenuEntry::command(Search, QStringLiteral("...::: &Search...")),
         sortBy,
         CMenuEntry::separator(),
         CMenuEntry::command(Exit, QStringLiteral("E&xit"))});
    CMenuEntry menu = CMenuEntry::popup(QString(), {popup});
    return menu;
}

// Builds the pop-up in this order: "No Filter", a separator, the filters or a placeholder, a
// separator, "Manage Filters".
CMenuEntry CFrameMenuBuilder::filterPopup(const QStringList &filterNames, int currentFilter)
{
    CMenuEntry popup = CMenuEntry::popup(QStringLiteral("Filters"),
                                         {CMenuEntry::command(NoFilter, QStringLiteral("No Filter")),
                                          CMenuEntry::separator()});
    // An empty list gets a grayed placeholder that carries the `FilterFirst` id. `listed` is then
    // 0, so no filter commands follow.
    if (filterNames.isEmpty()) {
        CMenuEntry none = CMenuEntry::command(FilterFirst, QStringLiteral("No Filter Available..."));
        none.enabled = false;
        popup.children << none;
    }
    // Filters past the command range stay in the dialog only.
    const int listed = std::min(int(filterNames.size()), FilterLast - FilterFirst + 1);
    for (int i = 0; i < listed; ++i)
        popup.children << CMenuEntry::command(FilterFirst + i, filterNames.at(i));
    popup.children << CMenuEntry::separator()
                   << CMenuEntry::command(ManageFilters, QStringLiteral("Manage Filters"));
    // The mark covers "No Filter" and one id per filter; a filter number beyond the list is
    // no filter, as the schedule views treat it.
    const int n = listed;
    // For example, -1 marks `NoFilter`, and 2 with five names marks `FilterFirst + 2`. An index
    // inside the list but past `listed` marks none of the shown entries.
    const bool none = currentFilter < 0 || currentFilter >= int(filterNames.size());
    popup.setRadioMark(NoFilter, NoFilter + n, none ? NoFilter : FilterFirst + currentFilter);
    return popup;
}

// Areas other than Tasks and Contacts get an empty list. `build` then leaves their Sort By pop-up
// empty and grayed.
QList<CMenuEntry> CFrameMenuBuilder::sortEntries(int area)
{
    if (area == Area::Tasks)
        return {CMenuEntry::command(SortCategory, QStringLiteral("Category")),
                CMenuEntry::command(SortCompleted, QStringLiteral("Completed")),
                CMenuEntry::command(SortDueDate, QStringLiteral("Due Date")),
                CMenuEntry::command(SortName, QStringLiteral("Name")),
                CMenuEntry::command(SortPriority, QStringLiteral("Priority")),
                CMenuEntry::command(SortSensitivity, QStringLiteral("Sensitivity"))};
    if (area == Area::Contacts)
        return {CMenuEntry::command(SortCategory, QStringLiteral("Category")),
                CMenuEntry::command(SortCompany, QStringLiteral("Company")),
                CMenuEntry::command(SortName, QStringLiteral("Name"))};
    return {};
}

// Sort By is at index 9 in the base menu. In Schedule and Tasks, `build` inserts two entries at
// index 3, which moves it to 11. A Schedule menu without the filter menu still has it at 9, which
// is why `build` finds it by caption.
int CFrameMenuBuilder::sortByPosition(int area)
{
    return area == Area::Schedule || area == Area::Tasks ? 11 : 9;
}

// Any other area keeps the base caption with its "&" accelerator.
QString CFrameMenuBuilder::viewOptionsText(int area)
{
    switch (area) {
    case Area::Schedule: return QStringLiteral("Schedule View Options");
    case Area::Tasks: return QStringLiteral("Task View Options");
    case Area::Contacts: return QStringLiteral("Contact View Options");
    case Area::Notes: return QStringLiteral("Note View Options");
    case Area::Journal: return QStringLiteral("Journal View Options");
    case Area::SearchResults: return QStringLiteral("Search View Options");
    default: return QStringLiteral("&View Options...");
    }
}

// Starts each time from `baseMenu`, so no state carries over between calls. `message` stays empty
// unless the Schedule filter menu is missing.
CFrameMenuBuilder::Result CFrameMenuBuilder::build(const Input &input)
{
    Result result;
    result.menu = baseMenu();
    CMenuEntry &first = firstPopup(result.menu);
    const int area = input.area;

    for (CMenuEntry &e : first.children)
        if (e.id == ViewOptions)
            e.text = viewOptionsText(area);

    if (area == Area::Schedule) {
        // The menu is still returned, just without a Filters pop-up. The caller shows the message.
        if (!input.filterMenuLoaded) {
            result.message = QStringLiteral("No Filter Menu");
        } else {
            // Inserting the separator first and then the pop-up at the same index gives Filters at
            // 3, the separator at 4 and Configuration at 5.
            first.children.insert(3, CMenuEntry::separator());
            first.children.insert(3, filterPopup(input.filterNames, input.currentFilter));
        }
    } else if (area == Area::Tasks) {
        // Uses the same two inserts as the Filters case: Master Tasks at 3, then a separator
        // before Configuration.
        first.children.insert(3, CMenuEntry::separator());
        first.children.insert(3, CMenuEntry::command(MasterTasks, QStringLiteral("Master Tasks")));
    }

    // Sort By: found by its caption, since a missing filter menu shifts the positions.
    for (CMenuEntry &e : first.children) {
        // Any pop-up captioned "Sort By" is rebuilt. The base menu has exactly one.
        if (!e.isPopup() || e.text != QLatin1String("Sort By"))
            continue;
        e.children = sortEntries(area);
        // In every area except Tasks and Contacts, the pop-up is grayed, including Schedule and
        // the search results.
        e.enabled = area == Area::Tasks || area == Area::Contacts;
        // A zero `sortMark` leaves every entry without a radio flag. A mark that matches none of
        // the entries flags them all as radio but checks none.
        if (input.sortMark)
            e.setRadioMark(SortFirst, SortLast, input.sortMark);
    }

    // Sort By is already grayed here by the step above, so only the view options entry needs
    // disabling.
    if (area == Area::SearchResults) {
        // The search results gray the Sort By and view options entries.
        for (CMenuEntry &e : first.children)
            if (e.id == ViewOptions)
                e.enabled = false;
    }
    return result;
}
