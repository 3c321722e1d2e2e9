// The colour list control: Down enters a list without selection, and a tap and hold selects its
// row and asks for the item menu, but not below the last row.
#include "views/listcolor/ui/listcolorctrl.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {
// Four rows "Row 0" to "Row 3" go into two columns. Only row 2 gets the colour value 0xFF and the
// rest pass -1. The list is resized and shown, so each row has a real rectangle for hit-testing.
struct Fixture
{
    Fixture()
    {
        list.setColumnCount(2);
        list.resize(200, 200);
        for (int i = 0; i < 4; ++i)
            list.addRow({QStringLiteral("Row %1").arg(i), QStringLiteral("x")}, -1, i == 2 ? 0xFF : -1);
        list.show();
    }
    // Sends only a key press, with no release, so each call moves the selection exactly once.
    void down()
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(&list, &press);
    }
    CListColorCtrl list;
};
} // namespace

TEST(ListColorCtrl, DownWithoutSelectionSelectsTheFirstRowThenMovesOn)
{
    Fixture f;
    ASSERT_EQ(f.list.selectedRow(), -1);
    f.down();
    EXPECT_EQ(f.list.selectedRow(), 0);
    f.down();
    EXPECT_EQ(f.list.selectedRow(), 1);
}

TEST(ListColorCtrl, TapAndHoldSelectsTheRowAndAsksForTheMenu)
{
    Fixture f;
    QList<int> menus;
    QObject::connect(&f.list, &CListColorCtrl::itemMenuRequested, [&menus](int row, QPoint) { menus << row; });
    // The centre of row 2 in viewport coordinates. The events go to the viewport, not to the list,
    // so positions must be in the viewport's frame.
    const QPoint onRow = f.list.visualItemRect(f.list.topLevelItem(2)).center();
    QContextMenuEvent press(QContextMenuEvent::Mouse, onRow, f.list.viewport()->mapToGlobal(onRow));
    QCoreApplication::sendEvent(f.list.viewport(), &press);
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0], 2);
    EXPECT_EQ(f.list.selectedRow(), 2);
    EXPECT_EQ(f.list.rowData(2).colour, 0xFF);

    // Two pixels above the viewport's bottom. With four rows in a 200-pixel-high list, this point
    // has no row under it.
    const QPoint empty(10, f.list.viewport()->height() - 2);
    QContextMenuEvent below(QContextMenuEvent::Mouse, empty, f.list.viewport()->mapToGlobal(empty));
    QCoreApplication::sendEvent(f.list.viewport(), &below);
    EXPECT_EQ(menus.size(), 1) << "no menu below the last row";
}
