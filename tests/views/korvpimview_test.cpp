// The view widget: start-up through the loader to the Month picture, the data-ready wait, the
// day-change timer's period and the options sheet's application.
#include "platform/clock.h"
#include "platform/memoryprofilestore.h"
#include "platform/scriptedui.h"
#include "views/optionssheetmodel.h"
#include "app/pimstorefile.h"
#include "platform/store/storepaths.h"
#include "pimdata/pimstoreaccess.h"
#include "platform/store/pimprops.h"
#include "settings/scheduleview.h"
#include "settings/viewcommands.h"
#include "views/viewcore.h"
#include "views/ui/korvpimview.h"
#include "views/ui/optionssheet.h"
#include "views/ui/selectmonthdialog.h"
#include "viewfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// The members are built in declaration order, so the view comes last, after the profile store,
// clock, UI and store file it takes. The store file opens the default store path with the fixed
// clock of 14 January 2004 at 9:00.
struct ViewWidget
{
    ViewWidget()
        : clock(QDateTime(QDate(2004, 1, 14), QTime(9, 0))), pim(StorePaths::defaultStore(), clock),
          view(store, clock, ui, pim.stores())
    {
        view.resize(240, 268);
    }
    CMemoryProfileStore store;
    CFixedClock clock;
    CScriptedUi ui;
    CPimStoreFile pim;
    CKorvPIMView view;
};

// Also true for an empty image.
bool allWhite(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                return false;
    return true;
}
} // namespace

TEST(KorvPIMView, StartsLoadsAndShowsTheMonth)
{
    ViewWidget w;
    int shown = 0, loaded = 0;
    QObject::connect(&w.view, &CKorvPIMView::areaDataShown, [&] { ++shown; });
    QObject::connect(&w.view, &CKorvPIMView::allDataLoaded, [&] { ++loaded; });
    w.view.show();
    // The area may already be shown once during show(); after the wait, each signal has fired
    // exactly once.
    EXPECT_LE(shown, 1);
    ASSERT_TRUE(w.view.waitForDataReady());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(w.view.core().loading());
    const QImage picture = w.view.viewport()->grab().toImage();
    EXPECT_EQ(picture.size(), QSize(240, 268));
    EXPECT_FALSE(allWhite(picture)); // the Month view, the start view, paints its grid
    const QColor band = picture.pixelColor(10, 25); // the grid's header band, no failure text
    // Each channel is checked to within 2 of the expected header band colour.
    EXPECT_TRUE(std::abs(band.red() - 75) <= 2 && band.green() <= 2 && std::abs(band.blue() - 130) <= 2);
    EXPECT_TRUE(w.view.core().picture().valid());
}

TEST(KorvPIMView, FrameCallsReachTheCore)
{
    ViewWidget w;
    // The schedule view is written to the profile before the Schedule area is opened, so the Week
    // view is used. Forward then moves the week by 7 days, and This Month is off there.
    w.store.writeInt(QStringLiteral("Settings"), QStringLiteral("SCHEDVIEW"), SchedView::Week);
    w.view.switchArea(Area::Tasks);
    EXPECT_EQ(w.view.currentArea(), Area::Tasks);
    w.view.switchArea(Area::Schedule);
    const QDate week = w.view.core().weekDate();
    w.view.onCommand(ViewCommand::Forward);
    EXPECT_EQ(w.view.core().weekDate(), week.addDays(7));
    EXPECT_FALSE(w.view.isCommandEnabled(ViewCommand::ThisMonth));
}

TEST(KorvPIMView, ScrollBarsOnlyOverAPaintedPicture)
{
    ViewWidget w;
    w.store.writeInt(QStringLiteral("Settings"), QStringLiteral("SCHEDVIEW"), SchedView::Dates);
    w.view.show();
    ASSERT_TRUE(w.view.waitForDataReady());
    const struct { int area; bool bars; } cases[] = {
        {Area::Notes, false}, {Area::Schedule, true}, {Area::Journal, false}, {Area::Tasks, false},
        {Area::Schedule, true},
    };
    // Schedule comes twice, to check that the bars come back after the other areas. processEvents
    // lets each switch settle before the policies are read.
    for (const auto &c : cases) {
        w.view.switchArea(c.area);
        QCoreApplication::processEvents();
        EXPECT_EQ(w.view.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff, c.bars) << c.area;
        EXPECT_EQ(w.view.horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff, c.bars) << c.area;
    }
}

TEST(KorvPIMView, RightButtonIsTapAndHoldAndLeftClickATap)
{
    ViewWidget w;
    w.store.writeInt(QStringLiteral("Settings"), QStringLiteral("SCHEDVIEW"), SchedView::Week);
    CTestArea week(0);
    w.view.show();
    ASSERT_TRUE(w.view.waitForDataReady());
    // The test area is registered only after the data is ready, so it receives the taps and holds
    // the Week view would get.
    w.view.core().registerScheduleView(SchedView::Week, &week); // in place of the Week view
    // A release carries no pressed buttons in its button state; the global position is mapped from
    // the viewport.
    auto send = [&](QEvent::Type type, Qt::MouseButton button, QPoint at) {
        QMouseEvent event(type, QPointF(at), w.view.viewport()->mapToGlobal(QPointF(at)), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
        QApplication::sendEvent(w.view.viewport(), &event);
    };
    send(QEvent::MouseButtonPress, Qt::RightButton, QPoint(30, 40));
    send(QEvent::MouseButtonRelease, Qt::RightButton, QPoint(30, 40));
    // A right press and release count as one hold, at the press point.
    EXPECT_EQ(week.holds, QList<QPoint>{QPoint(30, 40)});
    send(QEvent::MouseButtonPress, Qt::LeftButton, QPoint(50, 60));
    EXPECT_TRUE(week.taps.isEmpty()); // undecided until released, moved or held
    send(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(50, 60));
    EXPECT_EQ(week.taps, QList<QPoint>{QPoint(50, 60)});
    EXPECT_EQ(w.view.core().lastTap(), QPoint(50, 60));
}

// A drag in the Week view moves the appointment on the store file: start day changed, time kept.
TEST(KorvPIMView, DragInTheWeekViewMovesAnAppointmentOnTheStore)
{
    ViewWidget w;
    ObjectId id = kNoObject;
    {
        // The appointment is saved through its own session, whose scope ends before the view is
        // shown and loads.
        CPimSession session(w.pim.stores().objectModel);
        std::unique_ptr<IPimItem> item = session.newItem(ItemKind::Appointment);
        item->setProperty(PimProp::Subject, QStringLiteral("Drag me"));
        item->setProperty(PimProp::Start, QDateTime(QDate(2004, 1, 15), QTime(10, 30)));
        item->setProperty(PimProp::Duration, 45);
        ASSERT_TRUE(item->save());
        id = item->oid();
    }
    w.store.writeInt(QStringLiteral("Settings"), QStringLiteral("SCHEDVIEW"), SchedView::Week);
    w.view.show();
    ASSERT_TRUE(w.view.waitForDataReady());
    auto send = [&](QEvent::Type type, QPoint at) {
        QMouseEvent event(type, QPointF(at), w.view.viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.view.viewport(), &event);
    };
    // The week starts on 14 January; 15 January is the left column's first cell (from y 81).
    int lineY = -1;
    // Taps down the column at x 40 until the selection is the new appointment, giving the y of its
    // line.
    for (int y = 82; y < 140 && lineY < 0; ++y) {
        send(QEvent::MouseButtonPress, QPoint(40, y));
        send(QEvent::MouseButtonRelease, QPoint(40, y));
        if (w.view.core().selection().item == int(id))
            lineY = y;
    }
    ASSERT_GE(lineY, 0) << "the appointment's line is found by tapping";
    // A press on the line, two moves and a release in the 18 January cell make the drag.
    send(QEvent::MouseButtonPress, QPoint(40, lineY));
    send(QEvent::MouseMove, QPoint(120, 110));
    send(QEvent::MouseMove, QPoint(180, 110)); // 18 January, the right column's first cell
    send(QEvent::MouseButtonRelease, QPoint(180, 110));

    CPimSession session(w.pim.stores().objectModel);
    std::unique_ptr<IPimItem> moved = session.item(id);
    ASSERT_TRUE(moved);
    // Only the day changes: 10:30 and the 45 minutes are kept.
    EXPECT_EQ(moved->property(PimProp::Start).toDateTime(), QDateTime(QDate(2004, 1, 18), QTime(10, 30)));
    EXPECT_EQ(moved->property(PimProp::Duration).toInt(), 45);
    // The appointment is removed again, and the removal must succeed.
    EXPECT_TRUE(moved->remove()); // the store file is shared by the tests of this program
}

TEST(SelectMonthDialog, OpensOnTheMonthShownAndGivesTheFirstDay)
{
    CSelectMonthDialog dialog(QDate(2004, 1, 14));
    EXPECT_EQ(dialog.chosen(), QDate(2004, 1, 1));
    dialog.choose(2026, 12);
    EXPECT_EQ(dialog.chosen(), QDate(2026, 12, 1));
    // Dates outside the list's years open on the nearest listed year, in the same month: March
    // 1969 opens on March 1970, and March 2101 opens on March 2100.
    for (const auto &[shown, opensOn] : {std::pair{QDate(1970, 1, 31), QDate(1970, 1, 1)},
                                         std::pair{QDate(2100, 12, 5), QDate(2100, 12, 1)},
                                         std::pair{QDate(1969, 3, 1), QDate(1970, 3, 1)}, // before the list
                                         std::pair{QDate(2101, 3, 1), QDate(2100, 3, 1)}})
        EXPECT_EQ(CSelectMonthDialog(shown).chosen(), opensOn) << shown.toString(Qt::ISODate).toStdString();
}

// The sheet is built from the running view's values and has exactly two pages.
TEST(OptionsSheet, PagesAndApplyWritesOnlyWhatChanged)
{
    ViewFixture f;
    f.start();
    COptionsSheet sheet(COptionsSheetModel::fromView(f.core, f.store));
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Options"));
    ASSERT_EQ(sheet.tabs()->count(), 2);
    EXPECT_EQ(sheet.tabs()->tabText(0), QStringLiteral("View"));
    EXPECT_EQ(sheet.tabs()->tabText(1), QStringLiteral("Appearance"));

    // Nothing changed: only REMOVEBACK is written, and nothing is redrawn.
    f.store.clearLog();
    // Applying unchanged values writes only REMOVEBACK and returns false, meaning nothing is
    // redrawn.
    EXPECT_FALSE(COptionsSheetModel::apply(f.core, sheet.values()));
    EXPECT_EQ(f.store.writes(), QStringList{QStringLiteral("REMOVEBACK")});

    // EXPANDTREES alone needs no redraw; the font height makes the fonts again.
    COptionsValues values = sheet.values();
    values.expandTrees = false;
    f.store.clearLog();
    // A change to EXPANDTREES alone is written but still returns false.
    EXPECT_FALSE(COptionsSheetModel::apply(f.core, values));
    EXPECT_TRUE(f.store.writes().contains(QStringLiteral("EXPANDTREES")));
    values.fontHeight = 13;
    values.hidePrivate = true;
    values.titlePrimary = kRgb(1, 2, 3);
    // The font height, hide-private and title colour changes return true. The fonts are made again
    // at height 13, the colour is stored as an int, and the picture is invalidated.
    EXPECT_TRUE(COptionsSheetModel::apply(f.core, values));
    EXPECT_EQ(f.core.fonts().bold().height, 13);
    EXPECT_EQ(f.core.settings().titlePrimary, kRgb(1, 2, 3));
    EXPECT_EQ(f.store.readInt(QStringLiteral("Settings"), QStringLiteral("TITLEPRIMARY"), 0), int(kRgb(1, 2, 3)));
    EXPECT_EQ(f.data.calls.count("trees"), 1);
    EXPECT_FALSE(f.core.picture().valid());
}

TEST(OptionsSheet, CheckBoxesCarryTheirValues)
{
    // The sheet is built from plain values, with no view behind it.
    COptionsValues values;
    values.hideTabs = true;
    values.thinBar = false;
    COptionsSheet sheet(values);
    const auto boxes = sheet.findChildren<QCheckBox *>();
    QCheckBox *hideTabs = nullptr;
    // The box is found by its label text; the last match wins.
    for (QCheckBox *box : boxes)
        if (box->text() == QStringLiteral("Hide Tabs"))
            hideTabs = box;
    ASSERT_NE(hideTabs, nullptr);
    EXPECT_TRUE(hideTabs->isChecked());
    hideTabs->setChecked(false);
    // Unticking the box changes the sheet's values at once, and the other values keep theirs.
    EXPECT_FALSE(sheet.values().hideTabs);
    EXPECT_FALSE(sheet.values().thinBar);
}
