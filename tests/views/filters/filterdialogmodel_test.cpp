// The "Category Filters" dialog's working copy: ticks stored on switching, new, rename,
// remove with its question and its message, and nothing changed before OK.
#include "platform/scriptedui.h"
#include "views/filters/filterdialogmodel.h"

#include <gtest/gtest.h>

namespace {
// Keeps the category names exactly as given, so the equality checks on result() also test their
// spelling.
CFilterCategoryItem filter(const QString &name, const QStringList &categories)
{
    CFilterCategoryItem f;
    f.m_name = name;
    for (const QString &c : categories)
        f.m_categories.append(CCategoryItem(c));
    return f;
}

// The categories the model offers; ticks() and setTicked() index them in this order.
const QStringList kCategories = {"Business", "Holiday", "Personal"};
} // namespace

TEST(FilterDialogModel, TicksFollowTheSelectionAndAreStoredOnSwitching)
{
    CScriptedUi ui;
    // The first filter is selected at construction, and its "business" ticks "Business".
    CFilterDialogModel m({filter("Work", {"business"}), filter("Off", {})}, kCategories, ui);
    EXPECT_EQ(m.selected(), 0);
    EXPECT_EQ(m.ticks(), (QList<bool>{true, false, false})); // names compared ignoring case
    // Ticks Personal; the switch to filter 1 stores it into "Work", in the list's spelling.
    m.setTicked(2, true);
    m.select(1);
    EXPECT_EQ(m.ticks(), (QList<bool>{false, false, false}));
    const QList<CFilterCategoryItem> out = m.result();
    EXPECT_EQ(out.at(0), filter("Work", {"Business", "Personal"}));
    EXPECT_EQ(out.at(1), filter("Off", {}));
}

TEST(FilterDialogModel, NewRenameKeepsCategoriesRemoveLastEmpties)
{
    CScriptedUi ui;
    CFilterDialogModel m({}, kCategories, ui);
    // An empty list has no selection (-1), and Remove fails with the message checked below.
    EXPECT_EQ(m.selected(), -1);
    EXPECT_FALSE(m.removeSelected());
    EXPECT_EQ(ui.messages(), QStringList{"You must select a Filter to remove."});

    // A name of blanks only is refused.
    EXPECT_FALSE(m.addFilter(QStringLiteral("  ")));
    ASSERT_TRUE(m.addFilter(QStringLiteral("Trips")));
    m.setTicked(1, true);
    // Renaming keeps the ticks of the selected filter.
    ASSERT_TRUE(m.renameSelected(QStringLiteral("Travel")));
    EXPECT_EQ(m.ticks(), (QList<bool>{false, true, false}));
    EXPECT_EQ(m.result(), (QList<CFilterCategoryItem>{filter("Travel", {"Holiday"})}));

    EXPECT_FALSE(m.removeSelected()); // the question answered No
    ui.queueAnswer(true);
    EXPECT_TRUE(m.removeSelected());
    EXPECT_EQ(ui.questions().last(),
              QStringLiteral("Are you sure you want to remove the filter 'Travel'?"));
    // Removing the last filter leaves nothing selected and every tick cleared.
    EXPECT_EQ(m.selected(), -1);
    EXPECT_TRUE(m.filterNames().isEmpty());
    EXPECT_EQ(m.ticks(), (QList<bool>{false, false, false}));
}
