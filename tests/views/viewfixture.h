// Shared pieces of the view tests: a host that records what the view asks of its window, a
// painter area with a set picture height, and a view core over an in-memory settings store
// with the clock pinned to Wednesday 14 January 2004, 09:00 local time.
#pragma once

#include "platform/clock.h"
#include "platform/memoryprofilestore.h"
#include "platform/scriptedui.h"
#include "views/areadata.h"
#include "views/viewarea.h"
#include "views/viewcore.h"
#include "views/viewhost.h"

#include <QList>

// Records every request the view core makes of its window: plain requests bump a counter and
// requests that carry values append to a list, so tests can check both how often and in what order
// they came.
class CTestHost : public IViewHost
{
public:
    void repaintNow() override { ++repaints; }
    void setScrollRange(int width, int height) override { ranges.append(QSize(width, height)); }
    QSize screenSize() const override { return screen; }
    void areaMenusChanged() override { ++areaMenuRebuilds; }
    void viewMenuChanged() override { ++viewMenuRebuilds; }
    void filterMenuChanged() override { ++filterMenuRebuilds; }
    // Remembers the month the picker would open on and answers with monthChoice, which stays empty
    // unless a test sets it, so by default the choice comes back as no month.
    std::optional<QDate> chooseMonth(QDate shown) override
    {
        monthOpenedOn = shown;
        return monthChoice;
    }
    void openOptions() override { ++optionsOpened; }
    void openViewOptions() override { ++viewOptionsOpened; }
    void manageFilters() override { ++filterDialogs; }
    void openViewMenu() override { ++viewMenusOpened; }
    void exitRequested() override { ++exits; }
    // Tab bar placement and visibility are accepted but not recorded, so no test can check them
    // through this host.
    void tabBarPlacementChanged(bool) override {}
    void tabBarVisibilityChanged(bool) override {}
    void dayBarChanged(bool on, bool showNow) override { dayBars.append({on, showNow}); }
    void weekStartChanged() override { ++weekStarts; }
    void quickTaskBarChanged(bool on) override { quickTaskBars.append(on); }
    // The letter bar and the type search bar share frameBars so their relative order is kept; the
    // bool prints as a number, giving entries such as "letters 1".
    void letterBarChanged(bool on) override { frameBars << QStringLiteral("letters %1").arg(on); }
    void typeSearchBarChanged(bool on) override { frameBars << QStringLiteral("type search %1").arg(on); }

    // screenSize answers with this value, so a test can set a turned screen such as 320 x 240
    // before the view asks.
    QSize screen = QSize(240, 320);
    QList<QSize> ranges;
    int repaints = 0;
    int areaMenuRebuilds = 0;
    int viewMenuRebuilds = 0;
    int filterMenuRebuilds = 0;
    int optionsOpened = 0;
    int viewOptionsOpened = 0;
    int filterDialogs = 0;
    int viewMenusOpened = 0;
    int exits = 0;
    QList<QPair<bool, bool>> dayBars; // on, shown now
    int weekStarts = 0;
    QList<bool> quickTaskBars;
    QStringList frameBars;
    QDate monthOpenedOn;
    std::optional<QDate> monthChoice;
};

class CTestArea : public IViewArea
{
public:
    // The picture height is fixed at construction and the width passed to pictureHeight is
    // ignored.
    explicit CTestArea(int height = 0) : height(height) {}
    int pictureHeight(int) override { return height; }
    // Each paint is counted and fills a 4-pixel strip across the client width, so a test can see
    // that the area drew into the canvas.
    void paint(ICanvas &canvas, int clientWidth) override
    {
        ++paints;
        canvas.fillRect(QRect(0, 0, clientWidth, 4), kRgb(1, 2, 3));
    }
    void tap(QPoint at) override { taps.append(at); }
    void tapAndHold(QPoint at) override { holds.append(at); }
    void doubleTap(QPoint at) override { doubleTaps.append(at); }
    // Every id is logged; whether the area claims the command follows handles, so setting it false
    // shows how the core acts when an area declines.
    bool command(int id) override
    {
        commands.append(id);
        return handles;
    }
    // Scopes are kept as asked; tests compare them with RefreshScope values to see which refresh
    // the core requested.
    void pictureDropped(int scope) override { dropped.append(scope); }
    // Only ids listed in offered count as enabled, so with the default empty list every command
    // reports disabled.
    bool commandEnabled(int id) const override { return offered.contains(id); }

    int height;
    QList<int> offered; // the commands it reports as enabled
    bool handles = true;
    int paints = 0;
    QList<QPoint> taps, holds, doubleTaps;
    QList<int> commands, dropped;
};

// Records what the view core asks of the data behind its areas.
class CTestAreaData : public IAreaData
{
public:
    void ensureScheduleData() override { calls << "schedule data"; }
    void reloadDatesData() override { calls << "dates data"; }
    void taskSortChanged(int oldSort, int newSort) override { taskSorts.append({oldSort, newSort}); }
    void contactSortChanged(int oldSort, int newSort) override { contactSorts.append({oldSort, newSort}); }
    void categoriesChanged() override { calls << "categories"; }
    void noteFlagsReload() override { calls << "note flags"; }
    void treesRebuild() override { calls << "trees"; }
    void listsChanged() override { calls << "lists"; }
    void infraredIn() override { calls << "infrared in"; }
    void reloadAppointments() override { calls << "appointments"; }
    void reloadContacts() override { calls << "contacts"; }
    void reloadTasks() override { calls << "tasks"; }
    void taskViewRebuild() override { calls << "task view"; }
    // Empty unless a test fills filters.
    QStringList filterNames() const override { return filters; }

    QStringList calls;
    QStringList filters;
    QList<QPair<int, int>> taskSorts;
    QList<QPair<int, int>> contactSorts;
};

// core is declared last because members are built in declaration order, so clock, store, ui and
// host already exist when the core receives references to them.
struct ViewFixture
{
    ViewFixture() : clock(QDateTime(QDate(2004, 1, 14), QTime(9, 0))), core(clock, store, ui, host)
    {
        // The area data is attached before any test starts the core, so the startup steps can
        // already reach it.
        core.setAreaData(&data);
    }
    // Runs the three startup steps in this order; tests register their areas before calling it and
    // clear the logs afterwards, so only the step under test is counted.
    void start()
    {
        core.firstUpdate();
        core.loaderFinished();
        core.dataLoaded();
    }

    CFixedClock clock;
    CMemoryProfileStore store;
    CScriptedUi ui;
    CTestHost host;
    CTestAreaData data;
    CViewCore core;
};
