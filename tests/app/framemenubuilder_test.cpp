// Menu 128 rebuilt per area: view options caption, Filters and Master Tasks entries, Sort By.
#include "settings/area.h"
#include "app/framemenubuilder.h"
#include "settings/viewcommands.h"

#include <gtest/gtest.h>

using namespace ViewCommand;

namespace {

// Flattens a popup's children into their texts, with "-" for each separator, so a whole popup
// compares as one list.
QStringList texts(const CMenuEntry &popup)
{
    QStringList out;
    for (const CMenuEntry &e : popup.children)
        out << (e.isSeparator() ? QStringLiteral("-") : e.text);
    return out;
}

// Builds the frame menu for one area and returns its only top popup. Along the way it checks that
// no message was raised and that the popup carries the application name.
CMenuEntry firstPopup(int area, const QStringList &filters = {}, int current = -1, int sortMark = 0)
{
    CFrameMenuBuilder::Input in;
    in.area = area;
    in.filterNames = filters;
    in.currentFilter = current;
    in.sortMark = sortMark;
    CFrameMenuBuilder::Result r = CFrameMenuBuilder::build(in);
    EXPECT_TRUE(r.message.isEmpty());
    EXPECT_EQ(r.menu.children.size(), 1);
    EXPECT_EQ(r.menu.children.at(0).text, "Korv-Planner");
    return r.menu.children.at(0);
}

} // namespace

// Schedule adds Filters and Tasks adds Master Tasks at index 3, each followed by a separator. The
// other areas go from the separator after About straight to Configuration, each with its own view
// options caption.
TEST(FrameMenu, EntriesPerArea)
{
    EXPECT_EQ(texts(firstPopup(Area::Schedule)),
              (QStringList{"&Help", "&About Korv-Planner...", "-", "Filters", "-", "Configuration",
                           "Schedule View Options", "-", "Infrared In...", "-", "...::: &Search...",
                           "Sort By", "-", "E&xit"}));
    EXPECT_EQ(texts(firstPopup(Area::Tasks)),
              (QStringList{"&Help", "&About Korv-Planner...", "-", "Master Tasks", "-",
                           "Configuration", "Task View Options", "-", "Infrared In...", "-",
                           "...::: &Search...", "Sort By", "-", "E&xit"}));
    EXPECT_EQ(firstPopup(Area::Tasks).children.at(3).id, MasterTasks);
    const struct { int area; const char *options; } others[] = {
        {2, "Contact View Options"}, {3, "Note View Options"}, {4, "Journal View Options"},
        {6, "Search View Options"}};
    for (const auto &o : others) {
        const CMenuEntry popup = firstPopup(o.area);
        EXPECT_EQ(texts(popup), (QStringList{"&Help", "&About Korv-Planner...", "-", "Configuration",
                                             o.options, "-", "Infrared In...", "-",
                                             "...::: &Search...", "Sort By", "-", "E&xit"}))
            << o.area;
    }
}

// Sort By is located through sortByPosition because its index shifts with the area's extra entry.
// Only Tasks and Contacts enable it and give it choices.
TEST(FrameMenu, SortByPerArea)
{
    for (int area : {Area::Schedule, Area::Tasks, Area::Contacts, Area::Notes, Area::Journal, Area::SearchResults}) {
        const CMenuEntry popup = firstPopup(area);
        const CMenuEntry &sort = popup.children.at(CFrameMenuBuilder::sortByPosition(area));
        ASSERT_EQ(sort.text, "Sort By") << area;
        EXPECT_EQ(sort.enabled, area == Area::Tasks || area == Area::Contacts) << area;
        if (area == Area::Tasks)
            EXPECT_EQ(texts(sort), (QStringList{"Category", "Completed", "Due Date", "Name",
                                                "Priority", "Sensitivity"}));
        else if (area == Area::Contacts)
            EXPECT_EQ(texts(sort), (QStringList{"Category", "Company", "Name"}));
        else
            EXPECT_TRUE(sort.children.isEmpty()) << area;
    }
    // The radio mark sits on the order in force.
    const CMenuEntry tasks = firstPopup(Area::Tasks, {}, -1, SortDueDate);
    // Index 11 is Sort By in the Tasks popup, counting the list checked in EntriesPerArea.
    const CMenuEntry &sort = tasks.children.at(11);
    for (const CMenuEntry &e : sort.children)
        EXPECT_EQ(e.checked, e.id == SortDueDate) << e.text.toStdString();
    // The search results gray the view options entry too.
    EXPECT_FALSE(firstPopup(Area::SearchResults).children.at(4).enabled);
    EXPECT_TRUE(firstPopup(Area::Contacts).children.at(4).enabled);
}

TEST(FrameMenu, FilterPopupWithoutFilters)
{
    // With no filters, a disabled placeholder sits where the names would go, and No Filter carries
    // the radio mark.
    const CMenuEntry filters = firstPopup(Area::Schedule).children.at(3);
    EXPECT_EQ(texts(filters), (QStringList{"No Filter", "-", "No Filter Available...", "-", "Manage Filters"}));
    EXPECT_EQ(filters.children.at(2).id, FilterFirst);
    EXPECT_FALSE(filters.children.at(2).enabled);
    EXPECT_TRUE(filters.children.at(0).checked);
    EXPECT_EQ(filters.children.at(4).id, ManageFilters);
}

TEST(FrameMenu, FilterPopupWithFilters)
{
    // Filter number 1 marks the second name. The three names get ids counting up by one from
    // 34000, so the mark falls on 34001.
    const CMenuEntry filters = firstPopup(Area::Schedule, {"Work", "Home", "Club"}, 1).children.at(3);
    EXPECT_EQ(texts(filters), (QStringList{"No Filter", "-", "Work", "Home", "Club", "-", "Manage Filters"}));
    EXPECT_EQ(filters.children.at(2).id, 34000);
    EXPECT_EQ(filters.children.at(4).id, 34002);
    for (const CMenuEntry &e : filters.children)
        EXPECT_EQ(e.checked, e.id == 34001) << e.text.toStdString();
    EXPECT_FALSE(filters.children.at(6).radio); // "Manage Filters" is outside the radio group

    // A filter number beyond the list is no filter.
    const CMenuEntry beyond = CFrameMenuBuilder::filterPopup({"Work"}, 5);
    for (const CMenuEntry &e : beyond.children)
        EXPECT_EQ(e.checked, e.id == NoFilter) << e.text.toStdString();

    // Many filters: every one in the command range is listed and marked by its number.
    QStringList many;
    for (int i = 0; i < 120; ++i)
        many << QString::number(i);
    const CMenuEntry long_ = CFrameMenuBuilder::filterPopup(many, 99);
    EXPECT_EQ(long_.children.size(), 2 + (FilterLast - FilterFirst + 1) + 2);
    EXPECT_TRUE(long_.children.at(2 + 99).checked);
    EXPECT_EQ(long_.children.at(2 + 99).id, FilterLast);
}

TEST(FrameMenu, MissingFilterMenuIsReported)
{
    // When the filter menu is not loaded, build reports "No Filter Menu" and the popup for area 0
    // has no Filters entry, so Configuration moves up to index 3.
    CFrameMenuBuilder::Input in;
    in.area = 0;
    in.filterMenuLoaded = false;
    const CFrameMenuBuilder::Result r = CFrameMenuBuilder::build(in);
    EXPECT_EQ(r.message, "No Filter Menu");
    EXPECT_EQ(r.menu.children.at(0).children.at(3).text, "Configuration");
}
