// CQuickContactDialog: its fields, the number-kind menu and its fit on both screen sizes.
#include "../../platform/screenfit.h"
#include "views/contacts/ui/quickcontactdialog.h"

#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <gtest/gtest.h>

// The dialog opens at kind 4, which the button shows as "E-mail". Triggering the menu's second
// action (index 1, shown as "Home") then changes both the button text and the kind that entry()
// returns.
TEST(QuickContactDialog, StartsAtTheGivenKindAndGivesTheEntryBack)
{
    CQuickContact start;
    start.kind = 4;
    CQuickContactDialog dialog(start, nullptr);
    EXPECT_EQ(dialog.kindButton()->text(), QStringLiteral("E-mail"));
    const QList<QAction *> kinds = dialog.kindButton()->menu()->actions();
    // The menu holds one action per entry of CContactCommands::quickKinds(). The ASSERT ends the
    // test before kinds[1] is indexed on a shorter list.
    ASSERT_EQ(kinds.size(), CContactCommands::quickKinds().size());
    kinds[1]->trigger();
    EXPECT_EQ(dialog.kindButton()->text(), QStringLiteral("Home"));
    // The spaces are typed on purpose: entry() hands the first name back trimmed, as "Ann".
    dialog.edit(0)->setText(QStringLiteral(" Ann "));
    dialog.edit(3)->setText(QStringLiteral("555"));
    const CQuickContact entry = dialog.entry();
    EXPECT_EQ(entry.firstName, QStringLiteral("Ann"));
    EXPECT_EQ(entry.number, QStringLiteral("555"));
    EXPECT_EQ(entry.kind, 1);
    EXPECT_FALSE(entry.isEmpty());
    // Only the first name and the number are filled here, and fullEntry() reports false for such
    // an entry even though isEmpty() is false.
    EXPECT_FALSE(dialog.fullEntry());
}

TEST(QuickContactDialog, FitsTheScreen)
{
    // expectFits gets a name and a factory that builds the dialog under whichever parent it is
    // handed, with an empty CQuickContact.
    ScreenFit::expectFits(QStringLiteral("quick-contact"),
                          [](QWidget *parent) { return new CQuickContactDialog(CQuickContact(), parent); });
}
